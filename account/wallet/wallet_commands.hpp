// The four commands that change the cloud wallet. One at a time is pending, and a repeat is charged once.
#pragma once

#include <optional>
#include <string>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/storage/command_file.hpp"
#include "account/wire/wallet.hpp"

namespace Vusk::Networking {

struct Cloud;

class WalletCommands {
 public:
  explicit WalletCommands(Cloud& features);

  [[nodiscard]] bool Pending() const { return static_cast<bool>(command); }
  [[nodiscard]] const std::optional<Core::DailyReward>& LastClaimReward() const { return lastClaimReward; }
  [[nodiscard]] int LastPurchasedHints() const { return lastPurchasedHints; }

  /// The kind is one of EconomyKind. Asking for the pending command again repeats it.
  void BeginEconomyCommand(const std::string& kind, const std::string& itemId, Completion complete);
  void Retry(Completion complete);

  void ReadEconomyCommand();
  void Forget();

 private:
  /// Null when the command may be sent.
  [[nodiscard]] const char* Obstacle(const std::string& kind, const std::string& itemId) const;
  [[nodiscard]] EconomyCommand NewCommand(const std::string& kind, const std::string& itemId) const;
  Answering<bool> EconomyMutation();
  Verdict Accept(const EconomyEnvelope& reply);
  Verdict Fail(const Response& response);
  /// The same verdict, shown in the status too.
  Verdict Announce(Verdict verdict);

  Cloud& cloud;
  CommandFile<EconomyCommand> command;
  std::optional<Core::DailyReward> lastClaimReward;
  int lastPurchasedHints = 0;
};

}  // namespace Vusk::Networking
