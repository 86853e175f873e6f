// Deleting the account: a request that stays pending, across restarts, until the server has answered it.
#pragma once

#include <string>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/session/deletion_command.hpp"
#include "account/storage/command_file.hpp"

namespace Vusk::Networking {

struct Cloud;

class AccountDeletion {
 public:
  explicit AccountDeletion(Cloud& features);

  [[nodiscard]] bool Pending() const;
  [[nodiscard]] bool CanCancel() const;
  [[nodiscard]] std::string RequestId() const { return Pending() ? command->requestId : ""; }

  void DeleteAccount(const std::string& password, bool confirm, Completion complete);
  bool Cancel();

  void ReadDeletionCommand(const std::string& owner);
  void Forget();

 private:
  /// Null when the deletion may go ahead.
  [[nodiscard]] const char* Obstacle(const std::string& password, bool confirm) const;
  /// `wasUncertain`: an earlier attempt got no answer, so the server may yet carry it out and no refusal is final.
  Answering<bool> Send(DeletionCommand sent, std::string password, bool wasUncertain);
  Verdict Finish(const std::string& owner);
  void Fail(const Response& response, bool wasUncertain);
  bool ClearRejectedDeletion();

  Cloud& cloud;
  CommandFile<DeletionCommand> command;
};

}  // namespace Vusk::Networking
