// Chooses the save in use (guest, cloud or local practice) and merges verified progress into it.
#pragma once

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/controller.hpp"
#include "base/event.hpp"
#include "core/progress/save_file.hpp"

namespace Vusk::Core {
struct ExpeditionGroup;
struct Level;
}  // namespace Vusk::Core

namespace Vusk::Networking {
struct AccountIdentity;
struct AccountProgression;
}  // namespace Vusk::Networking

namespace Vusk::UI {

/// Why the save cannot be written, as the player is told: "на устройстве не осталось места".
[[nodiscard]] std::string WhySaveFails(std::error_code reason);
/// The victory sheet's line for a result that could not be written.
[[nodiscard]] std::string UnsavedVictoryNotice(std::error_code reason);

/// The cloud path plays on the account's ".practice.json". A guest and local practice both play on the guest's save.
class SaveSwitcher : public Controller {
 public:
  using Controller::Controller;

  /// Subscribes to the account client and initialises it.
  void InitializeAccountClient();
  void SwitchGuestPractice();
  void SwitchCloudPractice();
  /// The number of verified campaign levels that opens the group.
  [[nodiscard]] int ExpeditionRequirement(const Core::ExpeditionGroup& group) const;
  [[nodiscard]] bool ExpeditionAvailable(const Core::ExpeditionGroup& group) const;
  /// Tells the player, each frame after the screens have changed, when the save in use was found damaged, when it can
  /// no longer be written, and when it can be again.
  void TellSaveHealth();
  /// Keeps what the file found damaged when it was read, so that the player hears of it even when another save is put
  /// in use before the frame ends (a session restored at the start replaces the guest's save at once).
  void KeepSaveDamage(Core::SaveFile& file);

  /// The registration form's choice to move the guest's solutions into the new account.
  bool importOnRegister = true;
  /// The form submitted last was a registration; the next sign-in consumes this.
  bool registeredWithGuest = false;

 private:
  friend class QA::Inspector;

  enum class Theme { Carry, Default };

  void OnAccountSignedIn(const Networking::AccountIdentity& identity,
                         const Networking::AccountProgression& progression);
  void OnAccountSignedOut();
  void OnCloudVerified(const Networking::AccountProgression& progression);
  void FollowUpRegistration();
  /// Gives up a solo board in play as leaving it does, while the save it was played on is still in use.
  void GiveUpBoard();

  /// A save that starts afresh takes over the settings of the one being left.
  void UseAccountSave(const Networking::AccountIdentity& identity, Theme theme);
  void MergeAcknowledged(const Networking::AccountProgression& progression);
  void ShowHomeWith(const Core::Level& level);
  /// Each damaged save with its path.
  void ShowSaveDamage(const std::vector<std::pair<std::string, Core::SaveDamage>>& damaged);

  std::vector<Subscription> subscriptions;
  /// The player has been told that the save is not being written, and not yet that it is again.
  bool toldSaveFailing = false;
  /// Saves found damaged that the player has not been told of yet, with their paths.
  std::vector<std::pair<std::string, Core::SaveDamage>> untoldDamage;
};

}  // namespace Vusk::UI
