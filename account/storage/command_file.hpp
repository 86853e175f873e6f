// A write-ahead command: on disk before it is sent, and until the server has answered it for good.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "account/storage/owned_file.hpp"

namespace Vusk::Networking {

/// Holds at most one Command, a record with an `owner`. What is pending here changes only when the file has.
template <class Command>
class CommandFile {
 public:
  CommandFile(const Host& host, OwnedFileKind kind) : file(host, kind) {}

  explicit operator bool() const { return pending.has_value(); }
  /// Only while a command is pending. A change made through these reaches the file with the next Rewrite.
  Command* operator->() { return &pending.value(); }
  const Command* operator->() const { return &pending.value(); }
  const Command& operator*() const { return pending.value(); }

  /// Takes up the owner's command. One that fails the check is ignored and left on disk.
  template <class Check>
  void Restore(const std::string& owner, Check valid) {
    pending = file.template Read<Command>(owner, valid);
  }
  [[nodiscard]] bool MetUnreadable() const { return file.MetUnreadable(); }

  /// Makes the command the pending one, unless it cannot be written.
  [[nodiscard]] bool Put(Command command) {
    if (!file.Write(command)) {
      return false;
    }
    pending = std::move(command);
    return true;
  }

  [[nodiscard]] bool Rewrite() { return pending && file.Write(*pending); }

  /// Ends the command, unless its file cannot be removed.
  bool Close() {
    if (pending && !file.Remove(pending->owner)) {
      return false;
    }
    Forget();
    return true;
  }

  /// The file stays for its owner's next session.
  void Forget() { pending.reset(); }

 private:
  OwnedFile file;
  std::optional<Command> pending;
};

}  // namespace Vusk::Networking
