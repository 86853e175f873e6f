/*
 * Owns the node tree and drives it through a frame. Input goes either to the selected node or to
 * the pointer router, then the update steps run over the active behaviours, and layout is flushed
 * before anything measures or paints. An exception from a step is logged with its node's name and
 * the next behaviour still gets its turn. Freeing destroyed nodes comes last, because the steps
 * hold plain pointers to behaviours.
 */
#include "platform/scene/scene.hpp"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "base/log.hpp"
#include "platform/scene/canvas.hpp"
#include "platform/scene/layout_queue.hpp"
#include "platform/scene/painter.hpp"
#include "platform/scene/pointer_router.hpp"
#include "platform/text/glyph_atlas.hpp"

namespace Vusk {

Scene::Scene(const Log& errorLog)
    : log(errorLog),
      atlas(std::make_unique<GlyphAtlas>()),
      layout(std::make_unique<LayoutQueue>()),
      pointer(std::make_unique<PointerRouter>(*this)),
      root(new Node(*this, nullptr, "Screen")) {
  root->SetPivot({0, 0}).SetSize(screen.size);
}

// The root is the last member declared and so the first freed, while the atlas, layout queue and
// pointer router still exist.
Scene::~Scene() {
  // Whatever the behaviours' destructors still hold then reads as empty. Nobody is told: the listeners may be gone.
  root->MarkSubtreeDestroyed();
}

void Scene::SetScreen(const ScreenMetrics& metrics) {
  screen = metrics;
  // The root takes its new size before the canvases refit to the screen.
  root->SetSize(screen.size);
  for (const auto& child : root->children) {
    if (const Ref<Canvas> canvas = child->Get<Canvas>()) {
      canvas->Refit();
    }
  }
}

void Scene::Dispatch(const InputEvent& event) {
  std::visit(
      [this]<class Kind>(const Kind& input) {
        if constexpr (std::same_as<Kind, TextInput>) {
          SendToSelected([&](Behaviour& behaviour) { behaviour.OnText(input); });
        } else if constexpr (std::same_as<Kind, KeyPress>) {
          SendToSelected([&](Behaviour& behaviour) { behaviour.OnKey(input); });
        } else {
          // Overload resolution picks the handler, so a new kind of event needs a Handle of its
          // own or a branch above.
          pointer->Handle(input);
        }
      },
      event);
}

void Scene::SendToSelected(const std::function<void(Behaviour&)>& action) {
  if (selected) {
    selected->Notify(action);
  }
}

void Scene::Update(const FrameTime& frameTime) {
  // Stored before the step, so behaviours that ask the scene for the time see this frame's.
  // LateUpdate reuses it.
  time = frameTime;
  Step(&Behaviour::Update);
}

void Scene::LateUpdate() {
  Step(&Behaviour::LateUpdate);
}

void Scene::Step(void (Behaviour::*step)(const FrameTime&)) {
  // A step may change the tree, but nothing is freed before the frame ends.
  std::vector<Behaviour*> running;
  CollectRunning(*root, running);
  for (Behaviour* behaviour : running) {
    // Asked at each behaviour's turn, since an earlier one may have stopped it. Behaviours added
    // during a step wait for the next.
    if (behaviour->IsRunning()) {
      Guarded(behaviour->GetNode(), [&] { (behaviour->*step)(time); });
    }
  }
}

// An inactive node hides its whole subtree. Parents come before their children.
void Scene::CollectRunning(const Node& node, std::vector<Behaviour*>& running) {
  if (!node.active) {
    return;
  }
  for (const auto& behaviour : node.behaviours) {
    running.push_back(behaviour.get());
  }
  for (const auto& child : node.children) {
    CollectRunning(*child, running);
  }
}

void Scene::UpdateLayout() {
  layout->Flush();
}

const DrawList& Scene::Draw() {
  UpdateLayout();
  // Done before painting starts, so no part of the new picture refers to the atlas yet.
  atlas->ResetWhenCrowded();
  Painter(drawList, *atlas).PaintScene(*root);
  return drawList;
}

void Scene::FreeDestroyed() {
  // Moved out first, since a destructor may destroy further nodes.
  std::exchange(destroyed, {}).clear();
}

Ref<Node> Scene::HitTest(Vec2 position) {
  UpdateLayout();
  return FindHit(*root, position);
}

void Scene::Select(const Ref<Node>& node) {
  // The selection changes before OnDeselect, so the callback already sees the new one. Selecting
  // the same node again notifies nobody.
  if (const Ref<Node> previous = std::exchange(selected, node); previous && previous != selected) {
    previous->Notify(&Behaviour::OnDeselect);
  }
}

bool Scene::WantsText() const {
  return selected && selected->FindRunning(&Behaviour::TakesText) != nullptr;
}

// Call only from within a catch block: with no exception in flight, the bare throw ends the
// program.
void Scene::LogCurrentException(const Node& source) const {
  try {
    throw;
  } catch (const std::exception& error) {
    log.Error(fmt::format("Exception in \"{}\": {}", source.Name(), error.what()));
  } catch (...) {
    log.Error(fmt::format("Unknown exception in \"{}\".", source.Name()));
  }
}

}  // namespace Vusk
