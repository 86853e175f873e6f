/*
 * Makes the boards for a new room from a seed. Races take theirs from the race generator, while
 * classic duels and co-op games share a fixed ladder of small stages.
 */
#include "server/rooms/room_boards.hpp"

#include <array>

#include <fmt/format.h>

#include "authoring/generator/board_generator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/race_generator.hpp"
#include "server/rooms/room.hpp"

namespace Vusk::Server::Rooms {
namespace {

// Races number their levels from 70000 and stages from 70100, so the two ranges stay apart while a
// race has at most 100 boards.
constexpr int FirstRaceLevelId = 70000;
constexpr int FirstStageLevelId = 70100;
constexpr int StageSize = 5;
constexpr int StageChips = 4;

struct Stage {
  int par;
  bool walls;
};

/// A friend may be new to the game, so there is nothing here that needs explaining.
constexpr std::array<Stage, Networking::ClassicDuelLevels> Stages = {{{3, false}, {4, false}, {5, true}}};

std::vector<Core::Level> MakeRace(const std::string& seed) {
  std::vector<Core::Level> levels = Core::RaceGenerator::Create(seed);
  for (int index = 0; index < Count(levels); ++index) {
    levels[index].id = FirstRaceLevelId + index;
  }
  return levels;
}

std::vector<Core::Level> MakeStages(const std::string& seed) {
  std::vector<Core::Level> levels;
  for (const Stage& stage : Stages) {
    // Read before the new level is added, so it runs 0, 1, 2, while localIndex and the title count
    // from 1.
    const int index = Count(levels);
    // Equal bounds pin the par to the stage's own value.
    Authoring::BoardRequest request{.size = StageSize, .chips = StageChips, .minPar = stage.par, .maxPar = stage.par};
    if (stage.walls) {
      request.mechanics.insert(Authoring::Mechanic::Walls);
    }
    // The index makes a separate seed for each stage: "abc" gives "abc:0", "abc:1" and "abc:2".
    // The reference is good until the next emplace_back, which may move the levels.
    Core::Level& level = levels.emplace_back(Authoring::GenerateBoard(fmt::format("{}:{}", seed, index), request));
    level.id = FirstStageLevelId + index;
    level.localIndex = index + 1;
    level.title = fmt::format("Этап {}", level.localIndex);
  }
  return levels;
}

}  // namespace

std::vector<Core::Level> MakeBoards(const Terms& terms, const std::string& seed) {
  return terms.IsRace() ? MakeRace(seed) : MakeStages(seed);
}

}  // namespace Vusk::Server::Rooms
