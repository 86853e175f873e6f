// One breadth-first search of a layout that tells the par of every set of goals it could be given.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/puzzle/search_tree.hpp"

namespace Vusk::Authoring {

/// What all the shortest ways to one place add up to.
struct Routes {
  std::int64_t count = 0;
  /// The chance that random effective taps follow one of them.
  double luck = 0;
  /// For each mark, the cells that a chip of that mark leaves on every one of them.
  std::array<Core::CellSet, Core::MaxMark + 1> vacated{};

  void Merge(const Routes& other);
};

/// A position without chains, taken as the goals of a level.
struct Ending {
  int node = 0;
  Core::PackedPosition position;
  Routes routes;
  /// Every shortest solution takes a chip off a goal that suits it.
  bool detour = false;
};

class Survey {
 public:
  /// Searches to the depth of `taps`, but gives up once it has more than `maxPositions`.
  Survey(const Core::Level& layout, int taps, int maxPositions);

  [[nodiscard]] int PositionCount() const { return tree.Size(); }

  /// The endings that take exactly `taps` taps and no fewer; none when the search gave up.
  [[nodiscard]] std::vector<Ending> Endings() const;
  /// Whether goals under the chips of this position are proven to take fewer taps, more taps, or to be out of reach.
  [[nodiscard]] bool HasOtherPar(Core::PackedPosition position) const;
  /// The layout with the ending as its goals, and with its par, solution and rules.
  [[nodiscard]] Core::Level LevelFor(const Ending& ending) const;

 private:
  struct Arrival {
    Core::PositionKey goals = 0;
    int node = 0;

    auto operator<=>(const Arrival&) const = default;
  };

  void Expand(int node);
  void ListArrivals();
  [[nodiscard]] bool HasChains(Core::PackedPosition position) const;
  [[nodiscard]] bool IsDetour(const Ending& ending) const;

  Core::Level layout;
  int taps;
  Core::PackedBoard board;
  /// Goals do not care which chips pull, so this board's keys name sets of goals.
  Core::PackedBoard allPushing;
  Core::SearchTree tree;
  /// One for each node of the tree.
  std::vector<Routes> routes;
  /// The nodes without chains, sorted: the first with given goals is the nearest.
  std::vector<Arrival> arrivals;
  bool complete = true;
};

}  // namespace Vusk::Authoring
