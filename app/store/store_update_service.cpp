#include "app/store/store_update_service.hpp"

#include "base/text.hpp"
#include "core/policies/store_update_policy.hpp"
#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"

namespace Vusk::UI {
namespace {

/// Answers a frame later. A version that is no number makes every request fail.
class DevelopmentStore final : public StoreUpdateService {
 public:
  DevelopmentStore(Host& host, std::string_view version) : versionCode(ParseInteger(version)), routines(host) {}

  void RequestUpdateInfo(std::function<void()> failed, std::function<void(StoreUpdateInfo)> succeeded) override {
    routines.Start(Answer(std::move(failed), std::move(succeeded)));
  }

 private:
  // The callbacks are taken by value, so the coroutine's frame owns them while it waits for the
  // next frame; references would dangle by then.
  Routine Answer(std::function<void()> failed, std::function<void(StoreUpdateInfo)> succeeded) const {
    co_await NextFrame();
    if (versionCode) {
      succeeded({.availableVersionCode = *versionCode, .availability = Core::StoreUpdatePolicy::UpdateAvailable});
    } else {
      failed();
    }
  }

  std::optional<std::int64_t> versionCode;
  // Declared last and so destroyed first, while versionCode, which Answer reads through its
  // object, still exists.
  RoutineGroup routines;
};

}  // namespace

std::unique_ptr<StoreUpdateService> FindStoreUpdateService(Host& host) {
  const auto version = host.build.development ? host.device.Environment("VUSK_STORE_VERSION") : std::nullopt;
  return version ? std::make_unique<DevelopmentStore>(host, *version) : nullptr;
}

}  // namespace Vusk::UI
