/*
 * Owns the application's controllers and hands them out by reference. CreateControllers builds the
 * whole set in one heap object, DestroyControllers drops it, and between these calls each accessor
 * keeps returning the same instance. No accessor checks for a null pointer, so calling one before
 * creation or after destruction is undefined behaviour. Every controller gets the same VuskApp
 * reference, through which GameScreen, for one, reaches the others.
 */
#include "app/features.hpp"

#include "app/board/board_presentation.hpp"
#include "app/board/board_view.hpp"
#include "app/effects/ring_effects.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/feedback/haptic_feedback.hpp"
#include "app/game/game_screen.hpp"
#include "app/home/home_screen.hpp"
#include "app/menus/campaign_sheet.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/menus/settings_sheet.hpp"
#include "app/play/board_play.hpp"
#include "app/play/solo_hints.hpp"
#include "app/play/solo_victory.hpp"
#include "app/play/victory_sheet.hpp"
#include "app/quelt/quelt_launcher.hpp"
#include "app/shell/daily_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "app/store/store_update_check.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_tie_board.hpp"
#include "cups/storm/storm_board.hpp"
#include "cups/storm/storm_route.hpp"
#include "cups/sync/featured_move_queue.hpp"
#include "cups/sync/featured_sync.hpp"
#include "player/account/account_sheet.hpp"
#include "player/inbox/invite_sheet.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/saves/run_journal.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/social/medal_announcer.hpp"
#include "player/social/profile_sheet.hpp"
#include "player/social/rankings_sheet.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/paid_hints.hpp"
#include "player/wallet/player_wallet.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "rooms/lobby/room_bridge.hpp"
#include "rooms/lobby/room_panel.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/race/race_hud.hpp"
#include "rooms/weekly/team_album.hpp"
#include "rooms/weekly/weekly_expedition.hpp"

namespace Vusk::UI {

// Defined here so that the long list of includes stays out of the header. Members are built from
// top to bottom and destroyed from bottom to top, so moving a field changes the order of start-up
// and shutdown. It has no constructor: CreateControllers initialises it as an aggregate, which
// leaves every field but app to its own initialiser.
struct Features::Controllers {
  // Has to stay first, since every initialiser below reads this member.
  VuskApp& app;

