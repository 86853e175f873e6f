/*
 * Wraps one advert of the SDK so that Load, Show, Dismiss and the advert's events pass through
 * Trace, which writes a diagnostics stage and tells whether the backend is still live. Commands go
 * down to the advert, and events come back to the listener through the callbacks that Events
 * builds. Once the disposed flag is set, both directions stop.
 */
#include "player/videos/ads/vk_backend.hpp"

#include <utility>

#include "base/text.hpp"
#include "player/videos/ads/rewarded_diagnostics.hpp"

namespace Vusk::Ads {
namespace {

/// Begins the failures of the glue between the game and the network. Only those are known to hold nothing personal.
constexpr std::string_view BridgePrefix = "bridge:";

}  // namespace

VkBackend::VkBackend(AdvertSdk& sdk, RewardedDiagnostics& log, std::uint32_t slotId, RewardedVideoCallbacks listener)
    : diagnostics(log), callbacks(std::move(listener)) {
  Trace("ad_create_call", slotId);
  ad = sdk.CreateRewardedAd(slotId, Events());
  Trace("ad_create_return");
}

void VkBackend::Load() {
  if (Trace("ad_load_schedule")) {
    ad->Load();
    diagnostics.Write("ad_load_scheduled");
  }
}

void VkBackend::Show() {
  if (Trace("ad_show_schedule")) {
    ad->Show();
  }
}

void VkBackend::Dismiss() {
  if (Trace("ad_dismiss_schedule")) {
    ad->Dismiss();
  }
}

void VkBackend::Dispose() {
  // The flag goes up before the advert is disposed, so an event raised during that call is already
  // dropped, and a second Dispose does nothing. The last stage is written directly because Trace
  // would now refuse it.
  if (!std::exchange(disposed, true)) {
    ad->Dispose();
    diagnostics.Write("ad_disposed");
  }
}

RewardedAdEvents VkBackend::Events() {
  // Each relay holds a bare pointer to this backend, so the backend must outlive the last event of
  // its advert.
  const auto relay = [this](const char* stage, const std::function<void()>& callback) {
    return [this, stage, callback] {
      if (Trace(stage)) {
        callback();
      }
    };
  };
  return {.loaded = relay("sdk_loaded", callbacks.Loaded),
          .loadFailed = std::bind_front(&VkBackend::OnLoadFailed, this),
          .displayed = relay("sdk_displayed", callbacks.Displayed),
          .rewarded = relay("sdk_rewarded", callbacks.Rewarded),
          .dismissed = relay("sdk_dismissed", callbacks.Dismissed),
          .failedToShow = relay("sdk_show_failed", callbacks.FailedToShow),
          .loadTrace = [this](const std::string& step) { Trace(step); }};
}

void VkBackend::OnLoadFailed(int code, const std::string& message) {
  if (!Trace("sdk_load_failed", code)) {
    return;
  }
  // Only bridge messages reach the diagnostics, as one word: "bridge:no activity" becomes
  // "bridge_no_activity". The listener gets the message unchanged either way.
  if (message.starts_with(BridgePrefix)) {
    Trace(ReplaceAll(ReplaceAll(message, " ", "_"), ":", "_"));
  }
  callbacks.LoadFailed(message);
}

bool VkBackend::Trace(std::string_view stage, std::int64_t value) {
  if (!disposed) {
    diagnostics.Write(stage, value);
  }
  return !disposed;
}

}  // namespace Vusk::Ads
