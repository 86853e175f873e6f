// The day's level, fetched from the server together with the run in which it will be played.
#pragma once

#include <optional>
#include <utility>

#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/runs/run_journal.hpp"

namespace Vusk::Networking {

struct Cloud;

class DailyTicket {
 public:
  explicit DailyTicket(Cloud& features) : cloud(features) {}

  void RequestDaily(CompletionWith<Core::Level> complete);
  /// Hands over, once, the empty journal of the run that was opened.
  std::optional<RunJournal> Take() { return std::exchange(prepared, std::nullopt); }
  void DiscardPreparedDaily();

 private:
  Answering<std::optional<Core::Level>> FetchTicket();

  Cloud& cloud;
  std::optional<RunJournal> prepared;
};

}  // namespace Vusk::Networking
