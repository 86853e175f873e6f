// The requests of cups and the storm: one on the wire at a time, each command written ahead.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/featured/featured_command.hpp"
#include "account/flow/busy_flag.hpp"
#include "account/storage/command_file.hpp"
#include "platform/host/routine.hpp"

namespace Vusk::Networking {

struct Cloud;

/// Whether the path belongs to cups or the storm.
bool FeaturedPath(std::string_view path);

class FeaturedRequests {
 public:
  explicit FeaturedRequests(Cloud& features);

  [[nodiscard]] bool Busy() const { return featuredBusy || featuredDeferred; }
  /// Reads the file when another account has signed in since. Null when no command is pending.
  const FeaturedCommand* PendingCommand();

  template <class T>
  void Request(const std::string& path, const std::optional<std::string>& body, FeaturedCompletion<T> complete);

 private:
  /// Writes a new command ahead. Gives the refusal, when the request may not go out.
  std::optional<Response> Admit(const std::string& path, const std::optional<std::string>& body);
  /// Waits for the wire and uses it. Nothing when the session has changed.
  RoutineOf<std::optional<Response>> Exchange(std::string path, std::optional<std::string> body);
  template <class T>
  Routine Send(std::string path, std::optional<std::string> body, FeaturedCompletion<T> complete);
  /// False when the file cannot be removed.
  bool Close(const FeaturedCommand& sent);

  Cloud& cloud;
  CommandFile<FeaturedCommand> command;
  /// The account whose file was last read.
  std::string owner;
  BusyFlag featuredBusy;
  BusyFlag featuredDeferred;
};

}  // namespace Vusk::Networking
