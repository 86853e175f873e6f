/*
 * Draws the pairs of the present stage with the funds beneath, either across the whole screen or
 * in a sheet. BuildCupBracket creates the widgets, and Render fills their names, statuses and
 * health from the snapshot and then sizes the cards. Cards hold match ids instead of pointers, so
 * each refresh or press looks the match up anew. FocusMyCupMatch relies on the card height that
 * Render works out, so it has to come after it.
 */
#include "cups/cup/lobby/cup_bracket.hpp"

#include "app/screen_kit.hpp"
#include "base/text.hpp"
#include "cups/cup/cup_texts.hpp"
#include "cups/featured_layout.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr const char* SheetKind = "cup-bracket";
constexpr float MinCardHeight = 48;
constexpr float MaxCardHeight = 56;
constexpr int SmallestSeatNameSize = 11;
constexpr int SmallestStatusSize = 9;
constexpr float CardGap = 2;
constexpr float SeatHeight = 32;
constexpr float SheetRoomPerPair = 50;
constexpr float MaxSheetViewport = 320;
constexpr Color HealthColor = Hex("ed969d");

// The pointers lead into the snapshot's bracket, so they serve only while it is unchanged;
// BuildCupBracket uses them and lets them go. Matches with equal positions keep their order in the
// bracket.
std::vector<const CupMatch*> MatchesOfStage(const CupState& cup) {
  std::vector<const CupMatch*> matches;
  for (const CupMatch& match : cup->bracket) {
    if (match.stage == cup->stage) {
      matches.push_back(&match);
    }
  }
  std::ranges::stable_sort(matches, {}, &CupMatch::position);
  return matches;
}

/// "" for a seat that is still empty.
std::string Seated(const CupMatch& match, int index) {
  return index < Count(match.playerIds) ? match.playerIds[index] : "";
}

// A seat without a fighter shows a full bar. A maximum of zero or less is replaced by
// FullCupHealth, so that it never becomes the divisor.
float HealthShare(const CupFighter* fighter) {
  return fighter ? ShareOf(fighter->hp, fighter->maxHp > 0 ? fighter->maxHp : FullCupHealth) : 1;
}

// Gaps lie between cards only: four cards have three, 6 units in all.
float Gaps(int cards) {
  return CardGap * static_cast<float>(cards - 1);
}

}  // namespace

void CupBracket::BuildCupBracket(const Ref<Node>& parent, Room given) {
  room = given;
  // Both lists are emptied first, since they would otherwise still hold the widgets of an earlier
  // build.
  cupPairCards.clear();
  cupSupportChecks.clear();
  if (const std::vector<const CupMatch*> matches = MatchesOfStage(cup); !matches.empty()) {
    BuildViewport(parent, Count(matches));
    for (const CupMatch* match : matches) {
      cupPairCards.push_back(BuildPair(*match));
    }
  }
  // The funds are shown even when the stage has no pairs yet.
  funds.BuildCupFundsFooter(parent);
}

void CupBracket::Render() {
  funds.RenderCupFunds();
  if (!cupBracketScroll) {
    return;
  }
  host.GetScene().UpdateLayout();  // The seats' widths, which their names must fit.
  for (const PairCard& pair : cupPairCards) {
    // A match that has left the snapshot keeps its card as it was last drawn.
    if (const CupMatch* match = FindBy(cup->bracket, &CupMatch::id, pair.matchId)) {
      FitNameLine(*pair.status, CupPairStatus(cup, *match), SmallestStatusSize, pair.status->GetNode().Width());
      RenderSeat(pair.seats[0], *match, 0);
      RenderSeat(pair.seats[1], *match, 1);
    }
  }
  FitCupPairs();
}

void CupBracket::Update() const {
  if (!cupBracketScroll) {
    return;
  }
  for (const Ref<Button>& button : cupSupportChecks) {
    button->SetInteractable(CanCommand() && cup.Self().canSupport);
  }
}

