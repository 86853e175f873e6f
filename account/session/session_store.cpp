#include "account/session/session_store.hpp"

#include "base/record.hpp"

namespace Vusk::Networking {

std::string AccountSessionStore::PathName() const {
  return JoinPath(services.dataFolder, "vusk-account-session-v1.secure");
}

bool AccountSessionStore::Save(const AccountEnvelope& session) const {
  const std::string clear = ToJson(AccountEnvelope{session.token, session.expiresAt, session.account});
  const std::optional<std::string> sealed = services.keyStore.Seal(Alias, clear);
  try {
    if (sealed && services.keyStore.Unseal(Alias, *sealed) == clear) {
      WriteDurably(services.files, PathName(), *sealed);
      return true;
    }
  } catch (const FileError&) {
    // A session that could not be written is dropped like one the key store refused.
    Clear();
    return false;
  }
  Clear();
  return false;
}

std::optional<AccountEnvelope> AccountSessionStore::Load() const {
  if (!services.files.Exists(PathName())) {
    return std::nullopt;
  }
  try {
    const std::optional<std::string> clear = services.keyStore.Unseal(Alias, services.files.Read(PathName()));
    return clear ? FromJson<AccountEnvelope>(*clear) : std::nullopt;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void AccountSessionStore::Clear() const {
  try {
    services.files.Remove(PathName());
  } catch (const FileError&) {  // NOLINT(bugprone-empty-catch): deliberate, see below.
    // Signing out cannot fail; the token that stays behind is revoked on the server.
  }
}

}  // namespace Vusk::Networking
