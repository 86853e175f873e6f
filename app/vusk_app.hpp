// The application: its lifecycle, the order of its frame, and the state that all of its features share.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/wire/room_snapshot.hpp"
#include "account/wire/weekly_event.hpp"
#include "app/controller.hpp"
#include "app/features.hpp"
#include "app/play/hint_cache.hpp"
#include "app/play_mode.hpp"
#include "base/event.hpp"
#include "core/progress/progress_store.hpp"
#include "platform/host/component.hpp"
#include "platform/scene/geometry.hpp"
#include "ui/factory.hpp"
#include "ui/sheets/sheets.hpp"
#include "ui/sheets/toaster.hpp"

namespace Vusk {
class Canvas;
class Resources;
}  // namespace Vusk

namespace Vusk::Networking {
class AccountClient;
class RoomClient;
}  // namespace Vusk::Networking

namespace Vusk::UI {

class WeeklyStore;

class VuskApp final : public Component, public Features {
 public:
  /// Adds the account client and the room client to the host, and opens on the home screen.
  explicit VuskApp(Host& home);
  /// The same, with the content catalogue built beforehand.
  VuskApp(Host& home, Core::ContentCatalog content);
  /// Reads the packaged content catalogue here and builds it on a thread of its own, for the constructor above.
  [[nodiscard]] static std::future<Core::ContentCatalog> BuildCatalogAside(Resources& resources);
  ~VuskApp() override;

  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  [[nodiscard]] Networking::AccountClient& Account() const { return *accountClient; }
  [[nodiscard]] Networking::RoomClient& Rooms() const { return *roomClient; }

  // The save in use.
  /// Reads a save as it is on disk now.
  [[nodiscard]] Core::ProgressStore LoadSave(const std::string& path) const;
  [[nodiscard]] Core::ProgressStore LoadGuestSave() const;
  /// Puts the store in use, together with the weekly results that belong to it. Saves nothing.
  void UseSave(Core::ProgressStore store);
  /// Takes the chip colours from the saved skin.
  void ApplyPalette();
  [[nodiscard]] bool ReducedMotion() const { return progress.Data().reducedMotion; }
  [[nodiscard]] std::string PlayerDisplayName() const;

  // Who is playing, and when.
  [[nodiscard]] bool HasAccount() const;
  /// The one switch between the cloud path and the local path of a guest or of local practice.
  [[nodiscard]] bool CloudPlay() const { return HasAccount() && !localPractice; }
  /// The device's clock, in Unix milliseconds.
  [[nodiscard]] std::int64_t UtcMillis() const;
  /// The same on the server's clock, by which every countdown runs.
  [[nodiscard]] std::int64_t ServerNow() const { return UtcMillis() + serverOffset; }
  /// The game's day on the server's clock.
  [[nodiscard]] std::string MoscowDate() const { return Core::ProgressStore::MoscowDate(ServerNow()); }

  // What is being played.
  [[nodiscard]] bool IsSolo() const { return mode == PlayMode::Solo; }
  [[nodiscard]] bool IsCup() const { return mode == PlayMode::Cup; }
  [[nodiscard]] bool IsStorm() const { return mode == PlayMode::Storm; }
  [[nodiscard]] bool IsPracticeRace() const;
  /// Against the bot or in a room.
  [[nodiscard]] bool IsRace() const;
  /// Whether the mode is a room's and there is a room. The mode comes first while the lobby is open.
  [[nodiscard]] bool InRoom() const { return room && (mode == PlayMode::Duel || mode == PlayMode::Coop); }
  /// Whether the duel board takes taps at once and predicts them.
  [[nodiscard]] bool ResponsiveRoomInput() const;
  [[nodiscard]] bool BoardBusy() const;
  /// Whether a tap may change the board now.
  [[nodiscard]] bool CanPlay() const;
  /// Names the task on the board: "campaign:7", "daily:2026-03-01", "weekly:2026-03-02:4".
  [[nodiscard]] std::string TaskKey() const;

  // What the self-checks and the account client read of the screen.
  /// 0 when no level was ever loaded; daily boards have ids of 10000 and above.
  [[nodiscard]] int CurrentLevelId() const { return level.id; }
  [[nodiscard]] int CurrentMoves() const { return moves; }
  [[nodiscard]] PlayMode CurrentMode() const { return mode; }
  /// "game" while the game screen is shown, else "home".
  [[nodiscard]] std::string_view CurrentScreen() const { return gameVisible ? "game" : "home"; }
  /// Empty outside rooms.
  [[nodiscard]] std::string CurrentRoomCode() const { return room ? room->code : std::string(); }

  /// Has the room client leave its room, and forgets the snapshot and any wait for a reply.
  void DropRoom();

  const Core::ContentCatalog catalog;
  const Core::MedalPolicy medalPolicy;
  Core::ProgressStore progress;
  std::unique_ptr<WeeklyStore> weeklyStore;
  /// The guest's save is in use although an account is signed in.
  bool localPractice = false;

  Palette palette;
  const Factory ui;
  Sheets sheets;
  Toaster toaster;
  Ref<Canvas> canvas;
  /// The parent of the screen, the open sheet and the toast.
  Ref<Node> safeRoot;
  /// The root of the visible screen, replaced by every ScreenShell::BuildShell.
  Ref<Node> shell;

  PlayMode mode = PlayMode::Solo;
  /// False on the home screen.
  bool gameVisible = false;
  /// Grows whenever the board or screen goes away. Delayed work notes it, and drops its result when it has moved on.
  int run = 0;

  /// The board being played, or the one loaded last.
  Core::Level level;
  Core::BoardState state;
  /// The positions before each move of a solo board, oldest first.
  std::vector<Core::BoardState> history;
  int moves = 0;
  bool won = false;
  int hintChip = NoChip;
  bool usedHint = false;
  HintCache hintCache;
  /// The board has been played without an undo.
  bool dailyQuestAttemptPure = true;
  /// Empty unless the board is a daily challenge.
  std::string dailyDate;
  /// Empty unless the board is a weekly level played alone.
  std::string activeWeek;
  std::optional<Networking::WeeklyEvent> activeWeekly;

  bool animating = false;
  /// A hint is being searched for or asked for.
  bool solving = false;
  /// A request that decides the board is under way.
  bool networkBusy = false;

  /// The room that is held, also while the home screen is shown.
  std::optional<Networking::RoomSnapshot> room;
  /// The server's clock less the device's, in milliseconds.
  std::int64_t serverOffset = 0;

  // What the screens ask of the room client.
  /// The room's mode and the player's name.
  Event<const std::string&, const std::string&> CreateRoomRequested;
  /// The code as typed and the player's name.
  Event<const std::string&, const std::string&> JoinRoomRequested;
  /// The action's type, its chip and the revision that it is based on.
  Event<const std::string&, int, int> RoomActionRequested;
  Event<> LeaveRoomRequested;
  Event<> WeeklyEventRequested;
  /// The player's name.
  Event<const std::string&> WeeklyRoomRequested;

 private:
  void CreateInterface();
  void UpdateSafeArea();
  void FollowScreenChange();
  void GoBack();
  Routine RequestWeekSoon();
  [[nodiscard]] bool CanPlayInRoom() const;

  Networking::AccountClient* accountClient = nullptr;
  Networking::RoomClient* roomClient = nullptr;
  /// The safe area and the screen's size at the last fit.
  Rect oldSafe;
  Vec2 oldScreen;
};

}  // namespace Vusk::UI
