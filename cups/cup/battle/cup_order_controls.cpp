/*
 * Lets the player put together one order for the round and send it. Buttons change nothing but the
 * local draft; each press then refreshes the whole panel from the draft and the snapshot.
 * FollowRound drops the draft when the round changes, and RefreshCupOrderAvailability, which also
 * runs on each frame, locks what energy, lanes or the clock rule out. SubmitCupOrder checks again
 * before it sends, because the time may have run out since the last refresh.
 */
#include "cups/cup/battle/cup_order_controls.hpp"

#include "app/screen_kit.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_texts.hpp"
#include "cups/featured_layout.hpp"
#include "cups/sync/featured_paths.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

struct OrderKind {
  const char* type;
  const char* title;
  const char* icon;
};

constexpr std::array OrderKinds = {
    OrderKind{CupOrderType::Strike, "Удар", "CupStrike-v021"},
    OrderKind{CupOrderType::Shield, "Щит", "CupShield-v021"},
    OrderKind{CupOrderType::Focus, "Фокус", "CupFocus-v021"},
    OrderKind{CupOrderType::Move, "Манёвр", "CupMove-v021"},
};
constexpr std::array<const char*, CupLanes> LaneTitles = {"Левая", "Центр", "Правая"};

constexpr float TypeHeight = 68;
constexpr float OptionHeight = 32;
constexpr float Gap = 4;
constexpr Color DimmedIcon{0.55F, 0.61F, 0.64F, 0.4F};
constexpr const char* LateOrder = "Раунд уже закрыт — приказ не отправлен.";

}  // namespace

void CupOrderControls::Build(const Ref<Node>& parent) {
  const Ref<Node> footer = ui.Panel(parent, "CupControlsFooter", palette.boardColor.WithAlpha(0.87F), 10, 6, Gap);
  cupControlsFooter = footer;
  cupLastActionText = CentredLine(ui, footer, "CupLastActions", 10, palette.muted, 18);
  BuildTypes(footer);
  cupOrderText = CentredLine(ui, footer, "CupDraftOrder", 11, palette.goalColor, 18);
  BuildLanes(footer);
  BuildPowers(footer);
  submitButton = AccentButton(ui, footer, SubmitTitle(), [this] { SubmitCupOrder(); });
  submitButton->GetNode().SetName("CupOrderSubmit");
  submitCaption = CaptionOf(submitButton);
}

void CupOrderControls::FollowRound() {
  const CupMatch* match = cup.MyCupMatch();
  if (!match) {
    return;
  }
  // The participant and the match are part of the key, so round 1 of another match does not count
  // as the same round.
  const std::string round = fmt::format("{}:{}:{}", cup.Self().participantId, match->id, match->round);
  // The exchange stores the new key and returns the old one, so the draft is reset once per round.
  // A decided match resets it on each call.
  if (std::exchange(cupSelectionRound, round) != round || IsDecided(*match)) {
    const CupFighter* own = cup.MyCupFighter();
    // The default target of a move should differ from the lane the fighter stands in: from lane 0
    // it is the middle lane, from any other it is lane 0.
    draft = {.cupMove = own && own->lane == 0 ? MiddleLane : 0};
    if (cupControlsFooter) {
      // The same buttons now stand for another round: a press meant for the last one must not give this one's order.
      cupControlsFooter->Renew();
    }
  }
}

void CupOrderControls::RefreshCupOrderChoices() {
  const CupMatch* match = cup.MyCupMatch();
  if (!cupOrderText || !match) {
    return;
  }
  // Must come first: the rows, texts and button states below are all read from the draft, which
  // may have gone out of range with the new snapshot.
  draft.ClampCupDraft(cup);
  // A strike needs a lane and a power, a move needs just a lane, and the other orders need
  // neither, so their rows are hidden.
  cupLanesRow->SetActive(draft.IsStrike() || draft.IsMove());
  cupPowersRow->SetActive(draft.IsStrike());
  cupOrderText->SetText(draft.Description(cup));
  cupLastActionText->SetText(CupOrdersLine(cup, *match));
  submitCaption->SetText(SubmitTitle());
  RefreshCupOrderAvailability();
}

void CupOrderControls::RefreshCupOrderAvailability() const {
  // The frame step calls this even when the panel was not built, as in a tie-break, and then there
  // are no buttons to style.
  if (!submitButton) {
    return;
  }
  const int energy = OwnCupEnergy(cup);
  for (const auto& [type, choice] : cupTypeButtons) {
    // A strike costs at least 1 energy, so with none it is locked; the other types stay open.
    Style(choice, type != CupOrderType::Strike || energy > 0, type == draft.cupOrder);
  }
  for (int lane = 0; lane < CupLanes; ++lane) {
    // What is allowed depends on the draft's type, since a lane can be a place to move to or a
    // target to strike.
    Style(cupLaneButtons[lane], CupLaneAllowed(cup, lane, draft.IsMove()), lane == draft.Lane());
  }
  for (int power = 1; power <= MaxCupEnergy; ++power) {
    Style(cupPowerButtons[power - 1], power <= energy, power == draft.cupPower);
  }
  // Submitting needs both an open round and a draft without a reason for refusal; an empty text
  // means there is none.
  submitButton->SetInteractable(OrdersOpen() && draft.Refusal(cup).empty());
}

CupOrderControls::Choice CupOrderControls::BuildChoice(const Ref<Node>& row, const std::string& title,
                                                       const char* lockName, Action choose) {
  // The choice is written to the draft before the refresh, so the new selection, rows and
  // description appear with the same press.
  const auto press = [this, choose = std::move(choose)] {
    choose();
    RefreshCupOrderChoices();
  };
  const Ref<Button> button = ui.TextButton(row, title, press, palette.textColor, palette.surface);
  CupEqualWidth(Height(button, OptionHeight));
  return {button, CaptionOf(button), ui.Graphic(button, lockName, VuskShape::Lock, palette.muted)};
}

