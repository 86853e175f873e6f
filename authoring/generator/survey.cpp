/*
 * Searches the positions within a number of taps of a layout, and reads from that one tree how far
 * away each set of goals is. The constructor does the searching: Expand grows the tree and adds up
 * the shortest routes into each position, then ListArrivals sorts the positions without chains by
 * the goals they stand for. The public methods only look things up. If the limit is passed,
 * `complete` turns false and nothing is listed, so there are no endings and no other par counts as
 * proven.
 */
#include "authoring/generator/survey.hpp"

#include <algorithm>

#include "authoring/generator/mechanic.hpp"
#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"

namespace Vusk::Authoring {

using Core::CellBit;
using Core::PackedBoard;
using Core::PackedPosition;

void Routes::Merge(const Routes& other) {
  for (std::size_t mark = 0; mark < vacated.size(); ++mark) {
    // The first routes are taken as they are, since intersecting with the empty start would lose
    // them all. After that {a, b} and {b, c} leave {b}.
    vacated[mark] = count == 0 ? other.vacated[mark] : vacated[mark] & other.vacated[mark];
  }
  count += other.count;
  luck += other.luck;
}

Survey::Survey(const Core::Level& surveyed, int depth, int maxPositions)
    : layout(surveyed),
      taps(depth),
      board(PackedBoard::From(surveyed).value()),
      allPushing(PackedBoard::From(Without(surveyed, Mechanic::Pull)).value()),
      routes{{.count = 1, .luck = 1}} {
  tree.Reset(board.Start(), board.Key(board.Start()));
  for (int node = 0; complete && node < tree.Size() && tree.DepthOf(node) < taps; ++node) {
    Expand(node);
    complete = tree.Size() <= maxPositions;
  }
  if (complete) {
    ListArrivals();
  }
}

// Nodes must be expanded in order of depth: by the time one is read here, all the routes into it
// have been merged.
void Survey::Expand(int node) {
  const PackedPosition position = tree.PositionOf(node);
  std::array<PackedPosition, Core::MaxChips> results;
  int effectiveTaps = 0;
  // Counted before any route is passed on, because the luck is shared among the taps that change
  // something: with three of them, 1/4 becomes 1/12 for each.
  for (int chip = 0; chip < board.ChipCount(); ++chip) {
    results[chip] = board.Tap(position, chip);
    effectiveTaps += static_cast<int>(results[chip] != position);
  }

  for (int chip = 0; chip < board.ChipCount(); ++chip) {
    const PackedPosition next = results[chip];
    if (next == position) {
      continue;
    }
    const auto [child, isNew] = tree.Add(next, board.Key(next), node, chip);
    if (isNew) {
      // Keeps `routes` in step with the nodes of the tree, which index it.
      routes.emplace_back();
    } else if (tree.DepthOf(child) <= tree.DepthOf(node)) {
      // The position was already reached in as few taps or fewer, so no shortest route to it leads
      // through here.
      continue;
    }
    Routes onward = routes[node];
    onward.luck /= effectiveTaps;
    for (int moved = 0; moved < board.ChipCount(); ++moved) {
      if (next.CellOf(moved) != position.CellOf(moved)) {
        onward.vacated[layout.chips[moved].mark] |= CellBit(position.CellOf(moved));
      }
    }
    routes[child].Merge(onward);
  }
}

void Survey::ListArrivals() {
  for (int node = 0; node < tree.Size(); ++node) {
    if (const PackedPosition position = tree.PositionOf(node); !HasChains(position)) {
      arrivals.push_back({allPushing.Key(position), node});
    }
  }
  // Ties on goals fall back to the node number, and breadth-first numbering puts the nearest node
  // first.
  std::ranges::sort(arrivals);
}

bool Survey::HasChains(PackedPosition position) const {
  for (int chip = 0; chip < board.ChipCount(); ++chip) {
    if (position.IsLocked(chip)) {
      return true;
    }
  }
  return false;
}

bool Survey::IsDetour(const Ending& ending) const {
  for (int chip = 0; chip < board.ChipCount(); ++chip) {
    if ((ending.routes.vacated[layout.chips[chip].mark] & CellBit(ending.position.CellOf(chip))) != 0) {
      return true;
    }
  }
  return false;
}

std::vector<Ending> Survey::Endings() const {
  std::vector<Ending> endings;
  for (auto arrival = arrivals.begin(); arrival != arrivals.end();) {
    const auto [goals, nearest] = *arrival;
    Ending ending{.node = nearest, .position = tree.PositionOf(nearest)};
    for (; arrival != arrivals.end() && arrival->goals == goals; ++arrival) {
      ending.routes.Merge(routes[arrival->node]);
    }
    // No node lies deeper than `taps`, so if the nearest does lie there, so do all the others just
    // merged, and each of their routes is a shortest one.
    if (tree.DepthOf(nearest) == taps) {
      ending.detour = IsDetour(ending);
      endings.push_back(ending);
    }
  }
  return endings;
}

bool Survey::HasOtherPar(PackedPosition position) const {
  const Core::PositionKey goals = allPushing.Key(position);
  // With `taps` at 4, goals first met at depth 3 or not met at all have another par; goals first
  // met at depth 4 do not.
  const auto nearest = std::ranges::lower_bound(arrivals, goals, {}, &Arrival::goals);
  return complete && (nearest == arrivals.end() || nearest->goals != goals || tree.DepthOf(nearest->node) != taps);
}

Core::Level Survey::LevelFor(const Ending& ending) const {
  Core::Level level = layout;
  for (int chip = 0; chip < board.ChipCount(); ++chip) {
    Core::Point goal = Core::PointOf(ending.position.CellOf(chip));
    goal.mark = layout.chips[chip].mark;
    // Goals are appended, so the surveyed layout must have none of its own.
    level.goals.push_back(goal);
  }
  // In chip order the goals would give away which chip ends where.
  std::ranges::sort(level.goals, {}, [](const Core::Point& goal) { return Core::CellAt(goal.r, goal.c); });
  level.solution = tree.PathTo(ending.node, layout.chips);
  level.par = Count(level.solution);
  level.requiredRules = Core::RulesOf(level);
  return level;
}

}  // namespace Vusk::Authoring
