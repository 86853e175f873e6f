// Hints that the server sells. A request is kept in the run's journal, so that a repeat is charged once.
#pragma once

#include <optional>
#include <string>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/runs/run_journal.hpp"

namespace Vusk::Networking {

struct Cloud;

class CloudHints {
 public:
  explicit CloudHints(Cloud& features) : cloud(features) {}

  void RequestHint(HintCompletion complete);

 private:
  /// Null when a hint may be asked for.
  [[nodiscard]] const char* Obstacle() const;
  Answering<int> FetchHint(std::string key);
  Answer<int> Accept(RunJournal& journal, const HintResponse& hint);
  Answer<int> Fail(RunJournal& journal, const Response& response);
  void AcceptLateWallet(const std::optional<HintResponse>& hint);

  Cloud& cloud;
};

}  // namespace Vusk::Networking
