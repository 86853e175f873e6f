/*
 * Owns the state that the controllers share and ties them to the host's life cycle. Construction
 * loads the content and the save, creates the controllers and the interface, shows a first level
 * and then initialises the services. After that OnFrame updates the controllers in a fixed order,
 * follows changes of the screen's size and handles the back key. Pausing saves progress, and
 * teardown ends the services before the canvas goes.
 */
#include "app/vusk_app.hpp"

#include "account/account_client.hpp"
#include "app/board/board_presentation.hpp"
#include "app/game/game_screen.hpp"
#include "app/quelt/quelt_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "app/store/store_update_check.hpp"
#include "cups/sync/featured_sync.hpp"
#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"
#include "platform/scene/canvas.hpp"
#include "platform/scene/scene.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/rewards/reward_receipts.hpp"
#include "player/saves/save_switcher.hpp"
#include "player/social/medal_announcer.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/lobby/matchmaking_sheet.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/weekly/weekly_store.hpp"
#include "ui/placement.hpp"

namespace Vusk::UI {
namespace {

constexpr Vec2 ReferenceSize{360, 800};

std::shared_ptr<Font> InterfaceFont(Resources& resources) {
  // The first font that loads wins, with the built-in one as the last resort.
  for (const char* name : {"Fonts/NunitoSans-Regular", "Fonts/NotoSans-Regular"}) {
    if (auto font = resources.LoadFont(name)) {
      return font;
    }
  }
  return resources.BuiltInFont();
}

std::unique_ptr<WeeklyStore> WeeklyStoreOf(const Core::ProgressStore& progress, const Host& host) {
  // The file sits next to the save and takes its name from it: a save at saves/a.json gets
  // saves/a.json.events.json. Each save thus has its own weekly events.
  return std::make_unique<WeeklyStore>(host.files, host.log, progress.SavePath() + ".events.json");
}

}  // namespace

std::future<Core::ContentCatalog> VuskApp::BuildCatalogAside(Resources& resources) {
  // The text is read on the calling thread, because arguments are evaluated before the task
  // starts; the parsing alone runs aside. Dropping the returned future waits for it to finish.
  return std::async(std::launch::async, Core::ContentCatalog::Load,
                    resources.LoadText(Core::ContentCatalog::ResourceName));
}

VuskApp::VuskApp(Host& home)
    : VuskApp(home, Core::ContentCatalog::Load(home.resources.LoadText(Core::ContentCatalog::ResourceName))) {}

// Members are initialised in the order of their declaration, not of this list. LoadGuestSave reads
// the catalogue and the medal policy, and the weekly store reads the save's path, so the class has
// to declare them in that order.
VuskApp::VuskApp(Host& home, Core::ContentCatalog content)
    : Component(home),
      catalog(std::move(content)),
      medalPolicy(Core::MedalPolicy::Load(host.resources.LoadText(Core::MedalPolicy::ResourceName))),
      progress(LoadGuestSave()),
      weeklyStore(WeeklyStoreOf(progress, host)),
      ui(palette, host.resources, [this] { return ReducedMotion(); }),
      sheets(ui),
      toaster(host, ui) {
  host.targetFrameRate = 60;
  CreateControllers(*this);
  roomClient = &host.Add<Networking::RoomClient>(*this);
  accountClient = &host.Add<Networking::AccountClient>();
  CreateInterface();
  // Needs the controllers and the interface from above: loading a level builds the shell, which
  // hangs under safeRoot.
  Navigation().LoadLevel(Navigation().ResumeLevel());

  Saves().InitializeAccountClient();
  Quests().InitializeDailyQuests();
  Inbox().InitializeNotifications();
  StoreUpdates().InitializeStoreUpdates(FindStoreUpdateService(host));
  Videos().InitializeRewardedVideos();
}

VuskApp::~VuskApp() {
  // The controllers refer to the members, which would otherwise go first.
  DestroyControllers();
}

void VuskApp::OnStart() {
  Start(RequestWeekSoon());
}

void VuskApp::OnFrame() {
  Presentation().UpdatePresentation();
  Practice().UpdateRace();
  Quests().UpdateDailyQuests();
  Inbox().UpdateNotifications();
  StoreUpdates().UpdateStoreUpdates();
  Featured().UpdateFeaturedModes();
  Announcements().UpdateTournamentMedalAnnouncements();
  Receipts().RefreshVictoryCoinTarget();

  // The back key that ends a video must not also close what lies beneath it.
  const bool videoWasBusy = Videos().RewardedUiBusy();
  Videos().UpdateRewardedVideos();
  FollowScreenChange();
  // Asked before and after the update, so the key is ignored both when a video ended during this
  // frame and when one is busy now.
  if (host.BackPressed() && !videoWasBusy && !Videos().RewardedUiBusy()) {
    GoBack();
  }
  Game().RefreshRoomCountdowns();
  Saves().TellSaveHealth();
}

void VuskApp::OnPause(bool paused) {
  Featured().SuspendFeaturedPresentation(paused);
  Presentation().UpdateArrivalLayer();
  StoreUpdates().SetStoreUpdatesPaused(paused);
  if (paused) {
    // The system may end a paused app without giving it another chance to save.
    progress.Save();
  }
}

void VuskApp::OnFocus(bool focused) {
  // The flag is turned round, since the presentation is told of being suspended and not of having
  // focus.
  Featured().SuspendFeaturedPresentation(!focused);
  Quelt().OnFocus(focused);
}

void VuskApp::OnDestroy() {
  // The services end in the reverse of the order in which the constructor initialised them.
  Videos().DestroyRewardedVideos();
  StoreUpdates().DestroyStoreUpdates();
  Inbox().DestroyNotifications();
  Quests().DestroyDailyQuests();
  canvas->GetNode().Destroy();
}

Core::ProgressStore VuskApp::LoadSave(const std::string& path) const {
  return Core::ProgressStore::Load(catalog, medalPolicy, Core::SaveFile(host.files, host.log, path));
}

Core::ProgressStore VuskApp::LoadGuestSave() const {
  return LoadSave(Core::SaveFile::DefaultPath(host.dataFolder, host.Arguments().All()));
}

void VuskApp::UseSave(Core::ProgressStore store) {
  // Comes before the assignment, which would replace the old save's file and what it knows of
  // damage.
  Saves().KeepSaveDamage(progress.File());
  progress = std::move(store);
  // Made after the switch, because the path of the weekly file is derived from the new save.
  weeklyStore = WeeklyStoreOf(progress, host);
}

void VuskApp::ApplyPalette() {
  palette = Palette(progress.Data().skin);
}

void VuskApp::DropRoom() {
  // Announced while the room is still held, so whoever handles it can still read the room.
  LeaveRoomRequested();
  room.reset();
  // A flag left set would keep DailyLauncher from sending its cloud request.
  networkBusy = false;
}

void VuskApp::CreateInterface() {
  Scene& scene = host.GetScene();
  scene.defaultFont = InterfaceFont(host.resources);
  canvas = scene.Root()->AddChild("VuskCanvas")->Add<Canvas>(ReferenceSize);
  host.display.marginColor = palette.paper;
  Stretch(ui.Graphic(canvas, "Paper", VuskShape::Rounded, palette.paper)->SetRadius(0));
  safeRoot = ui.Rect(canvas, "SafeArea");
  sheets.safeRoot = safeRoot;
  toaster.safeRoot = safeRoot;
  sheets.onClosing = [this] { Matchmaking().CloseMatchmakingIfSearching(); };
  UpdateSafeArea();
}

void VuskApp::UpdateSafeArea() {
  const ScreenMetrics& screen = host.GetScene().Screen();
  // Remembered so that FollowScreenChange can tell when either has changed.
  oldSafe = screen.safeArea;
  oldScreen = screen.size;
  // Turns pixels into fractions of the screen: at a height of 2400, a safe area from 90 to 2340
  // gives anchors 0.0375 and 0.975. The lower bound of 1 avoids a division by zero while the
  // screen has no size.
  const Vec2 perPixel{1 / std::max(1.0F, screen.size.x), 1 / std::max(1.0F, screen.size.y)};
  safeRoot->SetAnchors(screen.safeArea.Min() * perPixel, screen.safeArea.Max() * perPixel).SetOffsets({}, {});
  canvas->SetMatch(screen.size.x > screen.size.y ? Axis::Vertical : Axis::Horizontal);
  host.GetScene().UpdateLayout();
}

void VuskApp::FollowScreenChange() {
  const ScreenMetrics& screen = host.GetScene().Screen();
  if (screen.safeArea != oldSafe || screen.size != oldScreen) {
    UpdateSafeArea();
    // The shell's width was fixed from the old safe area when it was built, so it is rebuilt after
    // UpdateSafeArea has laid out the new one.
    Shell().BuildShell();
    sheets.FitOverlay();
  }
}

void VuskApp::GoBack() {
  // One press undoes one layer: an open sheet goes first, then the game screen. On the bare home
  // screen the key does nothing.
  if (sheets.IsOpen()) {
    sheets.DismissOverlay();
  } else if (gameVisible) {
    Navigation().ShowHome();
  }
}

Routine VuskApp::RequestWeekSoon() {
  co_await NextFrame();  // By then the room client has started and subscribed.
  WeeklyEventRequested();
}

}  // namespace Vusk::UI
