/*
 * Keeps one seat as JSON in the host's settings, sealing the token before it is written and
 * unsealing it after it is read. Each write or deletion is followed by a save of the settings.
 */
#include "rooms/client/session/room_session_store.hpp"

#include "account/storage/account_file.hpp"
#include "account/wire/room_rules.hpp"
#include "platform/host/host.hpp"
#include "rooms/client/room_protocol.hpp"

namespace Vusk::Networking {

void RoomSessionStore::Save(StoredRoomSession session) {
  if (IsIsolated(host)) {
    return;
  }
  const std::optional<std::string> sealed = host.keyStore.Seal(key, session.token);
  if (!sealed) {
    host.log.Warning("VUSK room session could not be sealed.");
    // An earlier seat may still be stored under this key and must not be resumed in place of the
    // new one.
    Clear();
    return;
  }
  session.token = *sealed;
  host.settings.Set(key, ToJson(session));
  host.settings.Save();
}

std::optional<StoredRoomSession> RoomSessionStore::Load() {
  const std::string text = IsIsolated(host) ? "" : host.settings.Get(key);
  if (text.empty()) {
    return std::nullopt;
  }
  std::optional<StoredRoomSession> session = FromJson<StoredRoomSession>(text);
  if (!session) {
    Clear();
    return std::nullopt;
  }
  // A token that cannot be unsealed becomes empty and fails the length check below, so no session
  // is returned.
  session->token = host.keyStore.Unseal(key, session->token).value_or("");
  return ValidCode(session->code) && session->token.size() == RoomTokenLength ? session : std::nullopt;
}

void RoomSessionStore::Clear() {
  if (!IsIsolated(host)) {
    host.settings.Delete(key);
    host.settings.Save();
  }
}

}  // namespace Vusk::Networking
