/*
 * Draws one day of the gift cycle as a tile with a heading, the amounts and a caption. The day is
 * first judged to be received, current or neither, and that choice then sets the fill, the ink,
 * the check mark and the caption. Received wins over current, so a tile does not show both.
 */
#include "player/wallet/gift_tile.hpp"

#include <array>

#include <fmt/format.h>

#include "base/counted.hpp"
#include "base/lists.hpp"
#include "player/wallet/economy_art.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

constexpr Color ReceivedFill = Hex("24483d");
constexpr Color ReceivedInk = Hex("86e5ad");
constexpr int MinCaptionSize = 7;
constexpr std::array DayNames{"Первый день", "Второй день", "Третий день", "Четвёртый день",
                              "Пятый день",  "Шестой день", "Седьмой день"};

void BuildAmounts(const Factory& ui, const Ref<Node>& tile, const Core::DailyReward& gift) {
  const Ref<Node> hints = ui.Row(tile, "RewardHints", 26, 3);
  RowIcon(ui, hints, "Hint", HintArt, 23);
  ui.Label(hints, fmt::format("+{}", gift.hints), 16, ui.palette.textColor, 25)->SetBold();
  // Without coins, the place of the second row goes to the word for hints, in the form that agrees
  // with their number.
  if (gift.coins < 1) {
    ui.Label(tile, std::string(AgreeingForm(gift.hints, Nouns::Hints)), 10, ui.palette.muted, 25)
        ->SetAlign(Align::MiddleCentre);
    return;
  }
  const Ref<Node> coins = ui.Row(tile, "RewardCoins", 26, 3);
  RowIcon(ui, coins, "Coin", CoinArt, 23);
  ui.Label(coins, fmt::format("+{}", gift.coins), 12, ui.palette.accent, 25)->SetBestFit(10, 12);
}

}  // namespace

std::string DailyRewardCaption(int day, bool received, bool current, bool claimable) {
  if (received) {
    return "ПОЛУЧЕНО";
  }
  if (current) {
    // The current day promises tomorrow whenever its gift cannot be claimed now.
    return claimable ? "Сегодня" : "Завтра";
  }
  // Days 1 to 7 have names at indexes 0 to 6. Any other day gets its number, so day 8 becomes
  // "День 8" and the table is not read out of range.
  return day >= 1 && day <= Count(DayNames) ? DayNames.at(day - 1) : fmt::format("День {}", day);
}

void BuildGiftTile(const Factory& ui, const Ref<Node>& row, const Core::DailyReward& gift, GiftProgress progress) {
  const Palette& palette = ui.palette;
  // With 3 claimed and nextDay at 4, days 1 to 3 are received, day 4 is current, and days 5 to 7
  // are neither.
  const bool received = progress.claimed >= gift.day;
  // If a finished cycle still counts 7 claimed while nextDay is already 1, day 1 stays received
  // and is not highlighted.
  const bool current = gift.day == progress.nextDay && !received;
  const Color fill = received ? ReceivedFill : current ? palette.goalSoft : palette.boardColor;
  const Color ink = current ? palette.accent : palette.muted;

  const Ref<Node> tile = ui.Panel(row, fmt::format("RewardDay{}", gift.day), fill, 11, 5, 2);
  Element(tile).SetWidth(0).SetFlexibleWidth(1).SetHeight(GiftTileHeight);
  if (received) {
    const Ref<Node> check = ui.Graphic(tile, "ClaimedCheck", VuskShape::Check, ReceivedInk);
    // Left out of the layout, so the mark sits in the corner without pushing the labels down.
    Element(Pin(check, Anchor::TopRight, {12, 12}, {-10, -9})).SetIgnoreLayout();
  }
  // In a narrow tile the day has to make way for the check mark.
  ui.Label(tile, fmt::format("ДЕНЬ {}", gift.day), 12, ink, 19)
      ->SetAlign(received ? Align::MiddleLeft : Align::MiddleCentre);
  BuildAmounts(ui, tile, gift);
  // The longest day name takes a smaller size rather than a second line of its own.
  ui.Label(tile, DailyRewardCaption(gift.day, received, current, progress.claimable), 9, received ? ReceivedInk : ink,
           24)
      ->SetAlign(Align::MiddleCentre)
      .SetWrap(false)
      .SetBestFit(MinCaptionSize, 9);
}

}  // namespace Vusk::UI
