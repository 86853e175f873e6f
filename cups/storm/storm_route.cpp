#include "cups/storm/storm_route.hpp"

namespace Vusk::UI {

void StormRoute::OpenStormRoute() {
  // TODO
}

void StormRoute::OpenStormRules() {
  // TODO
}

void StormRoute::BuildStormScreen() {
  // TODO
}

bool StormRoute::StormPlaying() const {
  return {};  // TODO
}

bool StormRoute::StormV2() const {
  return {};  // TODO
}

}  // namespace Vusk::UI
