// Asks the app store for a newer build, every few hours and on demand, and offers it when nothing else is going on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/controller.hpp"
#include "app/store/store_update_service.hpp"

namespace Vusk::UI {

class StoreUpdateCheck : public Controller {
 public:
  /// Seconds between automatic checks.
  static constexpr double StoreUpdateCheckInterval = 21600;

  using Controller::Controller;

  /// Without a service the check is unsupported.
  void InitializeStoreUpdates(std::unique_ptr<StoreUpdateService> updateService);
  void UpdateStoreUpdates();
  /// Time spent paused does not count against a request's time-out.
  void SetStoreUpdatesPaused(bool paused);
  /// No reply has any effect afterwards.
  void DestroyStoreUpdates();

  void CheckStoreUpdates(bool manual);
  /// Appends the button of a manual check, and its live status line, to the settings sheet.
  void BuildStoreUpdateSettings(const Ref<Node>& content);

 private:
  [[nodiscard]] bool Supported() const;
  [[nodiscard]] bool RoomIsLive() const;
  /// Whether the home screen is shown with nothing under way, a sheet apart.
  [[nodiscard]] bool HomeIsQuiet() const;

  void SendRequest();
  void ReceiveStoreUpdateInfo(const StoreUpdateInfo& info);
  void CompleteStoreUpdateFailure();
  void SetStoreUpdateStatus(std::string status);
  void OpenStoreUpdateOffer();
  void OpenStoreAppPage();

  std::unique_ptr<StoreUpdateService> service;
  bool storeUpdateChecking = false;
  bool storeUpdateManual = false;
  /// Numbers the requests; the reply to any but the latest is ignored.
  int storeUpdateEpoch = 0;
  double storeUpdateCheckDeadline = 0;
  double nextStoreUpdateCheck = 0;
  bool storeUpdatesPaused = false;
  double storeUpdatePausedAt = 0;
  /// The version code of a newer build; 0 when there is none.
  std::int64_t storeUpdateAvailableCode = 0;
  std::int64_t storeUpdateDismissedCode = 0;
  std::string storeUpdateStatus = "Проверка доступна через RuStore.";
  Ref<TextLabel> storeUpdateSettingsStatus;
};

}  // namespace Vusk::UI
