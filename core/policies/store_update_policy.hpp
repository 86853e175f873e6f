// Where the game is in the app store, and when an update from there is offered.
#pragma once

#include <cstdint>

namespace Vusk::Core {

class StoreUpdatePolicy {
 public:
  static constexpr const char* PackageName = "ru.dalvoren.vusk";
  /// The store's scheme and hosts are placeholders until a build is published in one.
  static constexpr const char* StoreUrl = "https://store.example/catalog/app/ru.dalvoren.vusk";
  static constexpr const char* StoreDeepLink = "store://apps.store.example/app/ru.dalvoren.vusk";

  /// The two availabilities with which the store's update service has something to install.
  static constexpr int UpdateAvailable = 2;
  static constexpr int UpdateInProgress = 3;

  /// An installed version code of 0 is unknown, and nothing is newer than that.
  [[nodiscard]] static constexpr bool HasNewerVersion(std::int64_t installed, std::int64_t available,
                                                      int availability) {
    return installed > 0 && installed < available &&
           (availability == UpdateAvailable || availability == UpdateInProgress);
  }

  /// The offer never interrupts anything, and never repeats a version that the player dismissed.
  [[nodiscard]] static constexpr bool CanPrompt(bool paused, bool gameVisible, bool overlayOpen, bool busy,
                                                bool liveRoom, std::int64_t available, std::int64_t dismissed) {
    return available > 0 && available != dismissed && !(paused || gameVisible || overlayOpen || busy || liveRoom);
  }
};

}  // namespace Vusk::Core
