/*
 * Shows the stamps that a weekly room has earned together, and words the outcome of recording its
 * album. Building creates the labels and stamp buttons and ends with a refresh, which reads the
 * room's album anew. A refresh before building, or without a room, does nothing. Recording hands
 * the album to the weekly store, which judges whether it is worth a token.
 */
#include "rooms/weekly/team_album.hpp"

#include "app/game/moves_label.hpp"
#include "app/screen_kit.hpp"
#include "rooms/weekly/weekly_stamps.hpp"
#include "rooms/weekly/weekly_store.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using Networking::RoomAlbumEntry;

// Takes the entry's own perfect flag as it stands, whereas the store compares moves with par
// before it records an entry.
Stamp StampOf(const RoomAlbumEntry* entry) {
  if (!entry) {
    return Stamp::Unsolved;
  }
  return entry->perfect ? Stamp::Perfect : Stamp::Solved;
}

}  // namespace

void TeamAlbum::BuildTeamAlbum(const Ref<Node>& parent) {
  if (!InWeeklyRoom()) {
    return;
  }
  const std::string title = NeutralServerText(app.room->eventTitle);
  ui.Label(parent, title.empty() ? "Общий альбом недели" : title, 18, palette.textColor);
  teamAlbumText = ui.Label(parent, "", 14, palette.muted, 24);
  BuildStampRows(ui, parent, "TeamAlbum", [this](const Ref<Node>& row, int levelIndex) {
    // Keeps the index and not the entry, which is looked up at the press. A tap after the album
    // has changed therefore describes the new result.
    const auto describe = [this, levelIndex] { Toast(Describe(levelIndex)); };
    teamStamps[levelIndex] =
        ui.TextButton(row, std::to_string(levelIndex + 1), describe, palette.textColor, palette.boardColor);
    Flex(teamStamps[levelIndex]);
  });
  RefreshTeamAlbum();
}

void TeamAlbum::RefreshTeamAlbum() {
  if (!teamAlbumText || !app.room) {
    return;
  }
  const std::vector<RoomAlbumEntry>& album = app.room->album;
  // The first number is the count of entries, so it matches the coloured stamps as long as the
  // album holds one entry for each level.
  teamAlbumText->SetText(fmt::format("{}/10 общих отметок · {}/10 идеально", album.size(),
                                     std::ranges::count_if(album, &RoomAlbumEntry::perfect)));
  for (int levelIndex = 0; levelIndex < Count(teamStamps); ++levelIndex) {
    const Stamp stamp = StampOf(EntryOf(levelIndex));
    BackgroundOf(teamStamps[levelIndex])->SetColor(StampFill(stamp, palette));
    CaptionOf(teamStamps[levelIndex])->SetColor(stamp == Stamp::Perfect ? PerfectStampInk : palette.textColor);
  }
}

std::optional<std::string> TeamAlbum::RecordWeeklyTeam(bool justEarned) {
  if (!InWeeklyRoom()) {
    return std::nullopt;
  }
  // When the token came with the snapshot, the store is not asked to record at all. Otherwise it
  // answers true only for a token that is new to it, and the checks below tell a token owned
  // before from a week that is not yet perfect.
  if (justEarned || app.weeklyStore->RecordTeamWeek(app.room->eventId, app.room->album)) {
    return "Недельный альбом собран идеально! Получен памятный жетон недели.";
  }
  if (app.weeklyStore->HasToken(app.room->eventId)) {
    return TokenAlreadyOwnedText;
  }
  return "Общий альбом заполнен. Для жетона нужны десять идеальных этапов — можно собрать новую партию.";
}

bool TeamAlbum::InWeeklyRoom() const {
  return app.room && !app.room->eventId.empty();
}

const RoomAlbumEntry* TeamAlbum::EntryOf(int levelIndex) const {
  return app.room ? FindBy(app.room->album, &RoomAlbumEntry::levelIndex, levelIndex) : nullptr;
}

std::string TeamAlbum::Describe(int levelIndex) const {
  const RoomAlbumEntry* entry = EntryOf(levelIndex);
  if (!entry) {
    return "Этап ещё впереди.";
  }
  return fmt::format("{} · ориентир {} · {}", MovesLabel(entry->moves), entry->par,
                     entry->perfect ? "идеально" : "можно улучшить в новой партии");
}

}  // namespace Vusk::UI
