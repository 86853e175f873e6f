/*
 * Moves the shared app state from one screen or board to the next and then has the shell rebuilt
 * from it. Solo play goes through LoadLevel, which resets the board state, while a room's board is
 * copied from the room with its moves kept. Each transition first calls LeaveBoard, so that
 * delayed work of the old board finds a changed run number. The remaining methods choose a level:
 * the frontier, the one to resume, or the one after a win.
 */
#include "app/shell/navigator.hpp"

#include "account/account_client.hpp"
#include "account/runs/run_journal.hpp"
#include "account/wire/room_rules.hpp"
#include "app/board/board_view.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/screen_shell.hpp"
#include "base/counted.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "platform/scene/pointer_router.hpp"
#include "player/account/account_sheet.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/save_switcher.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/weekly/weekly_expedition.hpp"

namespace Vusk::UI {

void Navigator::LoadLevel(Core::Level target, std::string date, std::string week) {
  // Begun again, the level's screen is built anew with the controls that the player has had before them all along: a
  // tap that follows «Заново» at once is a move.
  const bool again = app.gameVisible && app.shell && app.Board().BoardRect() && target.id == app.level.id &&
                     date == app.dailyDate && week == app.activeWeek;
  // Read before BuildShell destroys the old shell; KeepShownTimes hands the times to the new one
  // at the end.
  const ShownTimes seen = again ? ShownTimesBelow(*app.shell) : ShownTimes{};
  app.Runs().AbandonLocalDailyQuestAttempt();
  sheets.CloseOverlay();
  LeaveBoard();
  app.level = std::move(target);
  app.state = Core::PuzzleEngine::Initial(app.level);
  app.moves = 0;
  app.history.clear();
  app.hintChip = NoChip;
  app.won = false;
  app.usedHint = false;
  app.dailyQuestAttemptPure = true;
  app.dailyDate = std::move(date);
  app.activeWeek = std::move(week);
  // Weekly and daily boards leave lastSolo alone, which is how NextSoloLevel finds the way back to
  // the campaign or expedition after a daily puzzle.
  if (app.activeWeek.empty()) {
    app.activeWeekly.reset();
    if (app.dailyDate.empty()) {
      // A board loaded behind the home screen has not been played: where none has been, the frontier stands for it.
      if (app.gameVisible || app.catalog.Get(app.progress.Data().lastSolo)) {
        app.progress.Data().lastSolo = app.level.id;
      }
      app.progress.Save();
    }
  }
  // The run is begun once level, date and week are in place, and before the screen is built.
  app.Runs().BeginCloudRun();
  app.Shell().BuildShell();
  KeepShownTimes(*app.shell, seen);
}

void Navigator::PlaySolo(Core::Level target, std::string date, std::string week) {
  app.mode = PlayMode::Solo;
  app.gameVisible = true;
  LoadLevel(std::move(target), std::move(date), std::move(week));
}

void Navigator::ShowHome() {
  app.Practice().StopPracticeRace();
  // A room that is not yet final stays held, so PlayCurrentLevel can lead back into it from the
  // home screen.
  if (app.room && IsFinalSnapshot(*app.room)) {
    app.DropRoom();
    app.mode = PlayMode::Solo;
  }
  // Tested before gameVisible is cleared below; afterwards a solo run on screen could no longer be
  // told from the home screen.
  if (app.gameVisible && app.IsSolo()) {
    app.Runs().CancelCloudRun();
  }
  sheets.CloseOverlay();
  LeaveBoard();
  app.gameVisible = false;
  app.Shell().BuildShell();
}

void Navigator::SetMode(PlayMode next) {
  app.Practice().StopPracticeRace();
  // Compares with the mode being left, so it has to come before the assignment of the new one.
  if (app.IsSolo() && next != PlayMode::Solo) {
    app.Runs().CancelCloudRun();
  }
  sheets.CloseOverlay();
  LeaveBoard();
  app.mode = next;
  app.hintChip = NoChip;
  if (app.IsSolo()) {
    ShowHome();
    return;
  }
  // ContinueAfterWin and NextSoloLevel read the week and the date, so values left from solo play
  // would steer a later win.
  app.activeWeek.clear();
  app.activeWeekly.reset();
  app.dailyDate.clear();
  // A held room of this mode with both a level and a board is resumed as it stands; in other cases
  // the lobby opens over the home screen.
  if (app.room && app.room->mode == ModeName(next) && app.room->currentLevel && app.room->board) {
    ShowRoomBoard();
    return;
  }
  app.won = false;
  app.gameVisible = false;
  app.Shell().BuildShell();
  app.Modes().OpenRoomLobby();
}

void Navigator::PlayCurrentLevel() {
  app.Sounds().PlayStartSound();
  if (app.room) {
    SetMode(RoomPlayMode(app.room->mode));
  } else {
    PlaySolo(HomeLevel());
  }
}

void Navigator::LoadCampaign(int id) {
  const Core::Level* level = app.catalog.Get(id);
  if (level && app.catalog.IsCampaign(*level) && app.progress.CanOpen(*level)) {
    PlaySolo(*level);
  } else {
    Toast("Сначала пройди предыдущий уровень.");
  }
}

void Navigator::LoadExpedition(int id) {
  const Core::Level* level = app.catalog.Get(id);
  // An unknown id and a level outside any expedition both end here as a null group, and the tap
  // does nothing.
  const Core::ExpeditionGroup* group = level ? app.catalog.GroupFor(*level) : nullptr;
  if (!group) {
    return;
  }
  if (app.Saves().ExpeditionAvailable(*group)) {
    PlaySolo(*level);
  } else if (!app.HasAccount()) {
    app.AccountScreen().OpenAccount();
  } else {
    Toast(fmt::format("Экспедиция откроется после {} кампании. Переключись на облачный путь.",
                      Counted(app.Saves().ExpeditionRequirement(*group), Nouns::VerifiedLevelsGenitive)));
  }
}

void Navigator::ContinueAfterWin() {
  if (app.IsPracticeRace()) {
    app.Practice().OpenPracticeRace();
    return;
  }
  sheets.CloseOverlay();
  if (!app.IsSolo()) {
    app.Bridge().LeaveRoom();
  } else if (!app.activeWeek.empty()) {
    app.Weekly().ContinueWeekly();
  } else if (const Core::Level* next = NextSoloLevel()) {
    // LoadLevel is enough here, since the mode is already solo; its by-value parameter copies the
    // catalogue's level before the app's own level is replaced.
    LoadLevel(*next);
  } else {
    app.Collections().OpenAlbums();
  }
}

void Navigator::LeaveBoard() {
  // Waiting work compares its captured number for inequality, so advancing it twice in one
  // transition, as SetMode does on the way to ShowHome, does no harm.
  ++app.run;
  app.animating = false;
  app.solving = false;
}

const Core::Level& Navigator::HomeLevel() const {
  const Core::Level* frontier = app.catalog.Get(app.CloudPlay() ? CloudFrontier() : app.progress.CampaignFrontier());
  // With no level at the frontier's id, the last campaign level stands in.
  return frontier ? *frontier : app.catalog.Campaign().back();
}

int Navigator::CloudFrontier() const {
  const Networking::AccountProgression* progression = app.Account().Progression();
  const std::vector<Core::Level>& campaign = app.catalog.Campaign();
  // Until the account's progression is known, the local save's frontier serves instead.
  if (progression == nullptr || campaign.empty()) {
    return app.progress.CampaignFrontier();
  }
  std::set<int> cleared;
  for (const Core::BestEntry& best : progression->client.best) {
    // Entries with a negative move count are not taken as solved.
    if (best.moves >= 0) {
      cleared.insert(best.id);
    }
  }
  // The queue is sent in order, so a solution in it is verified before any run that is opened after it.
  for (const Networking::RunJournal& journal : app.Account().QueuedRuns()) {
    if (journal.finished && journal.start.kind == Networking::RunKind::Campaign) {
      cleared.insert(journal.start.levelId);
    }
  }
  // The first gap counts, not the highest solved level: with campaign ids 1, 2, 3, 4 and 1, 2, 4
  // cleared, the result is 3. With all four cleared it is 4, the last one.
  const auto open =
      std::ranges::find_if_not(campaign, [&](const Core::Level& level) { return cleared.contains(level.id); });
  return open == campaign.end() ? campaign.back().id : open->id;
}

const Core::Level& Navigator::ResumeLevel() const {
  if (const Core::Level* last = app.catalog.Get(app.progress.Data().lastSolo); app.progress.CanOpen(last)) {
    return *last;
  }
  // Uses the local frontier even on the cloud path. The app's constructor asks for this level
  // before it calls InitializeAccountClient.
  const Core::Level* frontier = app.catalog.Get(app.progress.CampaignFrontier());
  return frontier ? *frontier : app.catalog.Campaign().at(0);
}

void Navigator::ShowRoomBoard() {
  // The caller must have checked that the room, its level and its board are present, as SetMode
  // does; the dereferences here are unguarded.
  app.level = *app.room->currentLevel;
  app.state = *app.room->board;
  app.moves = app.room->moves;
  app.gameVisible = true;
  app.Shell().BuildShell();
}

const Core::Level* Navigator::NextSoloLevel() const {
  const std::vector<Core::Level>& campaign = app.catalog.Campaign();
  if (!app.dailyDate.empty()) {
    const Core::Level* last = app.catalog.Get(app.progress.Data().lastSolo);
    return last ? last : &HomeLevel();
  }
  if (const Core::ExpeditionGroup* group = app.catalog.GroupFor(app.level)) {
    const auto place = std::ranges::find(group->levelIds, app.level.id);
    // For ids 41, 42, 43 and a win on 42, the distance to the end is 2, so 43 follows. On 43 the
    // distance is 1 and the result is null, which sends ContinueAfterWin to the albums.
    return group->levelIds.end() - place > 1 ? app.catalog.Get(*std::next(place)) : nullptr;
  }
  // In a campaign of 10 levels, index 3 leads to 4, and the last index, 9, stays at 9 because the
  // minimum caps it. A level outside the campaign counts as -1 and leads to index 0.
  const int next = std::min(app.catalog.CampaignIndex(app.level.id).value_or(-1) + 1, Count(campaign) - 1);
  // The server opens no run past the level that it takes next, so a solution that it will not see leads back there.
  const Core::Level& open = HomeLevel();
  // On the cloud path, a next index of 5 with the open level at index 3 gives the open level. An
  // open level that has no index falls back to next, which makes the comparison false.
  return app.CloudPlay() && app.catalog.CampaignIndex(open.id).value_or(next) < next ? &open : &campaign[next];
}

}  // namespace Vusk::UI
