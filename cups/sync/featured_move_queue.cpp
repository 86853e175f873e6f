#include "cups/sync/featured_move_queue.hpp"

namespace Vusk::UI {

void FeaturedMoveQueue::EnqueueFeaturedPuzzle(int /*chipId*/) {
  // TODO
}

bool FeaturedMoveQueue::CanQueueFeaturedPuzzle(const std::string& /*context*/) const {
  return {};  // TODO
}

}  // namespace Vusk::UI
