/*
 * Puts the state of the cup into the short Russian lines of the status bar, the player's match,
 * the bracket seats and the order footer. Each public function tests its cases from the most
 * pressing down and returns at the first that fits, so the order of the tests is the priority of
 * the messages. Times are passed in as the current server time, and the countdowns are worked out
 * from the deadlines in the snapshot.
 */
#include "cups/cup/cup_texts.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/lists.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr int FirstStageMatches = 8;

/// "1/4": the decided matches of the stage, out of all of them.
std::string StageProgress(const CupState& cup) {
  const auto decided = std::ranges::count_if(
      cup->bracket, [&](const CupMatch& match) { return match.stage == cup->stage && IsDecided(match); });
  // Each stage has half the matches of the one before: 8, 4, 2 and 1 for stages 0 to 3. CupState
  // clamps the stage, which keeps the shift within that range.
  return fmt::format("{}/{}", decided, FirstStageMatches >> cup->stage);
}

/// "" unless the player's support is the thing to tell.
std::string SupportLine(const CupState& cup) {
  const CupSelf& self = cup.Self();
  // A player in battle gets no support line, so the status line goes on to the progress of the
  // stage.
  if (cup.CupOwnBattle()) {
    return "";
  }
  if (self.canSupport) {
    return self.supportId.empty() ? cup.StageName() + " · выбери чемпиона"
                                  : "Поддержка: " + cup.CupPairName(self.supportId) + " · твой выбор";
  }
  // Once support can no longer be chosen, only an automatic choice is still announced; one made by
  // the player gives "" and lets the ordinary status through.
  const bool assigned = !self.supportId.empty() && self.supportSource == CupSupportSource::Automatic;
  return assigned ? cup.StageName() + " · автовыбор: " + cup.CupPairName(self.supportId) : "";
}

const char* OnlookerLine(const CupState& cup) {
  const CupParticipant* own = cup.Participant(cup.Self().participantId);
  if (own && own->eliminated) {
    return "Ты выбыл · следи за следующими этапами";
  }
  return cup.Self().qualified ? "Следующий соперник определяется" : "Ты зритель этого кубка";
}

std::string CupOrderDescription(const CupOrder* order) {
  if (!order) {
    return "—";
  }
  if (order->type == CupOrderType::Strike) {
    // The power comes from the server and CupState does not clamp it, so the product is taken in
    // 64 bits. A power of 2 reads as 60.
    return fmt::format("удар {} · {}", std::int64_t{DamagePerEnergy} * order->power, CupLaneName(order->lane));
  }
  if (order->type == CupOrderType::Move) {
    return fmt::format("манёвр · {}", CupLaneName(order->lane));
  }
  return order->type == CupOrderType::Shield ? "щит 30" : "фокус +1";
}

std::string CupLastRoundText(const CupState& cup, const std::optional<CupRound>& round) {
  if (!round || round->orders.empty()) {
    return "Выбери действие и подтверди его";
  }
  const CupOrder* own = FindIf(round->orders, [&](const CupOrder& order) { return cup.IsSelf(order.id); });
  // Either side may have no order in the round; the null pointer then reads as a dash.
  const CupOrder* foe = FindIf(round->orders, [&](const CupOrder& order) { return !cup.IsSelf(order.id); });
  return fmt::format("Вы: {} · соперник: {}", CupOrderDescription(own), CupOrderDescription(foe));
}

}  // namespace

const char* CupLaneName(int lane) {
  constexpr std::array<const char*, CupLanes> Names = {"левая", "центр", "правая"};
  // A lane outside 0 to 2 makes at() throw. Lanes from a snapshot have been clamped by CupState
  // before they get here.
  return Names.at(lane);
}

std::string CupStatusLine(const CupState& cup, std::int64_t now, const std::string& stageNotice) {
  // Support comes before the status of the cup, so it also replaces the countdown to a stage.
  if (std::string support = SupportLine(cup); !support.empty()) {
    return support;
  }
  if (cup.Is(CupStatus::Registration)) {
    return "Приём ставок · " + RaceCountdown(cup->registrationEndsAt - now);
  }
  if (cup.Is(CupStatus::StageWait)) {
    return stageNotice.empty() ? cup.StageName() + " · до начала" : stageNotice;
  }
  if (cup.Is(CupStatus::Fighting)) {
    return cup.StageName() + " · завершено " + StageProgress(cup);
  }
  return cup.Is(CupStatus::Finished) ? "Кубок завершён" : "Кубок отменён";
}

std::string CupOwnMatchLine(const CupState& cup, std::int64_t now) {
  const CupMatch* match = cup.MyCupMatch();
  if (!match) {
    return OnlookerLine(cup);
  }
  if (IsDecided(*match) && match->stage < cup->stage) {
    // Once the cup has gone on to the next stage, the bout decided is no longer news: the player is out, or waits for
    // the next opponent.
    return OnlookerLine(cup);
  }
  // The decided match belongs to the current stage here, so a winner is shown how many of its
  // matches are done, such as 3/4, while the next pair is awaited.
  if (IsDecided(*match)) {
    return cup.IsSelf(match->winnerId) ? "Победа · ждём пары: " + StageProgress(cup)
                                       : "Матч завершён · следи за следующими этапами";
  }
  if (InTieBreak(*match)) {
    return "Тай-брейк · реши задачу · " + RaceCountdown(match->tieDeadlineAt - now);
  }
  // A match that has begun but still reports round 0 is shown as round 1.
  return IsFighting(*match) ? fmt::format("Раунд {}/16", std::max(1, match->round))
                            : "Твой бой начнётся вместе с этапом";
}

NameLine CupPairStatus(const CupState& cup, const CupMatch& match) {
  if (IsDecided(match)) {
    // Only this case fills in the name; the others leave it empty and put their whole text in the
    // first part.
    return {.before = "Победитель: ", .name = cup.CupPairName(match.winnerId)};
  }
  if (InTieBreak(match)) {
    return {.before = "Тай-брейк · задача ВУСК"};
  }
  if (IsFighting(match)) {
    return {.before = (InResolution(match) ? "Разбор хода · раунд " : "Бой · раунд ") + std::to_string(match.round)};
  }
  return {.before = "Ожидание начала этапа"};
}

std::string CupOrdersLine(const CupState& cup, const CupMatch& match) {
  const CupSelf& self = cup.Self();
  // The player's order is shown while orders are being given. From the resolution on, the line
  // goes over to both sides' orders from the last round, or to the prompt if there are none.
  if (!InResolution(match) && self.orderSubmitted && self.currentOrder) {
    return "Твой приказ: " + CupOrderDescription(&*self.currentOrder);
  }
  return CupLastRoundText(cup, match.lastRound);
}

}  // namespace Vusk::UI
