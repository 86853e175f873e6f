/*
 * Joins the advert SDK, the diagnostics and the video session into one component. Show refuses at
 * once where videos are not supported, and otherwise hands the request to the session, which is
 * given CreateBackend to obtain an advert and ReportError to report exceptions. The frame, pause
 * and destroy events of the host are passed on to that same session.
 */
#include "player/videos/ads/vk_rewarded_client.hpp"

#include <typeinfo>

#include <fmt/format.h>

#include "account/storage/account_file.hpp"
#include "platform/host/host.hpp"
#include "player/videos/ads/vk_backend.hpp"

namespace Vusk::Ads {
namespace {

// Being earned outweighs the message. A timeout is recognised by comparing text, so it must arrive
// as exactly TimedOutMessage.
const char* ClosingStage(bool earned, const std::string& message) {
  if (earned) {
    return "session_closed_earned";
  }
  return message == TimedOutMessage ? "session_load_timeout" : "session_closed_unearned";
}

}  // namespace

// The session is declared last, so it is destroyed first, while the SDK and the diagnostics that
// its backends refer to still exist.
VkRewardedClient::VkRewardedClient(Host& home, std::unique_ptr<AdvertSdk> network, std::string_view gameVersion)
    : Component(home),
      sdk(std::move(network)),
      diagnostics(host.files, host.clock, host.dataFolder, gameVersion),
      session(
          fullscreen, [this] { return host.RealTime(); }, std::bind_front(&VkRewardedClient::CreateBackend, this),
          std::bind_front(&VkRewardedClient::ReportError, this)) {}

bool VkRewardedClient::Supported() const {
  return host.build.development && !Networking::IsIsolated(host);
}

void VkRewardedClient::Show(std::uint32_t slotId, RewardedVideoSession::Earned earned,
                            RewardedVideoSession::Closed closed) {
  // A refusal never calls `earned`; `closed` still gets its one call, so the caller is not left
  // waiting.
  if (!Supported() || !enabled) {
    host.Guard([&] { closed(false, "Видео доступно в Android-версии игры."); });
    return;
  }
  diagnostics.Write("sdk_request", slotId);
  session.Show(slotId, std::move(earned), [this, closed = std::move(closed)](bool paid, const std::string& message) {
    diagnostics.Write(ClosingStage(paid, message));
    closed(paid, message);
  });
}

std::unique_ptr<IRewardedVideoBackend> VkRewardedClient::CreateBackend(std::uint32_t slotId,
                                                                       RewardedVideoCallbacks callbacks) {
  // The SDK is started by the first video instead of at launch. The flag is set after Initialize,
  // so if that throws, the next request tries again.
  if (!sdkInitialized) {
    diagnostics.Write("sdk_init_call");
    sdk->Initialize();
    sdkInitialized = true;
    diagnostics.Write("sdk_init_return");
  }
  return std::make_unique<VkBackend>(*sdk, diagnostics, slotId, std::move(callbacks));
}

void VkRewardedClient::ReportError(const std::exception& error) {
  // The type's name as the compiler encodes it, which is made of characters that a stage may hold.
  diagnostics.Write(fmt::format("managed_{}", typeid(error).name()));
  host.log.Error(fmt::format("Rewarded video: {}", error.what()));
}

}  // namespace Vusk::Ads
