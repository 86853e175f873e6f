#include "cups/sync/featured_sync.hpp"

namespace Vusk::UI {

void FeaturedSync::UpdateFeaturedModes() {
  // TODO
}

void FeaturedSync::SuspendFeaturedPresentation(bool /*paused*/) {
  // TODO
}

bool FeaturedSync::FeaturedPending() const {
  return {};  // TODO
}

bool FeaturedSync::CanEnterFeaturedMode() {
  return {};  // TODO
}

void FeaturedSync::PlayFeaturedSound(const std::string& /*name*/) {
  // TODO
}

}  // namespace Vusk::UI
