// Who is signed in, and what every feature does when a session begins and ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/api/response.hpp"
#include "account/wire/account.hpp"
#include "account/wire/player_profile.hpp"

namespace Vusk::Networking {

struct Cloud;

class AccountSession {
 public:
  static constexpr const char* SignedOutStatus = "Практика на устройстве";
  static constexpr const char* ExpiredStatus = "Сессия истекла. Войди снова.";

  explicit AccountSession(Cloud& features) : cloud(features) {}

  [[nodiscard]] bool SignedIn() const { return current.has_value(); }
  /// Signed in, and the server has accepted the token since the game started.
  [[nodiscard]] bool Ready() const { return ready; }
  [[nodiscard]] const AccountIdentity* Account() const { return current ? &*current->account : nullptr; }
  [[nodiscard]] std::string Id() const { return current ? current->account->id : ""; }
  [[nodiscard]] bool Is(std::string_view accountId) const { return current && current->account->id == accountId; }
  [[nodiscard]] std::string Bearer() const { return current ? current->token : ""; }
  [[nodiscard]] const PlayerAppearance* Appearance() const;

  [[nodiscard]] int Epoch() const { return epoch; }
  /// Expires every SessionGuard.
  void AdvanceEpoch() { ++epoch; }

  /// Continues the stored session, if there is one, from the cached profile.
  void Restore();
  /// Begins the session that the server has just opened.
  void Begin(const AccountEnvelope& envelope);
  /// Takes the server's word that the session holds, and who it belongs to now.
  void Confirm(const AccountEnvelope& envelope);
  void SetAppearance(PlayerAppearance appearance);
  /// Stores the session for the next launch.
  [[nodiscard]] bool Seal() const;

  /// Ends the session on this device. The account's files stay.
  void ClearSession(std::string status);
  /// Ends the session when the reply says that the server no longer accepts it; true when it did.
  bool EndIfUnauthorized(const Response& response, const char* status = ExpiredStatus);

 private:
  void ActivateProfile(const AccountEnvelope& envelope, std::optional<PlayerProfileEnvelope> cachedResults);

  Cloud& cloud;
  /// Always has an account. The progression and the wallet are kept by their own features.
  std::optional<AccountEnvelope> current;
  bool ready = false;
  int epoch = 0;
};

}  // namespace Vusk::Networking
