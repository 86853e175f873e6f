// Hashes and checks passwords off the event loop, and slows down guessing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/random.hpp"
#include "server/accounts/secrets.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class ServerTime;

class PasswordGate {
 public:
  static constexpr int MaxGuesses = 5;
  static constexpr int LockSeconds = 60;

  PasswordGate(const ServerTime& serverTime, Random& source, int newPasswordCost)
      : time(serverTime), random(source), cost(newPasswordCost) {}

  /// Hashes a new password with a salt of its own.
  SlowStep Hash(std::string password, std::function<Reply(const PasswordHash&)> finish);

  /// Refuses with 429 after too many wrong guesses at the login. A login that has no password takes as long to fail
  /// as any other.
  SlowStep Check(const std::string& username, std::string password, const std::optional<PasswordHash>& stored,
                 std::function<Reply(bool correct)> finish);

 private:
  struct Guesses {
    int count = 0;
    std::int64_t forgottenAt = 0;
  };

  PasswordHash FreshParameters();
  void CountGuess(const std::string& username);

  const ServerTime& time;
  Random& random;
  int cost;
  /// In memory, because the refusal of a wrong password rolls its transaction back.
  std::map<std::string, Guesses> guesses;
};

}  // namespace Vusk::Server
