// The numbers of the storm route, as its rules sheet gives them to the player.
#pragma once

#include <array>

#include "account/wire/storm.hpp"

namespace Vusk::Server::Storm {

inline constexpr int RulesVersion = 2;
inline constexpr int Sectors = 4;
inline constexpr int Lives = 3;

inline constexpr int TimeLimitMs = 240'000;
inline constexpr int TransitionMs = 800;
inline constexpr int UndoCostMs = 2'000;
/// What a gust or a reset costs besides the life.
inline constexpr int LifeCostMs = 10'000;

inline constexpr int CleanRoomPoints = 100;
inline constexpr int SpareSecondPoints = 5;
inline constexpr int GustPenalty = 200;
inline constexpr int UndoPenalty = 25;
inline constexpr int ResetPenalty = 100;

struct PathRules {
  const char* id;
  const char* title;
  int rooms;
  int minPar;
  int maxPar;
  /// The moves beyond par that a room allows before a gust.
  int allowance;
  int points;
};

inline constexpr std::array Paths = {
    PathRules{.id = Networking::StormPath::Safe,
              .title = "Тихая тропа",
              .rooms = 3,
              .minPar = 4,
              .maxPar = 6,
              .allowance = 6,
              .points = 1000},
    PathRules{.id = Networking::StormPath::Hard,
              .title = "Рискованный путь",
              .rooms = 2,
              .minPar = 6,
              .maxPar = 8,
              .allowance = 2,
              .points = 1500},
};

}  // namespace Vusk::Server::Storm
