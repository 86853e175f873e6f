// The app store's update service, as much of it as the game needs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Vusk {
class Host;
}

namespace Vusk::UI {

struct StoreUpdateInfo {
  std::int64_t availableVersionCode = 0;
  /// The store's own code; StoreUpdatePolicy knows those that mean an update.
  int availability = 0;
};

class StoreUpdateService {
 public:
  virtual ~StoreUpdateService() = default;

  /// Calls at most one of the two, on the main thread, and neither once the service has been destroyed.
  virtual void RequestUpdateInfo(std::function<void()> failed, std::function<void(StoreUpdateInfo)> succeeded) = 0;
};

/// The service of this installation, or null when it has none. A development build stands one in when
/// VUSK_STORE_VERSION names the version code that the store is to offer.
std::unique_ptr<StoreUpdateService> FindStoreUpdateService(Host& host);

}  // namespace Vusk::UI