void CupOrderControls::BuildTypes(const Ref<Node>& footer) {
  const Ref<Node> row = ui.Row(footer, "CupOrders", TypeHeight, Gap);
  for (const auto& [type, title, picture] : OrderKinds) {
    Choice choice = BuildChoice(row, title, "TypeBlocked", [this, type] { draft.cupOrder = type; });
    // Replaces the smaller option height that BuildChoice has set, because these buttons also hold
    // a picture above the caption.
    Height(choice.button, TypeHeight);
    Node& caption = choice.caption->SetFontSize(11).GetNode();
    caption.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetOffsets({1, 2}, {-1, 21});
    const Ref<Node> icon = ui.EconomyIcon(choice.button, std::string("ActionIcon ") + type, picture, 48);
    choice.icon = Pin(icon, Anchor::Top, {48, 48}, {0, -25}).Get<RawImage>();
    // The icon was added after the lock and would cover it, so the lock is brought back to the
    // front.
    Pin(choice.lock, Anchor::TopRight, {14, 14}, {-12, -12}).BringToFront();
    // Stored last, when the icon is in place: the map holds a copy, so later changes to the local
    // choice would not reach it.
    cupTypeButtons[type] = choice;
  }
}

void CupOrderControls::BuildLanes(const Ref<Node>& footer) {
  cupLanesRow = ui.Row(footer, "CupTargetLanes", OptionHeight, Gap);
  for (int lane = 0; lane < CupLanes; ++lane) {
    // Aim and move target are set together, so switching between a strike and a move keeps the
    // chosen lane.
    const auto choose = [this, lane] { draft.cupAim = draft.cupMove = lane; };
    cupLaneButtons[lane] = BuildChoice(cupLanesRow, LaneTitles[lane], "LaneBlocked", choose);
    Pin(cupLaneButtons[lane].lock, Anchor::Right, {12, 12}, {-10, 0});
  }
}

void CupOrderControls::BuildPowers(const Ref<Node>& footer) {
  cupPowersRow = ui.Row(footer, "CupPower", OptionHeight, Gap);
  for (int power = 1; power <= MaxCupEnergy; ++power) {
    const std::string title = fmt::format("{} эн. · {}", power, DamagePerEnergy * power);
    // Powers count from 1 and the array from 0, so the button for power 1 is at index 0, as the
    // refresh expects.
    Choice& choice = cupPowerButtons[power - 1];
    choice = BuildChoice(cupPowersRow, title, "PowerBlocked", [this, power] { draft.cupPower = power; });
    Pin(choice.lock, Anchor::Right, {11, 11}, {-8, 0});
  }
}

void CupOrderControls::Style(const Choice& choice, bool available, bool selected) const {
  const Color fill = selected ? palette.goalSoft : palette.surface;
  // Being locked outweighs being selected: a chosen power the fighter can no longer pay for is
  // shown faded, not highlighted.
  BackgroundOf(choice.button)->SetColor(available ? fill : palette.surface.WithAlpha(0.45F));
  choice.lock->SetActive(!available);
  choice.caption->SetColor(available ? palette.textColor : palette.muted);
  // Once orders close, an available choice keeps its normal colours and merely stops reacting, so
  // the player can still read the draft.
  choice.button->SetInteractable(available && OrdersOpen());
  // Lane and power choices have no icon; it is set for the order types alone.
  if (choice.icon) {
    choice.icon->SetColor(available ? Color::White : DimmedIcon);
  }
}

bool CupOrderControls::OrdersOpen() const {
  const CupMatch* match = cup.MyCupMatch();
  // The clock is checked besides the phase, because the deadline can pass before a snapshot
  // announces the resolution.
  return CanCommand() && cup.Self().canOrder && match && IsFighting(*match) && !InResolution(*match) &&
         app.ServerNow() < match->roundEndsAt;
}

const char* CupOrderControls::SubmitTitle() const {
  // Follows the server's flag and not the press, so the title changes once a snapshot confirms the
  // order. That flag also wins over the resolution text.
  if (cup.Self().orderSubmitted) {
    return "Приказ принят";
  }
  const CupMatch* match = cup.MyCupMatch();
  return match && InResolution(*match) ? "Идёт разбор хода" : "Зафиксировать приказ";
}

void CupOrderControls::SubmitCupOrder() {
  // These cases end without a message; the ones after it explain to the player why nothing was
  // sent.
  if (!CanCommand() || !cup.Self().canOrder || !cup.MyCupFighter()) {
    return;
  }
  if (const std::string refusal = draft.Refusal(cup); !refusal.empty()) {
    Toast(refusal);
    return;
  }
  const CupMatch& match = *cup.MyCupMatch();
  // The button may have been pressed after the deadline but before the next refresh disabled it,
  // so the phase and the clock are tested once more.
  if (InResolution(match) || app.ServerNow() >= match.roundEndsAt) {
    Toast(LateOrder);
    return;
  }
  const auto refused = [this](const std::string& reason) {
    Toast(reason.empty() ? "Приказ не принят." : NeutralServerText(reason));
  };
  // The order names its match and round, which ties it to the snapshot it was made from. The draft
  // is left as it is, so after a refusal the player can correct it and try again.
  app.Cup().SendCupCommand(CupCommand::Order,
                           {.type = draft.cupOrder,
                            .matchId = match.id,
                            .round = match.round,
                            .power = draft.cupPower,
                            .lane = draft.Lane()},
                           refused);
}

}  // namespace Vusk::UI
