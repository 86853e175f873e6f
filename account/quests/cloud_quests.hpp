// The daily quests that the server keeps, and the write-ahead claim of their rewards.
#pragma once

#include <optional>
#include <string>

#include "account/api/response.hpp"
#include "account/completions.hpp"
#include "account/flow/answer.hpp"
#include "account/storage/command_file.hpp"
#include "account/wire/quests.hpp"

namespace Vusk::Networking {

struct Cloud;

class CloudQuests {
 public:
  explicit CloudQuests(Cloud& features);

  /// Null until they have been fetched for the account that is signed in.
  [[nodiscard]] const Core::DailyQuestSnapshot* DailyQuests() const;
  void SetDailyQuests(Core::DailyQuestSnapshot value);
  [[nodiscard]] bool ClaimPending() const { return static_cast<bool>(command); }
  [[nodiscard]] const std::optional<QuestClaimReceipt>& LastReceipt() const { return lastReceipt; }
  [[nodiscard]] const std::string& LastReceiptOwner() const { return lastReceiptOwner; }

  void RequestQuests(Completion complete);
  /// While a claim is pending, repeats that one instead.
  void ClaimQuest(const std::string& questId, Completion complete);
  void RetryQuestClaim(Completion complete);

  void ReadQuestClaim();
  void Forget() { command.Forget(); }

 private:
  void ForgetReceipt();
  [[nodiscard]] bool Claimable(const std::string& questId) const;
  Answering<bool> FetchQuests();
  Answering<bool> ClaimQuestRequest();
  Verdict AcceptClaim(const QuestEnvelope& reply, const Response& response);
  Verdict FailClaim(const Response& response);

  Cloud& cloud;
  CommandFile<QuestClaimCommand> command;
  std::optional<Core::DailyQuestSnapshot> quests;
  std::string questsOwner;
  std::optional<QuestClaimReceipt> lastReceipt;
  std::string lastReceiptOwner;
};

}  // namespace Vusk::Networking
