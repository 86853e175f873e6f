/*
 * Turns one finished game into a panel of text lines. Mode, result and time are always there;
 * trophies, stake and rating appear only when there is something to tell. The helpers read nothing
 * but the item, so the wording depends on it alone.
 */
#include "player/social/history_card.hpp"

#include <fmt/format.h>

#include "account/wire/player_profile.hpp"
#include "base/counted.hpp"
#include "player/inbox/server_text.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

using Networking::PlayerHistoryItem;

bool IsCupGame(const PlayerHistoryItem& item) {
  return item.mode == "cup";
}

bool IsWin(const PlayerHistoryItem& item) {
  return item.outcome == "win";
}

const char* ModeTitle(const PlayerHistoryItem& item) {
  if (IsCupGame(item)) {
    return "Кубок маяков";
  }
  if (item.mode == "race") {
    return "Гонка";
  }
  // A mode other than cup, race or duel gets the general title of a ranked game.
  return item.mode == "duel" ? "Дуэль" : "Рейтинговая встреча";
}

std::string ResultText(const PlayerHistoryItem& item) {
  // Tested first, so that a cup spectator is not given a place or a defeat.
  if (item.outcome == "spectator") {
    return "Болельщик";
  }
  // The place goes before the outcome: a cup winner with places 1 to 1 reads "1 место", and a
  // shared 3 to 4 reads "3–4 места". With placeFrom at 0 the outcome decides.
  if (IsCupGame(item) && item.placeFrom > 0) {
    return item.placeFrom == item.placeTo ? fmt::format("{} место", item.placeFrom)
                                          : fmt::format("{}–{} места", item.placeFrom, item.placeTo);
  }
  if (IsWin(item)) {
    return "Победа";
  }
  // Whatever is not a win or a draw by now reads as a defeat.
  return item.outcome == "draw" ? "Ничья" : "Поражение";
}

const char* TimeSuffix(const PlayerHistoryItem& item) {
  // The archive mark wins over the ranked one when both are set.
  if (item.legacy) {
    return " · архив";
  }
  return item.ranked ? " · рейтинговая" : "";
}

/// "" for a game that was played for nothing.
std::string StakeText(const PlayerHistoryItem& item) {
  // A cup game gets its line even when the amounts are zero; hints are named only if some were
  // paid.
  if (IsCupGame(item)) {
    const std::string hints = item.hintsPaid > 0 ? " + " + Counted(item.hintsPaid, Nouns::Hints) : "";
    return fmt::format("Взнос: {}{} · получено: {}", Counted(item.coinsBid, Nouns::Coins), hints,
                       Counted(item.coinsReceived, Nouns::Coins));
  }
  if (item.coinsBid > 0 || item.coinsReceived > 0) {
    return fmt::format("Взнос: {} · получено: {}", item.coinsBid, Counted(item.coinsReceived, Nouns::Coins));
  }
  return "";
}

}  // namespace

void BuildProfileHistoryCard(const Factory& ui, const Ref<Node>& parent, const PlayerHistoryItem& item) {
  const Palette& palette = ui.palette;
  const Ref<Node> card = ui.Panel(parent, "ProfileHistory " + item.id, palette.boardColor, 10, 10, 3);
  ui.Label(card, fmt::format("{} · {}", ModeTitle(item), ResultText(item)), 16,
           IsWin(item) ? palette.goalColor : palette.textColor);
  ui.Label(card, HistoryTime(item.finishedAt) + TimeSuffix(item), 12, palette.muted);
  if (IsCupGame(item) && item.cupTrophiesDelta > 0) {
    ui.Label(card, "+" + Counted(item.cupTrophiesDelta, Nouns::Trophies), 15, palette.goalColor);
  }
  if (const std::string stake = StakeText(item); !stake.empty()) {
    ui.Label(card, stake, 13, palette.muted);
  }
  if (item.ranked && item.ratingDelta != 0) {
    // The format prints the sign itself: 12 gives "+12 Elo", -8 gives "-8 Elo".
    ui.Label(card, fmt::format("{:+} Elo", item.ratingDelta), 13,
             item.ratingDelta > 0 ? palette.goalColor : palette.muted);
  }
}

}  // namespace Vusk::UI
