/*
 * Sends the chosen colour and, once the server answers with a complete appearance, updates the
 * session and the wallet from that reply. Send queues behind other requests, and its verdict
 * reaches the caller's completion.
 */
#include "account/wallet/appearance_sync.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/wire/wallet.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* AccountChanged = "Аккаунт изменился.";

bool Complete(const std::optional<PlayerAppearance>& appearance) {
  return appearance && !appearance->shape.empty() && !appearance->style.empty() && !appearance->colorHex.empty();
}

}  // namespace

void AppearanceSync::SynchronizeAppearance(const std::string& color, Completion complete) {
  if (!cloud.session.SignedIn()) {
    return Tell(complete, false, AccountChanged);
  }
  cloud.Start(Deliver(Send(color), std::move(complete)));
}

Answering<bool> AppearanceSync::Send(std::string color) {
  const SessionGuard guard(cloud);
  // Testing its own flag as well makes overlapping calls run one after another.
  if (!co_await guard.When([this] { return !busy && !cloud.Busy() && !cloud.featured.Busy() && !cloud.workerBusy; })) {
    co_return Verdict{false, AccountChanged};
  }
  // Raised only after the wait, which would otherwise wait on its own flag.
  const auto hold = busy.Raise();
  const auto response = co_await guard.Post("/api/account/appearance", AppearanceRequest{color});
  if (!response) {
    co_return Verdict{false, AccountChanged};
  }
  const auto reply = Parse<AppearanceEnvelope>(*response);
  if (!reply || !Complete(reply->appearance)) {
    co_return Verdict{false, response->Explain("Не удалось подтвердить образ.")};
  }
  cloud.session.SetAppearance(*reply->appearance);
  // A missing or invalid economy is ignored there and does not fail the appearance change.
  cloud.wallet.ReceiveRoomEconomy(cloud.session.Id(), reply->economy);
  co_return Verdict{true};
}

}  // namespace Vusk::Networking
