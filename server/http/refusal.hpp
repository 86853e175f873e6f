// How a rule says no. Throwing one undoes everything that the request changed.
#pragma once

#include <stdexcept>
#include <string>

#include "server/http/message.hpp"

namespace Vusk::Server {

class Refusal : public std::runtime_error {
 public:
  /// `errorCode` is for programs; `message` is shown to the player.
  Refusal(Status httpStatus, std::string errorCode, const std::string& message);

  [[nodiscard]] Reply AsReply() const;

 private:
  Status status;
  std::string code;
};

/// The request is not one that the game would send.
Refusal InvalidRequest();
Refusal RequestTooLarge();
/// The token is missing, unknown or expired. The game signs out.
Refusal AccountRequired();
/// The account cannot be deleted while it has coins at stake or an opponent waiting.
Refusal MatchActive();

}  // namespace Vusk::Server
