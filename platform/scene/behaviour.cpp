/*
 * Forwards scene, name and activity to the node, and keeps a switch of its own that must be on as
 * well for the behaviour to run.
 */
#include "platform/scene/behaviour.hpp"

#include "platform/scene/scene.hpp"

namespace Vusk {

Scene& Behaviour::GetScene() const {
  return node->GetScene();
}

const std::string& Behaviour::Name() const {
  return node->Name();
}

void Behaviour::SetActive(bool active) {
  node->SetActive(active);
}

void Behaviour::SetEnabled(bool value) {
  if (enabled == value) {
    return;
  }
  // Read before the switch changes, so that OnDisable is skipped when the node was already hidden.
  const bool wasRunning = IsRunning();
  enabled = value;
  node->MarkMembershipDirty();
  if (wasRunning) {
    GetScene().Guarded(*node, [this] { OnDisable(); });
  }
}

bool Behaviour::IsRunning() const {
  return enabled && node->IsActiveInHierarchy();
}

}  // namespace Vusk
