/*
 * Builds the card of one notification and decides whether the player can be said to have seen it.
 * The card runs from heading to title, body, optional reward and time, and a zero readAt gives it
 * the unread look: a softer fill, an accented heading and a dot. Categories and types choose the
 * heading, while the reward's kind chooses its icon and wording. NotificationVisible only
 * measures; reporting the card as read is left to the caller.
 */
#include "player/inbox/notification_card.hpp"

#include <fmt/format.h>

#include "account/wire/notifications.hpp"
#include "base/counted.hpp"
#include "player/inbox/server_text.hpp"
#include "player/social/rating_title.hpp"
#include "player/wallet/economy_art.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

using Networking::PlayerNotification;
namespace Category = Networking::NotificationCategory;
namespace Type = Networking::NotificationType;

/// How much of a card must have scrolled into view, and how much of its top may have scrolled out.
constexpr float SeenMargin = 32;

/// Null unless the notification is about a cup.
const char* CupHeading(const PlayerNotification& item) {
  if (item.category == Category::CupSummary) {
    return "ИТОГИ ТУРНИРОВ";
  }
  if (item.category == Category::CupElimination) {
    return "КУБОК МАЯКОВ";
  }
  return item.category == Category::CupResult ? "ИТОГ ТУРНИРА" : nullptr;
}

struct TypeLook {
  const char* heading;
  VuskShape shape;
  Color color;
};

TypeLook LookOf(const std::string& type, const Palette& palette) {
  if (type == Type::Grant) {
    return {"ТВОЙ ПРИЗ", VuskShape::Star, palette.accent};
  }
  if (type == Type::Invite) {
    return {"ПРИГЛАШЕНИЕ", VuskShape::Links, palette.goalColor};
  }
  // Any type other than a grant or an invitation is shown as an event, so an unfamiliar one still
  // gets a heading and a shape.
  return {"СОБЫТИЕ", VuskShape::Compass, palette.goalColor};
}

void RowShape(const Factory& ui, const Ref<Node>& row, std::string name, VuskShape shape, Color color, float side) {
  Element(ui.Graphic(row, std::move(name), shape, color)).SetWidth(side).SetHeight(side);
}

void BuildHeading(const Factory& ui, const Ref<Node>& card, const PlayerNotification& item) {
  const bool unread = item.readAt == 0;
  const Ref<Node> row = ui.Row(card, "NotificationHeading", 24, 7);
  // The cup category goes first and overrides the type: a grant filed under a cup result is headed
  // "ИТОГ ТУРНИРА", not "ТВОЙ ПРИЗ".
  const char* heading = CupHeading(item);
  if (heading) {
    RowIcon(ui, row, "NotificationCupType", CupTrophyArt, 24);
  } else {
    const TypeLook look = LookOf(item.type, ui.palette);
    RowShape(ui, row, "NotificationType", look.shape, look.color, 20);
    heading = look.heading;
  }
  Flex(ui.Label(row, heading, 10, unread ? ui.palette.accent : ui.palette.muted, 24)->SetBold());
  if (unread) {
    RowShape(ui, row, "UnreadDot", VuskShape::Circle, ui.palette.accent, 7);
  }
}

void BuildReward(const Factory& ui, const Ref<Node>& card, const Networking::NotificationReward& reward) {
  const bool cosmetic = reward.kind == "cosmetic";
  // A kind that is neither "cosmetic" nor "coins" is drawn and counted as hints. The amount is
  // used for coins and hints, the title for a cosmetic prize alone.
  const bool coins = reward.kind == "coins";
  const Ref<Node> row = ui.Row(card, "NotificationReward", 38, 8);
  if (cosmetic) {
    RowShape(ui, row, "CosmeticPrize", VuskShape::ChipNotched, ui.palette.accent, 28);
  } else {
    RowIcon(ui, row, "RewardIcon", coins ? CoinArt : HintArt, 28);
  }
  const std::string prize = cosmetic ? PlainNotificationText(reward.title)
                                     : "+" + Counted(reward.amount, coins ? Nouns::Coins : Nouns::Hints);
  Flex(ui.Label(row, prize, 14, ui.palette.accent, 38)->SetBold().SetTruncate());
  ui.Label(card,
           cosmetic ? "Уже в облачной коллекции · выбрать можно в мастерской" : "Приз уже зачислен в облачный кошелёк",
           11, ui.palette.muted, 30);
}

}  // namespace

Ref<Node> BuildNotificationCard(const Factory& ui, const Ref<Node>& parent, const PlayerNotification& item) {
  const Palette& palette = ui.palette;
  Ref<Node> card =
      ui.Panel(parent, "Notification " + item.id, item.readAt == 0 ? palette.goalSoft : palette.boardColor, 14, 12, 7);
  BuildHeading(ui, card, item);
  ui.Label(card, PlainNotificationText(item.title), 17, palette.textColor)->SetBold();
  ui.Label(card, PlainNotificationText(item.body), 13, palette.muted);
  if (item.reward && !item.reward->kind.empty()) {
    BuildReward(ui, card, *item.reward);
  }
  ui.Label(card, NotificationTime(item.createdAt), 10, palette.muted, 18);
  return card;
}

bool NotificationVisible(const Ref<Node>& card, const Ref<Node>& viewport) {
  if (!card || !viewport || !card->IsActiveInHierarchy()) {
    return false;
  }
  // Both rectangles must be in the viewport's own coordinates to be compared, and there y grows
  // upwards.
  const Rect bounds = card->BoundsIn(viewport);
  const Rect view = viewport->LocalRect();
  // With a view from 0 to 600, the card's top must lie between 32 and 632 and its bottom below
  // 600. A top at 20 has barely come in from below, and one at 640 has lost too much above. The
  // height of the card isn't limited, so one taller than the view can still count as seen.
  return bounds.Top() >= view.Bottom() + SeenMargin && bounds.Top() <= view.Top() + SeenMargin &&
         bounds.Bottom() < view.Top();
}

}  // namespace Vusk::UI
