/*
 * Draws one cell for each fork of the route, with a beacon and its number, and colours it by
 * comparing its index with the run's fork.
 */
#include "cups/storm/storm_beacons.hpp"

#include <fmt/format.h>

#include "cups/featured_layout.hpp"
#include "ui/placement.hpp"

namespace Vusk::UI {
namespace {

constexpr float RowHeight = 23;
constexpr float BeaconSide = 17;

}  // namespace

void BuildStormBeacons(const Factory& ui, const Ref<Node>& parent, const StormState& run) {
  const Palette& palette = ui.palette;
  const Ref<Node> row = ui.Row(parent, "StormSectorBeacons", RowHeight, 3);
  // Without a run, -1 leaves every sector muted. With forkIndex 1 of 4, sector 1 has an accented
  // check and a muted number, sector 2 is accented throughout, and 3 and 4 are muted.
  const int current = run ? run->forkIndex : -1;
  for (int index = 0; index < run.StormForkCount(); ++index) {
    const Ref<Node> sector = CupEqualWidth(ui.Row(row, fmt::format("Sector {}", index + 1), RowHeight, 3));
    const VuskShape shape = index < current ? VuskShape::Check : VuskShape::Compass;
    Element(ui.Graphic(sector, "Beacon", shape, index <= current ? palette.accent : palette.muted))
        .SetWidth(BeaconSide)
        .SetHeight(BeaconSide);
    const Color ink = index == current ? palette.accent : palette.muted;
    Width(ui.Label(sector, std::to_string(index + 1), 12, ink, RowHeight), 14);
  }
}

}  // namespace Vusk::UI
