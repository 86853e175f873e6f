/*
 * Moves a cup through its statuses: registration, then a wait and a fight for each stage, then
 * finished, or cancelled if nobody bid. AdvanceCup repeatedly asks DueAt for the next moment and
 * gives the step that moment as its time, however late the call. Bouts of all stages stay in one
 * list in bracket order, and CloseStage depends on that order to pair neighbouring winners.
 */
#include "server/cups/bracket.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "server/cups/battle.hpp"
#include "server/cups/bidding.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/draw.hpp"
#include "server/cups/funds.hpp"

namespace Vusk::Server::Cups {
namespace {

namespace CupStatus = Networking::CupStatus;

/// The ranks by bid, from the top of the bracket down: the higher two are, the later they can meet.
constexpr std::array<std::size_t, Seats> Seeding = {0, 15, 7, 8, 3, 12, 4, 11, 1, 14, 6, 9, 2, 13, 5, 10};

void SeatBots(Cup& cup) {
  SeededRandom random = DrawFor(cup.secret, "bots");
  // With more bidders than seats the difference is negative and no bot is drawn.
  for (const Bot& bot : DrawBots(Seats - Count(cup.entrants), random)) {
    // The list grows with each bot, so the ids differ: after five bidders the first is bot5. The
    // bid stays 0, which keeps the list sorted.
    cup.entrants.push_back({.id = fmt::format("{}-bot{}", cup.id, cup.entrants.size()),
                            .name = bot.name,
                            .temper = bot.temper,
                            .appearance = bot.appearance,
                            .seated = true});
  }
}

Bout Pair(const Cup& cup, int position, const std::array<std::string, 2>& playerIds) {
  Bout bout{.match = {.id = fmt::format("{}-s{}m{}", cup.id, cup.stage, position),
                      .status = Networking::CupMatchStatus::Waiting,
                      .stage = cup.stage,
                      .position = position}};
  // The bout's secret derives from the cup's, and the lot and the bots' orders derive from the
  // bout's.
  bout.secret = SeedFor(cup.secret, bout.match.id);
  bout.lot = DrawFor(bout.secret, "lot").Between(0, 1);
  for (const std::string& id : playerIds) {
    bout.match.playerIds.push_back(id);
    bout.match.fighters.push_back(FreshFighter(id));
    bout.corners.push_back({.temper = FindBy(cup.entrants, &Entrant::id, id)->temper});
  }
  return bout;
}

void AnnounceStage(Cup& cup, const std::vector<std::string>& playerIds, std::int64_t startsAt) {
  cup.status = CupStatus::StageWait;
  cup.stageStartsAt = startsAt;
  for (std::size_t i = 0; i < playerIds.size(); i += 2) {
    cup.bouts.push_back(Pair(cup, static_cast<int>(i / 2), {playerIds[i], playerIds[i + 1]}));
  }
}

void CloseBids(Cup& cup, std::int64_t at) {
  if (cup.entrants.empty()) {
    cup.status = CupStatus::Cancelled;
    cup.endedAt = at;
    cup.carryOut = cup.carryIn;
    return;
  }
  SeatBots(cup);
  std::vector<std::string> playerIds;
  // Neighbours meet: rank 0 plays 15 and 7 plays 8, and the winners of these two bouts meet in the
  // next stage.
  for (const std::size_t rank : Seeding) {
    playerIds.push_back(cup.entrants[rank].id);
  }
  AnnounceStage(cup, playerIds, at + FirstStageWaitMs);
}

void StartStage(Cup& cup, std::int64_t at) {
  // Must come before the status changes, since support counts as open only during the first wait.
  if (SupportIsOpen(cup)) {
    CloseSupport(cup, at);
  }
  cup.status = CupStatus::Fighting;
  for (Bout& bout : cup.bouts) {
    if (bout.match.stage == cup.stage) {
      StartBattle(bout, at);
    }
  }
}

void CloseStage(Cup& cup, std::int64_t at) {
  std::vector<std::string> winners;
  for (const Bout& bout : cup.bouts) {
    if (bout.match.stage == cup.stage) {
      winners.push_back(bout.match.winnerId);
    }
  }
  if (cup.stage < FinalStage) {
    // Raised first, because Pair writes the current stage into the new bouts and their ids.
    ++cup.stage;
    AnnounceStage(cup, winners, at + StageWaitMs);
    return;
  }
  cup.status = CupStatus::Finished;
  cup.endedAt = at;
  cup.championId = winners.front();
  ShareFunds(cup);
}

/// The next step of any bout or, when all are over, the end of the last.
std::int64_t StageDueAt(const Cup& cup) {
  std::optional<std::int64_t> nextStep;
  std::int64_t lastEnd = 0;
  for (const Bout& bout : cup.bouts) {
    if (bout.IsFinished()) {
      lastEnd = std::max(lastEnd, bout.match.finishedAt);
    } else if (const std::int64_t at = DueAt(bout); !nextStep || at < *nextStep) {
      nextStep = at;
    }
  }
  return nextStep.value_or(lastEnd);
}

}  // namespace

std::int64_t DueAt(const Cup& cup) {
  if (cup.status == CupStatus::Registration) {
    return cup.registrationEndsAt;
  }
  return cup.status == CupStatus::StageWait ? cup.stageStartsAt : StageDueAt(cup);
}

void AdvanceCup(Cup& cup, std::int64_t now) {
  while (cup.IsLive()) {
    const std::int64_t at = DueAt(cup);
    if (at > now) {
      return;
    }
    if (cup.status == CupStatus::Registration) {
      CloseBids(cup, at);
    } else if (cup.status == CupStatus::StageWait) {
      StartStage(cup, at);
    } else if (std::ranges::all_of(cup.bouts, &Bout::IsFinished)) {
      CloseStage(cup, at);
    } else {
      // Bouts run independently, so each may go straight to `now`; the stage still closes at the
      // latest finish, as DueAt is asked again.
      for (Bout& bout : cup.bouts) {
        AdvanceBout(bout, now);
      }
    }
  }
}

Places PlacesOf(const Cup& cup, const std::string& participantId) {
  if (participantId == cup.championId) {
    return {1, 1};
  }
  // With sixteen seats, losing in stage 1 means that eight were left: places 5 to 8. The
  // participant must have a bout.
  const int inStage = Seats >> cup.LatestBoutOf(participantId)->match.stage;
  return {inStage / 2 + 1, inStage};
}

}  // namespace Vusk::Server::Cups
