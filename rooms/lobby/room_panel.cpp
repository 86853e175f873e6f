/*
 * Builds the lobby panel in one of two forms: the details and actions of a held room that belongs
 * to the current mode, or the form for creating and joining one, with a choice of type in duel
 * mode. The buttons hand their work to the room client, the bridge and the app's requests. The
 * held room's text and invite button are kept in roomInfoText and inviteButton, so that RoomBridge
 * can refresh them after a snapshot without building the lobby again.
 */
#include "rooms/lobby/room_panel.hpp"

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/screen_kit.hpp"
#include "base/text.hpp"
#include "player/inbox/invite_sheet.hpp"
#include "player/inbox/room_invitations.hpp"
#include "rooms/client/invites/invite_link.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/lobby/room_texts.hpp"
#include "rooms/race/race_style.hpp"
#include "rooms/weekly/team_album.hpp"

namespace Vusk::UI {
namespace {

using Networking::RoomSnapshot;
namespace DuelType = Networking::DuelType;

constexpr const char* DefaultName = "Игрок";
constexpr float PanelPadding = 14;
constexpr int MaxNameLength = 20;

}  // namespace

void RoomPanel::BuildRoomPanel(const Ref<Node>& parent) {
  const Ref<Node> panel = ui.Panel(parent, "Room", palette.surface, 16, PanelPadding, 9);
  ui.Label(panel, Heading(), 14, palette.muted);
  // Stands before the branch, so the notice appears above a held room as well as above the entry
  // form.
  app.Ranked().BuildPendingRankedEntry(panel);
  if (const RoomSnapshot* room = ShownRoom()) {
    BuildHeldRoom(panel, *room);
    return;
  }
  if (app.mode == PlayMode::Duel) {
    BuildDuelTypes(panel);
  }
  BuildEntryForm(panel);
}

void RoomPanel::CopyRoomInvite() {
  if (app.room) {
    host.device.SetClipboard(Networking::InviteLink(app.room->code, host.build));
    Toast("Ссылка скопирована. Отправь её другу.");
  }
}

// Does nothing until BuildHeldRoom has made the text. The width leaves out the padding on both
// sides: a content width of 360 gives 360 - 2 * 14 = 332.
void RoomPanel::ShowRoomPlayers(const std::string& message) {
  if (!roomInfoText) {
    return;
  }
  std::vector<NameLine> lines = app.Bridge().RoomPlayerLines();
  if (!message.empty()) {
    lines.push_back({.before = message});
  }
  FitNameLines(*roomInfoText, lines, sheets.ContentWidth() - 2 * PanelPadding);
}

// Fits the overlay only when the visibility really changes, so a snapshot that alters nothing here
// leaves the layout alone.
void RoomPanel::RefreshInviteButton() {
  const bool wanted = app.Rooms().CanInviteAccountPlayer();
  if (inviteButton && inviteButton->GetNode().IsActive() != wanted) {
    inviteButton->GetNode().SetActive(wanted);
    sheets.FitOverlay();
  }
}

void RoomPanel::ConfirmRoomSwitch(const RoomSnapshot& held, Action join, Action stay) {
  const std::string warning = "Ты покинешь комнату " + held.code + "." +
                              (held.ranked ? " После начала рейтинговой партии выход считается поражением." : "");
  // The account id is copied when the sheet opens and compared at the press. If the account has
  // changed in between, the press does nothing, and the room is not joined in another account's
  // name.
  const auto joinAsAsked = [this, asked = app.Account().AccountId(), join = std::move(join)] {
    if (app.Account().AccountId() == asked) {
      join();
    }
  };
  const Ref<Node> content = sheets.Open(RoomInvitations::Kind, "ИГРА С ДРУГОМ", "Перейти в новую комнату?");
  ui.Label(content, warning, 14, palette.muted);
  ui.TextButton(content, "Перейти к приглашению", joinAsAsked, palette.surface, palette.accent);
  ui.TextButton(content, "Остаться", std::move(stay), palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

// The pointer leads into app.room, so it must not be kept past a change of the room. It is null
// both without a room and when the room belongs to another mode.
const RoomSnapshot* RoomPanel::ShownRoom() const {
  return app.room && app.room->mode == ModeName(app.mode) ? &*app.room : nullptr;
}

const char* RoomPanel::Heading() const {
  if (app.mode == PlayMode::Coop) {
    return "ОДИН ПЛАН НА ДВОИХ";
  }
  // A held room is headed by its own type: a player may have joined a race by code while
  // selectedDuelType still says classic.
  const std::string& type = ShownRoom() ? app.room->duelType : selectedDuelType;
  return type == DuelType::Race ? "ДВА ИГРОКА · 12 ПОЛЕЙ" : "ДВА ИГРОКА · ТРИ ЗАДАЧИ";
}

void RoomPanel::BuildHeldRoom(const Ref<Node>& panel, const RoomSnapshot& room) {
  ui.Label(panel, "Комната " + room.code, 23, palette.textColor)->SetBold();
  ui.TextButton(panel, "Скопировать приглашение", [this] { CopyRoomInvite(); }, palette.textColor, palette.goalSoft);
  // Built even when nobody can be invited now, and then hidden, so that RefreshInviteButton can
  // show it later without a rebuild.
  inviteButton = ui.TextButton(
      panel, "Пригласить по логину", [this] { app.Invites().OpenPlayerInvite(); }, palette.textColor, palette.surface);
  inviteButton->GetNode().SetActive(app.Rooms().CanInviteAccountPlayer());
  // Must be assigned before ShowRoomPlayers runs, since that writes the seat lines through this
  // member.
  roomInfoText = ui.Label(panel, "", 15, palette.textColor);
  ShowRoomPlayers();
  ui.TextButton(panel, "Выйти из комнаты", [this] { app.Bridge().LeaveRoom(); }, palette.muted, palette.surface);
  if (room.ranked) {
    ui.Label(panel, "После старта выход считается поражением. При потере связи есть 60 секунд на возврат.", 13,
             palette.muted);
  }
  if (IsRaceRoom(room)) {
    ui.Label(panel, RaceRulesText, 14, palette.muted);
  }
  if (room.stake && room.stake->paid) {
    ui.Label(panel, StakeText(*room.stake), 14, palette.accent);
  }
  app.Album().BuildTeamAlbum(panel);
}

void RoomPanel::BuildDuelTypes(const Ref<Node>& panel) {
  const Ref<Node> row = ui.Row(panel, "DuelTypes", 44, 6);
  const auto addType = [&](const char* title, const char* type) {
    // The press comes after BuildDuelTypes has returned, so type is captured by value. addType
    // itself runs only inside this function and may capture by reference.
    const auto choose = [this, type] {
      selectedDuelType = type;
      // The heading, the marked option and the race rules all follow the choice, so the lobby is
      // opened anew.
      app.Modes().OpenRoomLobby();
    };
    Flex(ui.OptionButton(row, title, choose, selectedDuelType == type));
  };
  addType("Классическая", DuelType::Classic);
  addType("Гонка · 12 полей", DuelType::Race);
  if (selectedDuelType == DuelType::Race) {
    ui.Label(panel, RaceRulesText, 14, palette.muted);
    ui.TextButton(
        panel, "Найти соперника · бесплатно", [this] { app.Matchmaking().OpenQuickRace(); }, palette.surface,
        palette.accent);
  }
}

void RoomPanel::BuildEntryForm(const Ref<Node>& panel) {
  ui.Label(panel, "Как тебя зовут?", 14, palette.muted, 22);
  const Ref<InputField> name = ui.Input(panel, app.progress.Data().name, DefaultName, MaxNameLength);
  // The text is read at the press, and the button for joining by code reads the same name field.
  ui.TextButton(
      panel, "Создать комнату", [this, name] { CreateRoom(name->Text()); }, palette.surface, palette.textColor);

  ui.Label(panel, "Или войти по коду", 14, palette.muted, 22);
  const Ref<InputField> code = ui.Input(panel, "", "ABC123", Networking::RoomCodeLength);
  code->SetContentType(ContentType::Alphanumeric);
  ui.TextButton(
      panel, "Войти", [this, name, code] { JoinRoom(code->Text(), name->Text()); }, palette.textColor,
      palette.boardColor);
  ui.Label(panel, "Поделись кодом или приглашением с другом. Для игры нужны два игрока.", 14, palette.muted);
}

// BeginEntry runs before the request, so the name is saved and the wait is shown by then. A duel
// takes its own path because the general request has no place for the duel type.
void RoomPanel::CreateRoom(const std::string& typedName) {
  const std::string name = BeginEntry(typedName);
  if (app.mode == PlayMode::Duel) {
    app.Rooms().CreateDuel(Networking::RoomMode::Duel, name, selectedDuelType);
  } else {
    app.CreateRoomRequested(std::string(ModeName(app.mode)), name);
  }
}

// Spaces around the code and its case do not matter: " abc123 " becomes "ABC123". A code of the
// wrong length stops before BeginEntry, so neither is the name saved nor the wait shown.
void RoomPanel::JoinRoom(const std::string& typedCode, const std::string& typedName) {
  const std::string code = ToUpper(Trim(typedCode));
  if (Utf16Length(code) == Networking::RoomCodeLength) {
    app.JoinRoomRequested(code, BeginEntry(typedName));
  } else {
    Toast("Код состоит из шести символов.");
  }
}

// A blank name becomes the default one, which is saved like a typed name. The wait begun here ends
// when RoomBridge adopts or closes a room, reports an error, or is told that the network is idle.
std::string RoomPanel::BeginEntry(const std::string& typedName) {
  const std::string name = IsBlank(typedName) ? DefaultName : Trim(typedName);
  app.progress.Data().name = name;
  app.progress.Save();
  app.Bridge().OnNetworkBusy(true);
  return name;
}

}  // namespace Vusk::UI
