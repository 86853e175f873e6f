// Verified runs: opening one, asking for a hint in it, submitting it and abandoning it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/progression.hpp"
#include "account/wire/replay_action.hpp"
#include "base/fields.hpp"
#include "core/economy/economy_state.hpp"
#include "core/puzzle/level.hpp"

namespace Vusk::Networking {

namespace RunKind {
inline constexpr const char* Campaign = Core::TaskKind::Campaign;
inline constexpr const char* Expedition = Core::TaskKind::Expedition;
inline constexpr const char* Daily = Core::TaskKind::Daily;
inline constexpr const char* Weekly = "weekly";
}  // namespace RunKind

struct RunStart {
  std::string requestId;
  std::string kind;
  std::string date;
  std::string templateId;
  std::string week;
  int levelId = 0;
  int localIndex = 0;
  VUSK_FIELDS(requestId, kind, date, templateId, week, levelId, localIndex)
};

/// Opens a run of the day's level without knowing it: the ticket brings the board.
struct DailyBegin {
  std::string requestId;
  std::string kind = RunKind::Daily;
  std::string date;
  VUSK_FIELDS(requestId, kind, date)
};

struct RunTicket {
  std::string id;
  std::int64_t expiresAt = 0;
  /// The board as the server will replay it.
  std::optional<Core::Level> level;
  VUSK_FIELDS(id, expiresAt, level)
};

struct RunCancellation {
  std::string owner;
  /// Empty when the game never learnt the run's id.
  std::string id;
  /// That of the run's start.
  std::string requestId;
  std::vector<ReplayAction> actions;
  VUSK_FIELDS(owner, id, requestId, actions)
};

struct Submit {
  std::vector<ReplayAction> actions;
  VUSK_FIELDS(actions)
};

struct MilestoneReward {
  int count = 0;
  int hints = 0;
  int coins = 0;
  VUSK_FIELDS(count, hints, coins)
};

struct CoinPrize {
  int coins = 0;
  bool firstClear = false;
  VUSK_FIELDS(coins, firstClear)
};

struct SubmissionResult {
  std::string id;
  int levelId = 0;
  MilestoneReward milestoneReward;
  CoinPrize coinReward;
  VUSK_FIELDS(id, levelId, milestoneReward, coinReward)
};

struct ReplayResult {
  std::optional<AccountProgression> progression;
  std::optional<Core::EconomyState> economy;
  SubmissionResult result;
  VUSK_FIELDS(progression, economy, result)
};

struct HintRequest {
  std::string requestId;
  /// Everything that was done before the hint was asked for.
  std::vector<ReplayAction> actions;
  VUSK_FIELDS(requestId, actions)
};

struct HintResponse {
  std::string requestId;
  int chipId = -1;
  std::optional<Core::EconomyState> economy;
  VUSK_FIELDS(requestId, chipId, economy)
};

}  // namespace Vusk::Networking
