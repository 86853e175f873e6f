/*
 * Splits each password operation into slow key derivation and a finish step that sees the result.
 * Check counts the guess before any hashing begins, and a correct password clears the count
 * afterwards. Counts are kept by username, whether or not such an account exists.
 */
#include "server/accounts/password_gate.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

#include "server/http/refusal.hpp"
#include "server/server_time.hpp"

namespace Vusk::Server {
namespace {

// Both steps share one hash: work writes the key into it and finish reads it, so finish must run
// after work. An empty key means that derivation failed, which is raised as an error rather than
// reported as a wrong password.
SlowStep Derive(std::string password, PasswordHash parameters, std::function<Reply(const PasswordHash&)> finish) {
  const auto hash = std::make_shared<PasswordHash>(std::move(parameters));
  return {.work = [hash, password = std::move(password)] { hash->key = DeriveKey(password, *hash); },
          .finish =
              [hash, finish = std::move(finish)] {
                if (hash->key.empty()) {
                  throw std::runtime_error("A password could not be hashed");
                }
                return finish(*hash);
              }};
}

}  // namespace

SlowStep PasswordGate::Hash(std::string password, std::function<Reply(const PasswordHash&)> finish) {
  return Derive(std::move(password), FreshParameters(), std::move(finish));
}

SlowStep PasswordGate::Check(const std::string& username, std::string password,
                             const std::optional<PasswordHash>& stored, std::function<Reply(bool)> finish) {
  CountGuess(username);  // Before the answer is known, or guesses sent all at once would all be tried.
  // Without a stored password the fresh parameters carry an empty key, which SameKey never
  // matches, yet the derivation still runs in full.
  const PasswordHash expected = stored ? *stored : FreshParameters();
  return Derive(std::move(password), expected,
                [this, username, expected, finish = std::move(finish)](const PasswordHash& given) {
                  const bool correct = SameKey(expected.key, given.key);
                  if (correct) {
                    guesses.erase(username);
                  }
                  return finish(correct);
                });
}

PasswordHash PasswordGate::FreshParameters() {
  return {.cost = cost, .salt = random.NewId()};
}

void PasswordGate::CountGuess(const std::string& username) {
  std::erase_if(guesses, [&](const auto& entry) { return entry.second.forgottenAt <= time.Now(); });
  Guesses& made = guesses[username];
  if (made.count >= MaxGuesses) {
    throw Refusal(Status::TooManyRequests, "too_many_attempts", "Слишком много попыток. Подожди минуту.");
  }
  // Each counted guess restarts the 60 seconds, but a refused one does not. After guesses at 0,
  // 10, 20, 30 and 40 seconds, a sixth is refused until second 100.
  made = {.count = made.count + 1, .forgottenAt = time.Now() + LockSeconds * MillisPerSecond};
}

}  // namespace Vusk::Server