// Does nothing unless the player's match belongs to the stage on show, because position counts
// within a stage.
void CupBracket::FocusMyCupMatch() const {
  const CupMatch* match = cup.MyCupMatch();
  if (!cupBracketScroll || !match || match->stage != cup->stage) {
    return;
  }
  const float viewport = cupBracketScroll->Viewport()->Height();
  // Positions count from 0. With cards of 48 and gaps of 2, position 3 has its middle at 24 + 50 *
  // 3 = 174. In a viewport of 320 over content of 398 the travel is 78, so the share is (174 -
  // 160) / 78, about 0.18, and the scroll is set to 0.82, where 1 is the top.
  const float cardMiddle = cupPairCardHeight / 2 + (cupPairCardHeight + CardGap) * static_cast<float>(match->position);
  // The floor of 1 avoids a division by zero when all the cards fit.
  const float travel = std::max(cupBracketScroll->Content()->Height() - viewport, 1.0F);
  cupBracketScroll->SetNormalizedPosition(1 - Clamp01((cardMiddle - viewport / 2) / travel));
}

void CupBracket::OpenCupBracketSheet() {
  if (!cup) {
    return;
  }
  const Ref<Node> content = sheets.Open(SheetKind, CupEyebrow, cup.StageName());
  // The cards are built without names or figures, so Render has to follow. The sheet is fitted
  // last, once the button is in it.
  BuildCupBracket(content, Room::Sheet);
  Render();
  AccentButton(ui, content, "Вернуться к бою", [this] { sheets.CloseOverlay(); });
  sheets.FitOverlay();
  AllowCupOutsideClose();
}

void CupBracket::CloseCupBracketSheet() const {
  // Another kind of sheet that happens to be open is left alone.
  if (sheets.IsOpen(SheetKind)) {
    sheets.CloseOverlay();
  }
}

void CupBracket::BuildViewport(const Ref<Node>& parent, int pairs) {
  if (room == Room::Sheet) {
    CentredLine(ui, parent, "CupBracketHeading", 12, palette.muted, 20)->SetText("ПАРЫ · " + cup.StageName());
  }
  cupBracketScroll = ui.Scroll(parent, "CupBracketViewport");
  cupBracketScroll->Content()->Get<VerticalLayout>()->SetSpacing(CardGap);
  if (room == Room::Sheet) {
    // The height follows the number of pairs up to a cap: three pairs ask for 150 + 4 = 154, while
    // eight would ask for 414 and get 320, and scroll.
    Height(cupBracketScroll, std::min(SheetRoomPerPair * static_cast<float>(pairs) + Gaps(pairs), MaxSheetViewport));
  } else {
    Flex(cupBracketScroll, 1, Axis::Vertical);
  }
}

// The player's own pair gets a different fill. Names, status and health stay blank until Render.
CupBracket::PairCard CupBracket::BuildPair(const CupMatch& match) {
  const bool own = cup.IsSelf(Seated(match, 0)) || cup.IsSelf(Seated(match, 1));
  const Color fill = own ? palette.goalSoft : palette.boardColor;
  PairCard pair{.matchId = match.id};
  pair.card = Height(ui.Panel(cupBracketScroll->Content(), "CupPair " + match.id, fill, 7, 2, 0), MinCardHeight);
  pair.status = CentredLine(ui, pair.card, "CupPairStatus", 10, palette.muted, 12);

  const Ref<Node> players = ui.Row(pair.card, "CupPairPlayers", SeatHeight, 3);
  pair.seats[0] = BuildSeat(players, match, 0);
  Width(CentredLine(ui, players, "Versus", 10, palette.muted)->SetText("VS"), 19);
  pair.seats[1] = BuildSeat(players, match, 1);
  return pair;
}

