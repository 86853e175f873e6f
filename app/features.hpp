// The application's controllers, by name. Callers include only the headers of those that they use.
#pragma once

#include <memory>

namespace Vusk::UI {

// A forward declaration is enough, since this header only passes a reference to it.
class VuskApp;

// Meant as a base class: the protected constructor and destructor keep outside code from creating
// one on its own or deleting it through a Features pointer. The derived class has to call
// CreateControllers before an accessor is used, and the references are good until
// DestroyControllers.
class Features {
 public:
  // The shell, the board and solo play.
  [[nodiscard]] class ScreenShell& Shell() const;
  // The class keyword in each return type also declares that class in Vusk::UI, which is why no
  // forward declarations are needed; a controller from another namespace would have to be declared
  // separately.
  [[nodiscard]] class Navigator& Navigation() const;
  [[nodiscard]] class DailyLauncher& Daily() const;
  [[nodiscard]] class GameScreen& Game() const;
  [[nodiscard]] class BoardView& Board() const;
  [[nodiscard]] class BoardPresentation& Presentation() const;
  [[nodiscard]] class BoardPlay& Play() const;
  [[nodiscard]] class SoloHints& Hints() const;
  [[nodiscard]] class SoloVictory& Victory() const;
  [[nodiscard]] class VictorySheet& WinSheet() const;
  [[nodiscard]] class RingEffects& Rings() const;
  [[nodiscard]] class GameSounds& Sounds() const;
  [[nodiscard]] class HapticFeedback& Haptics() const;
  [[nodiscard]] class StoreUpdateCheck& StoreUpdates() const;
  [[nodiscard]] class QueltLauncher& Quelt() const;

  // The home screen and its menus.
  [[nodiscard]] class HomeScreen& Home() const;
  [[nodiscard]] class ModesMenu& Modes() const;
  [[nodiscard]] class CollectionSheet& Collections() const;
  [[nodiscard]] class CampaignSheet& Campaign() const;
  [[nodiscard]] class SettingsSheet& SettingsMenu() const;

  // The player's account, wallet and social screens.
  [[nodiscard]] class SaveSwitcher& Saves() const;
  [[nodiscard]] class RunJournal& Runs() const;
  [[nodiscard]] class AccountSheet& AccountScreen() const;
  [[nodiscard]] class NotificationInbox& Inbox() const;
  [[nodiscard]] class InviteSheet& Invites() const;
  [[nodiscard]] class RewardedVideos& Videos() const;
  [[nodiscard]] class RankingsSheet& Rankings() const;
  [[nodiscard]] class ProfileSheet& Profile() const;
  [[nodiscard]] class MedalAnnouncer& Announcements() const;
  [[nodiscard]] class PlayerWallet& Wallet() const;
  [[nodiscard]] class GiftSheet& Gift() const;
  [[nodiscard]] class PaidHints& HintPayments() const;
  [[nodiscard]] class ShopSheet& Shop() const;
  [[nodiscard]] class RewardReceipts& Receipts() const;
  [[nodiscard]] class DailyQuests& Quests() const;

  // Rooms, races and the weekly expedition.
  [[nodiscard]] class RoomBridge& Bridge() const;
  [[nodiscard]] class RoomPanel& Lobby() const;
  [[nodiscard]] class RankedSheets& Ranked() const;
  [[nodiscard]] class MatchmakingSheet& Matchmaking() const;
  [[nodiscard]] class RaceHud& Race() const;
  [[nodiscard]] class PracticeRace& Practice() const;
  [[nodiscard]] class WeeklyExpedition& Weekly() const;
  [[nodiscard]] class TeamAlbum& Album() const;

  // Cups and the storm.
  [[nodiscard]] class FeaturedSync& Featured() const;
  [[nodiscard]] class FeaturedMoveQueue& FeaturedMoves() const;
  [[nodiscard]] class CupScreen& Cup() const;
  [[nodiscard]] class CupTieBoard& CupTie() const;
  [[nodiscard]] class StormRoute& Storm() const;
  [[nodiscard]] class StormBoard& StormPlay() const;

 protected:
  Features();
  // Not virtual; defined in the source file, where Controllers is complete.
  ~Features();

  // Builds every controller with this app, which has to outlive them, as Controllers stores a
  // reference.
  void CreateControllers(VuskApp& app);
  // Lets a derived class end the controllers while its own members still exist; left to this
  // base's destructor, they would go only after those members.
  void DestroyControllers();

 private:
  struct Controllers;
  // Null before CreateControllers and after DestroyControllers.
  std::unique_ptr<Controllers> controllers;
};

}  // namespace Vusk::UI
