/*
 * Builds the rooms of both paths of a sector from a seed, and the summary that the fork shows of
 * each path. GenerateSector walks the path rules in order, has GenerateRoom make each board from a
 * seed of its own, and passes the finished rooms to ChoiceOf.
 */
#include "server/storm/sector.hpp"

#include <fmt/format.h>

#include "authoring/generator/board_generator.hpp"
#include "base/lists.hpp"
#include "core/puzzle/level_rules.hpp"
#include "server/storm/storm_rules.hpp"

namespace Vusk::Server::Storm {
namespace {

using Authoring::Mechanic;
using Authoring::Mechanics;

constexpr int FirstLevelId = 90000;
// A sector uses five of its ten numbers, three for the first path and two for the second: sector 1
// takes 90010 to 90014. More than ten rooms would run into the next sector's ids.
constexpr int LevelIdsPerSector = 10;
/// The generator eases a request that it cannot meet, but the fork promises a range of par.
constexpr int MaxAttempts = 8;

Mechanics MechanicsFor(int sector, const PathRules& path) {
  static const std::array<Mechanics, Sectors> Quiet = {
      {{Mechanic::Walls}, {Mechanic::Ice}, {Mechanic::Chains}, {Mechanic::Walls, Mechanic::Pull}}};
  static const std::array<Mechanics, Sectors> Risky = {{{Mechanic::Walls, Mechanic::Ice},
                                                        {Mechanic::Ice, Mechanic::Chains},
                                                        {Mechanic::Chains, Mechanic::Pull},
                                                        {Mechanic::Walls, Mechanic::Ice, Mechanic::Marks}}};
  const bool risky = std::string_view(path.id) == Networking::StormPath::Hard;
  // Only sectors 0 to 3 have an entry; at() throws for any other.
  return (risky ? Risky : Quiet).at(static_cast<std::size_t>(sector));
}

Core::Level GenerateRoom(std::string_view seed, int sector, const PathRules& path) {
  const Authoring::BoardRequest request{
      .size = 5, .chips = 4, .mechanics = MechanicsFor(sector, path), .minPar = path.minPar, .maxPar = path.maxPar};
  Core::Level room;
  // The number of the try is part of the seed, so each try asks anew. The first board whose par
  // reaches minPar is kept, and after eight tries the last one stands.
  for (int attempt = 0; attempt < MaxAttempts && room.par < path.minPar; ++attempt) {
    room = Authoring::GenerateBoard(fmt::format("{}:{}", seed, attempt), request);
  }
  room.title = path.title;
  return room;
}

// The mechanics and parTotal come from the finished rooms, not from what was requested, while
// parRange repeats the rules. Each mechanic is listed once, in the order met.
Networking::StormChoice ChoiceOf(const PathRules& path, const std::vector<Core::Level>& rooms) {
  Networking::StormChoice choice{.id = path.id,
                                 .title = path.title,
                                 .puzzles = path.rooms,
                                 .pressureAllowance = path.allowance,
                                 .pointsPerSector = path.points,
                                 .parRange = {{path.minPar, path.maxPar}}};
  for (const Core::Level& room : rooms) {
    choice.parTotal += room.par;
    for (const std::string& rule : Core::RulesOf(room)) {
      // The fork screen knows the marks by another name than a level does.
      const std::string mechanic = rule == Core::RuleName::Marked ? "marks" : rule;
      if (!Contains(choice.mechanics, mechanic)) {
        choice.mechanics.push_back(mechanic);
      }
    }
  }
  return choice;
}

}  // namespace

Sector GenerateSector(std::string_view seed, int index) {
  Sector sector;
  int levelId = FirstLevelId + index * LevelIdsPerSector;
  for (const PathRules& path : Paths) {
    std::vector<Core::Level> rooms;
    for (int room = 0; room < path.rooms; ++room, ++levelId) {
      rooms.push_back(GenerateRoom(fmt::format("{}:{}", seed, levelId), index, path));
      rooms.back().id = levelId;
    }
    sector.paths.push_back({.choice = ChoiceOf(path, rooms), .rooms = rooms});
  }
  return sector;
}

}  // namespace Vusk::Server::Storm