CupBracket::Seat CupBracket::BuildSeat(const Ref<Node>& row, const CupMatch& match, int index) {
  const std::string id = Seated(match, index);
  const std::string key = fmt::format("{}:{}", match.id, index);
  const Ref<Node> seat = CupEqualWidth(ui.Row(row, "CupSeat " + key, SeatHeight, 1));

  // Keeps the id and the index, not the match itself, because the snapshot may be replaced before
  // the press.
  const auto open = [this, matchId = match.id, index] { OpenSeat(matchId, index); };
  const Ref<Button> button = ui.TextButton(seat, "", open, palette.textColor, Color::Clear);
  CupEqualWidth(Height(button, SeatHeight)).SetName("CupPlayer " + key);
  const Ref<TextLabel> name = CaptionOf(button)->SetFontSize(12).SetBestFit(11, 12).SetWrap(false);
  name->GetNode().SetOffsets({17, 8}, {-1, 0});
  const Color avatar = cup.IsSelf(id) ? palette.accent : palette.goalColor;
  Pin(ui.Graphic(button, "Avatar", VuskShape::Person, avatar), {0, 0.62}, {12, 12}, {8, 0});

  const Ref<Node> health = FillBar(ui, button, "PairHealth", HealthColor, 4);
  health->Parent()->SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetOffsets({4, 2}, {-4, 6});
  // An empty seat has nobody to support. The buttons are made only if support is open at build
  // time; Update then disables them when it closes.
  if (cup.Self().canSupport && !id.empty()) {
    BuildSupportButton(seat, id);
  }
  return {button, name, health};
}

void CupBracket::BuildSupportButton(const Ref<Node>& seat, const std::string& participantId) {
  // The icon is chosen here and not in Render, so a new choice shows when the bracket is next
  // built.
  const VuskShape shape = participantId == cup.Self().supportId ? VuskShape::Check : VuskShape::Ring;
  const auto confirm = [this, participantId] { playerSheets.ConfirmCupSupport(participantId); };
  const Ref<Button> button = ui.IconButton(seat, shape, confirm, palette.surface, palette.goalColor, SeatHeight);
  button->GetNode().SetName("CupSupport " + participantId);
  cupSupportChecks.push_back(button);
}

void CupBracket::OpenSeat(const std::string& matchId, int index) {
  if (const CupMatch* match = cup ? FindBy(cup->bracket, &CupMatch::id, matchId) : nullptr) {
    playerSheets.OpenCupPlayer(Seated(*match, index));
  }
}

void CupBracket::RenderSeat(const Seat& seat, const CupMatch& match, int index) const {
  const std::string id = Seated(match, index);
  const Color plain = cup.IsSelf(id) ? palette.goalColor : palette.textColor;
  // The check for an empty id matters before a match is decided: an empty seat would otherwise
  // equal an empty winnerId and take the winner's colour.
  seat.name->SetColor(!id.empty() && id == match.winnerId ? palette.accent : plain);
  // Wide letters can overrun the seat within the character limit: such a name loses more of its end.
  FitNameLine(*seat.name, {.name = cup.CupPairName(id)}, SmallestSeatNameSize, seat.name->GetNode().Width());
  CupFill(seat.healthFill, HealthShare(FindBy(match.fighters, &CupFighter::id, id)));
  seat.button->SetInteractable(!id.empty());
}

// On the whole screen the cards share the viewport within their limits; in a sheet they keep the
// minimum. With a viewport of 430, eight cards get floor((430 - 14) / 8) = 52 each, and four would
// get 106 but stop at 56. At 300, eight would get 35, so they stay at 48 and scroll.
void CupBracket::FitCupPairs() {
  Scene& scene = host.GetScene();
  scene.UpdateLayout();
  const float viewport = cupBracketScroll->Viewport()->Height();
  const int cards = Count(cupPairCards);
  // The divisor is at least one, as the scroll is built together with the cards of a stage that
  // has pairs.
  const float filling = std::floor((viewport - Gaps(cards)) / static_cast<float>(cards));
  cupPairCardHeight = room == Room::WholeScreen ? Clamp(filling, MinCardHeight, MaxCardHeight) : MinCardHeight;
  for (const PairCard& pair : cupPairCards) {
    Height(pair.card, cupPairCardHeight);
  }
  // The content height below is right only after the new card heights have been laid out. Half a
  // unit of slack keeps rounding from turning the scroll on.
  scene.UpdateLayout();
  cupBracketScroll->SetEnabled(cupBracketScroll->Content()->Height() > viewport + 0.5F);
}

}  // namespace Vusk::UI
