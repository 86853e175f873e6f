/*
 * Builds the sheets through which the player picks a mode, and hands over to the controller of
 * that mode when a card is pressed. Cards share one builder, CompactModeButton, and differ in
 * their icon and emphasis. It appends to the content of the open sheet, so a sheet must be opened
 * before any card is added, and cards follow the order of the calls. A held room changes what the
 * modes sheet offers.
 */
#include "app/menus/modes_menu.hpp"

#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/storm/storm_route.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/lobby/room_panel.hpp"
#include "rooms/race/practice_race.hpp"

namespace Vusk::UI {
namespace {

constexpr float CardRadius = 14;
constexpr float CardTextLeft = 68;
constexpr Vec2 CardIconPosition(34, 0);

}  // namespace

void ModesMenu::OpenModes() {
  const Ref<Node> content = sheets.Open("modes", "ВЫБЕРИ СВОЙ ТЕМП", "Режимы игры");
  // A held room puts the ways back in and out at the top; the button for playing by code further
  // down is then left out.
  if (app.room) {
    BuildHeldRoomButtons(content);
  }
  ModeCard(VuskShape::Ranking, "Гонка", "12 одинаковых полей · бот или живой соперник.", [this] { OpenRaceChoices(); });
  CompactFeaturedModeCard(
      "StormRoute-v019", "Маршрут шторма", "4 минуты · 3 жизни · риск или тихая тропа.",
      [this] { app.Storm().OpenStormRoute(); }, Emphasis::Plain);
  BuildArenaHeading(content);
  CompactFeaturedModeCard(
      "LighthouseCup-v019", "Кубок маяков", "16 участников · плей-офф · тактические бои.",
      [this] { app.Cup().OpenLighthouseCup(); }, Emphasis::Featured);
  ModeCard(VuskShape::Swords, "Рейтинговая дуэль", "Классика и гонка · Elo · комната или общая очередь.",
           [this] { app.Ranked().OpenRankedModes(); });
  if (!app.room) {
    const auto openLobby = [this] { app.Navigation().SetMode(PlayMode::Duel); };
    ui.TextButton(content, "Играть с другом по коду", openLobby, palette.textColor, palette.boardColor);
  }
  sheets.FitOverlay();
}

void ModesMenu::OpenRaceChoices() {
  const Ref<Node> content = sheets.Open("race-choices", "12 ПОЛЕЙ · ПОБЕЖДАЕТ ТОЧНОСТЬ", "Гонка");
  ui.Label(content, "Выбери соперника. В обоих вариантах участие бесплатно.", 14, palette.muted);
  ModeCard(VuskShape::Person, "Тренировка", "С ботом · три уровня сложности · в удобное время.",
           [this] { app.Practice().OpenPracticeRace(); });
  ModeCard(VuskShape::Swords, "С игроком", "Живой соперник · общая очередь · зачёт в заданиях дня.",
           [this] { app.Matchmaking().OpenQuickRace(); });
  // Opens the modes sheet afresh, so its room buttons reflect whether a room is held at that
  // moment.
  ui.TextButton(content, "К режимам", [this] { OpenModes(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void ModesMenu::OpenRoomLobby() {
  // The lobby can open without a room, so the pointer is tested before ranked is read; without a
  // room the sheet counts as unranked.
  const bool ranked = app.room && app.room->ranked;
  // Cooperative mode decides the headline before the ranking does, while the line above the
  // headline depends on the ranking alone.
  const char* headline = app.mode == PlayMode::Coop ? "Вместе" : ranked ? "Рейтинговая дуэль" : "Дуэль";
  // The sheet is opened as the argument, so its content exists before the room panel is built into
  // it.
  app.Lobby().BuildRoomPanel(sheets.Open(RoomLobbyKind, ranked ? "СЕРВЕРНЫЙ РЕЙТИНГ" : "ИГРА С ДРУГОМ", headline));
  sheets.FitOverlay();
}

void ModesMenu::ModeCard(VuskShape shape, const std::string& title, const std::string& subtitle, Action action) {
  // The card lands in whichever sheet is open, since no parent is passed; callers outside this
  // class must open theirs first.
  const Ref<Button> card = CompactModeButton(title, subtitle, std::move(action), Emphasis::Plain);
  const Ref<Node> tile = Pin(ui.Graphic(card, "ModeIconTile", VuskShape::Rounded, palette.surface), Anchor::Left,
                             {44, 44}, CardIconPosition);
  ui.Graphic(tile, "Icon", shape, palette.accent, 26)->SetStroke(1.8F);
}

void ModesMenu::BuildHeldRoomButtons(const Ref<Node>& content) {
  // Reads the room without a check, so the caller must have made sure there is one. The mode is
  // copied into the action, which goes on using it even if the room changes before the press.
  const auto returnToRoom = [this, mode = RoomPlayMode(app.room->mode)] { app.Navigation().SetMode(mode); };
  ui.TextButton(content, "Вернуться в комнату " + app.room->code, returnToRoom, palette.paper, palette.accent);
  ui.TextButton(content, "Покинуть комнату", [this] { app.Bridge().LeaveRoom(); }, palette.muted, palette.boardColor);
}

void ModesMenu::BuildArenaHeading(const Ref<Node>& content) {
  const Ref<Node> heading = ui.Row(content, "ArenaHeading", 32, 8);
  Width(ui.Label(heading, "АРЕНА", 12, palette.accent, 28)->SetBold(), 62);
  Flex(ui.Label(heading, "Рейтинг и турниры", 12, palette.muted, 28));
}

Ref<Button> ModesMenu::CompactModeButton(const std::string& title, const std::string& subtitle, Action action,
                                         Emphasis emphasis) {
  const bool featured = emphasis == Emphasis::Featured;
  // The button starts with an empty caption; that same label is then restyled as the title rather
  // than adding a second one.
  Ref<Button> card = ui.TextButton(sheets.Content(), "", std::move(action), palette.textColor,
                                   featured ? palette.goalSoft : palette.boardColor);
  Height(card, 92).SetName("ModeCard " + title);
  BackgroundOf(card)->SetRadius(CardRadius);

  const Ref<TextLabel> heading = CaptionOf(card);
  heading->SetText(title).SetFontSize(17).SetBold().SetAlign(Align::MiddleLeft).SetBestFit(14, 17).SetTruncate();
  // The left inset clears the icon, placed around 34, and the right one leaves room for the arrow.
  // Vertically the title takes 12 to 37 and the description 40 to 80 of the card's 92, so a taller
  // text needs a taller card.
  InsetSides(TopLabel(heading, 12, 25), CardTextLeft, 27).SetName("ModeTitle");
  const Ref<TextLabel> description = ui.Label(card, subtitle, 12, palette.muted)->SetLineSpacing(0.95F).SetTruncate();
  InsetSides(TopLabel(description, 40, 40), CardTextLeft, 25).SetName("ModeDescription");

  const auto arrow = ui.Graphic(card, "ModeArrow", VuskShape::Arrow, featured ? palette.accent : palette.muted);
  Pin(arrow->SetStroke(1.7F), Anchor::Right, {11, 11}, {-14, 0});
  const auto frame =
      ui.Graphic(card, "ModeFrame", VuskShape::Rounded, featured ? palette.accent.WithAlpha(0.65F) : Hex("39515D"));
  // The frame uses the same radius as the background so that their corners run in parallel.
  Stretch(frame->SetContour().SetRadius(CardRadius).SetStroke(1), 1);
  return card;
}

void ModesMenu::CompactFeaturedModeCard(const std::string& asset, const std::string& title, const std::string& subtitle,
                                        Action action, Emphasis emphasis) {
  const Ref<Button> card = CompactModeButton(title, subtitle, std::move(action), emphasis);
  // Unlike ModeCard, the picture comes by asset name and has no tile behind it, but it shares the
  // icon position, so the texts of both kinds of card line up.
  ui.EconomyIcon(card, "ModeIcon", asset, 52)->SetAnchor(Anchor::Left).SetPosition(CardIconPosition);
}

}  // namespace Vusk::UI
