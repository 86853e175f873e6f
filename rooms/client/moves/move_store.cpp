/*
 * Reads and writes the single stored copy of the move buffer. Normal runs keep it as JSON in the
 * settings, where Save is Stage followed by writing the settings out; isolated runs use a file and
 * leave the settings untouched.
 */
#include "rooms/client/moves/move_store.hpp"

#include "account/storage/account_file.hpp"
#include "base/record.hpp"
#include "platform/host/host.hpp"

namespace Vusk::Networking {

std::vector<BufferedAction> MoveStore::Load(const std::string& code) {
  const std::string text = IsIsolated(host) ? ReadIsolated() : host.settings.Get(InputBufferKey);
  const auto stored = FromJson<BufferedActions>(text, OnMismatch::Fail);
  // Unreadable text is deleted from the settings at once. A readable buffer of another room merely
  // yields no actions and stays until the next change replaces it.
  if (!stored) {
    Stage({});
    return {};
  }
  return stored->code == code && ValidActionChain(stored->actions) ? stored->actions : std::vector<BufferedAction>{};
}

bool MoveStore::Save(const BufferedActions& buffer) {
  Stage(buffer);
  return IsIsolated(host) ? SaveIsolated(buffer) : host.settings.Save();
}

void MoveStore::Stage(const BufferedActions& buffer) {
  if (IsIsolated(host)) {
    return;
  }
  if (buffer.actions.empty()) {
    host.settings.Delete(InputBufferKey);
  } else {
    host.settings.Set(InputBufferKey, ToJson(buffer));
  }
}

std::optional<std::string> MoveStore::IsolatedPath() const {
#if VUSK_DEVELOPMENT
  const std::optional<std::string> save = host.Arguments().First("--vusk-save=");
  return save ? std::optional(*save + ".room-input.json") : std::nullopt;
#else
  return std::nullopt;
#endif
}

std::string MoveStore::ReadIsolated() const {
  const std::optional<std::string> path = IsolatedPath();
  try {
    // A missing path, a missing file and a failed read all count as no stored text.
    return path && host.files.Exists(*path) ? host.files.Read(*path) : "";
  } catch (const FileError&) {
    return {};
  }
}

bool MoveStore::SaveIsolated(const BufferedActions& buffer) const {
  const std::optional<std::string> path = IsolatedPath();
  if (!path) {
    // Reported as stored, because MoveBuffer sends nothing until a save succeeds and would
    // otherwise retry forever.
    return true;
  }
  try {
    if (buffer.actions.empty()) {
      host.files.Remove(*path);
    } else {
      WriteDurably(host.files, *path, ToJson(buffer));
    }
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace Vusk::Networking
