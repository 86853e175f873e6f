// The seat that the next start resumes, with its token sealed under a key that the device keeps.
#pragma once

#include <optional>
#include <string>

#include "base/fields.hpp"

namespace Vusk {
class Host;
}

namespace Vusk::Networking {

struct StoredRoomSession {
  std::string code;
  std::string token;
  std::string mode;
  /// Empty for a guest.
  std::string accountId;
  VUSK_FIELDS(code, token, mode, accountId)
};

/// Does nothing in an isolated self-check.
class RoomSessionStore {
 public:
  /// Names both the setting and the key that seals the token.
  static constexpr const char* SessionKey = "vusk-native-room-v1";
  /// The seat of a room left whose stake comes back only once the server has read the leave notice.
  static constexpr const char* LeftSessionKey = "vusk-native-room-left-v1";

  explicit RoomSessionStore(Host& home, const char* setting = SessionKey) : host(home), key(setting) {}

  /// A token that cannot be sealed is not stored at all.
  void Save(StoredRoomSession session);
  /// A setting that is no record is deleted; one with an unusable code or token is only ignored.
  [[nodiscard]] std::optional<StoredRoomSession> Load();
  void Clear();

 private:
  Host& host;
  const char* key;
};

}  // namespace Vusk::Networking