  ScreenShell shell{app};
  Navigator navigation{app};
  DailyLauncher daily{app};
  GameScreen game{app};
  BoardView board{app};
  BoardPresentation presentation{app};
  BoardPlay play{app};
  SoloHints hints{app};
  SoloVictory victory{app};
  VictorySheet winSheet{app};
  RingEffects rings{app};
  // Its constructor synthesises all three sounds, so that work is part of CreateControllers.
  GameSounds sounds{app};
  // The time of the last pulse is kept in this object, so callers have to share this one instance
  // for the minimum gap to hold between them.
  HapticFeedback haptics{app};
  StoreUpdateCheck storeUpdates{app};
  QueltLauncher quelt{app};
  HomeScreen home{app};
  ModesMenu modes{app};
  CollectionSheet collections{app};
  CampaignSheet campaign{app};
  SettingsSheet settingsMenu{app};
  SaveSwitcher saves{app};
  RunJournal runs{app};
  AccountSheet accountScreen{app};
  NotificationInbox inbox{app};
  InviteSheet invites{app};
  RewardedVideos videos{app};
  RankingsSheet rankings{app};
  ProfileSheet profile{app};
  MedalAnnouncer announcements{app};
  PlayerWallet wallet{app};
  GiftSheet gift{app};
  PaidHints hintPayments{app};
  ShopSheet shop{app};
  RewardReceipts receipts{app};
  DailyQuests quests{app};
  RoomBridge bridge{app};
  RoomPanel lobby{app};
  RankedSheets ranked{app};
  MatchmakingSheet matchmaking{app};
  RaceHud race{app};
  PracticeRace practice{app};
  WeeklyExpedition weekly{app};
  TeamAlbum album{app};
  FeaturedSync featured{app};
  FeaturedMoveQueue featuredMoves{app};
  CupScreen cup{app};
  CupTieBoard cupTie{app};
  StormRoute storm{app};
  StormBoard stormPlay{app};
};

// Both are defaulted here and not in the header, because unique_ptr can delete Controllers only
// where the type is complete.
Features::Features() = default;
Features::~Features() = default;

void Features::CreateControllers(VuskApp& app) {
  // The pointer is set only after make_unique returns, so on first creation it is still null while
  // the controllers' constructors run: they may keep the app reference but must not call these
  // accessors. If a constructor throws, the fields already built are destroyed and the pointer
  // stays as it was.
  controllers = std::make_unique<Controllers>(app);
}

void Features::DestroyControllers() {
  // reset clears the pointer before it deletes the object, so the controllers' destructors must
  // not call the accessors either. A second call does nothing.
  controllers.reset();
}

// clang-format off
ScreenShell& Features::Shell() const { return controllers->shell; }
// The accessors are const, yet return mutable references: the constness of Features stops at the
// unique_ptr and does not reach what it points to.
Navigator& Features::Navigation() const { return controllers->navigation; }
DailyLauncher& Features::Daily() const { return controllers->daily; }
GameScreen& Features::Game() const { return controllers->game; }
// GameScreen asks this one for the number of chips at their goals and has it draw the board.
BoardView& Features::Board() const { return controllers->board; }
BoardPresentation& Features::Presentation() const { return controllers->presentation; }
BoardPlay& Features::Play() const { return controllers->play; }
SoloHints& Features::Hints() const { return controllers->hints; }
SoloVictory& Features::Victory() const { return controllers->victory; }
// GameScreen's countdown refresh takes its label from here and tests it for null.
VictorySheet& Features::WinSheet() const { return controllers->winSheet; }
RingEffects& Features::Rings() const { return controllers->rings; }
GameSounds& Features::Sounds() const { return controllers->sounds; }
HapticFeedback& Features::Haptics() const { return controllers->haptics; }
StoreUpdateCheck& Features::StoreUpdates() const { return controllers->storeUpdates; }
QueltLauncher& Features::Quelt() const { return controllers->quelt; }
HomeScreen& Features::Home() const { return controllers->home; }
ModesMenu& Features::Modes() const { return controllers->modes; }
CollectionSheet& Features::Collections() const { return controllers->collections; }
CampaignSheet& Features::Campaign() const { return controllers->campaign; }
SettingsSheet& Features::SettingsMenu() const { return controllers->settingsMenu; }
SaveSwitcher& Features::Saves() const { return controllers->saves; }
RunJournal& Features::Runs() const { return controllers->runs; }
AccountSheet& Features::AccountScreen() const { return controllers->accountScreen; }
NotificationInbox& Features::Inbox() const { return controllers->inbox; }
InviteSheet& Features::Invites() const { return controllers->invites; }
RewardedVideos& Features::Videos() const { return controllers->videos; }
RankingsSheet& Features::Rankings() const { return controllers->rankings; }
ProfileSheet& Features::Profile() const { return controllers->profile; }
MedalAnnouncer& Features::Announcements() const { return controllers->announcements; }
PlayerWallet& Features::Wallet() const { return controllers->wallet; }
GiftSheet& Features::Gift() const { return controllers->gift; }
PaidHints& Features::HintPayments() const { return controllers->hintPayments; }
ShopSheet& Features::Shop() const { return controllers->shop; }
RewardReceipts& Features::Receipts() const { return controllers->receipts; }
DailyQuests& Features::Quests() const { return controllers->quests; }
// Supplies the room message and the seconds to the next stage that GameScreen shows.
RoomBridge& Features::Bridge() const { return controllers->bridge; }
RoomPanel& Features::Lobby() const { return controllers->lobby; }
RankedSheets& Features::Ranked() const { return controllers->ranked; }
MatchmakingSheet& Features::Matchmaking() const { return controllers->matchmaking; }
RaceHud& Features::Race() const { return controllers->race; }
PracticeRace& Features::Practice() const { return controllers->practice; }
WeeklyExpedition& Features::Weekly() const { return controllers->weekly; }
TeamAlbum& Features::Album() const { return controllers->album; }
FeaturedSync& Features::Featured() const { return controllers->featured; }
FeaturedMoveQueue& Features::FeaturedMoves() const { return controllers->featuredMoves; }
// In a cup, RenderCounters hands over to this one and returns.
CupScreen& Features::Cup() const { return controllers->cup; }
CupTieBoard& Features::CupTie() const { return controllers->cupTie; }
StormRoute& Features::Storm() const { return controllers->storm; }
StormBoard& Features::StormPlay() const { return controllers->stormPlay; }
// clang-format on

}  // namespace Vusk::UI
