/*
 * Fetches the daily quests and claims their rewards, saving each new claim as a command before
 * posting it. The command outlives a lost or unreadable answer, so a repeat sends the same request
 * id. A confirmed claim replaces the quests, updates wallet and progress, then closes the command
 * and records the receipt. Quests are stored with the account they came for, and the shared busy
 * flags keep fetches and claims apart.
 */
#include "account/quests/cloud_quests.hpp"

#include <utility>

#include "account/cloud.hpp"
#include "account/quests/quest_rules.hpp"
#include "account/wallet/wallet_rules.hpp"
#include "account/wire/progression.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind ClaimFile{.extension = ".quest-claim.json",
                                  .readWarning = "VUSK quest claim could not be read.",
                                  .saveWarning = "VUSK quest claim could not be saved."};
constexpr std::size_t RequestIdDigits = 32;

// Applied to a claim read back from storage, which needs a request id of 32 hex digits, an ISO
// date and a known quest id to be taken up again.
bool ValidClaim(const QuestClaimCommand& command) {
  return IsHexDigits(command.requestId, RequestIdDigits) && Core::ProgressStore::IsISODate(command.date) &&
         ValidQuestId(command.questId);
}

bool HasQuests(const std::optional<QuestEnvelope>& reply) {
  return reply && reply->quests && ValidQuests(*reply->quests);
}

// The receipt is held against the sent command, so a well-formed answer about another date or
// quest counts as a failure.
bool Confirms(const std::optional<QuestEnvelope>& reply, const QuestClaimCommand& command) {
  return HasQuests(reply) && ValidEconomySnapshot(reply->economy) && reply->receipt &&
         ValidQuestClaimReceipt(*reply->receipt, command.date, command.questId);
}

}  // namespace

CloudQuests::CloudQuests(Cloud& features) : cloud(features), command(features.host, ClaimFile) {}

// Comparing the owner hides the old snapshot after a change of account, although nothing has
// cleared it.
const Core::DailyQuestSnapshot* CloudQuests::DailyQuests() const {
  return quests && cloud.session.Is(questsOwner) ? &*quests : nullptr;
}

void CloudQuests::SetDailyQuests(Core::DailyQuestSnapshot value) {
  quests = std::move(value);
  questsOwner = cloud.session.Id();
}

void CloudQuests::RequestQuests(Completion complete) {
  if (!cloud.session.SignedIn() || cloud.Busy() || cloud.questsBusy) {
    return Tell(complete, false, "Дождись синхронизации профиля.");
  }
  cloud.Start(Deliver(FetchQuests(), std::move(complete)));
}

Answering<bool> CloudQuests::FetchQuests() {
  const SessionGuard guard(cloud);
  auto hold = cloud.questsBusy.Raise();
  co_await guard.WhenWorkerIdle();
  const auto response = co_await guard.Get("/api/quests");
  hold.Release();
  // No response gives no verdict at all, unlike a response that cannot be used, which gives a
  // false one with a message.
  if (!response) {
    co_return std::nullopt;
  }
  if (const auto reply = Parse<QuestEnvelope>(*response); HasQuests(reply)) {
    SetDailyQuests(*reply->quests);
    co_return Verdict{true};
  }
  cloud.session.EndIfUnauthorized(*response, "Сессия истекла. Войди снова, чтобы получить задания.");
  co_return Verdict{false, response->Explain("Не удалось прочитать задания.")};
}

void CloudQuests::ClaimQuest(const std::string& questId, Completion complete) {
  // Dropped before the checks, so that even a refused call leaves no older receipt to be taken for
  // its result.
  ForgetReceipt();
  if (!cloud.Available() || cloud.questsBusy || cloud.walletCommands.Pending() || cloud.reward.command) {
    return Tell(complete, false, "Дождись синхронизации и заверши запрос ресурсов.");
  }
  // A pending claim skips both the check and the write: the snapshot may already show the quest as
  // claimed, and a new request id would make it a different request.
  if (!command) {
    if (!Claimable(questId)) {
      return Tell(complete, false, "Задание ещё не выполнено или награда уже получена.");
    }
    // The date comes from the snapshot that Claimable has just checked, and the receipt must later
    // repeat it.
    if (!command.Put({cloud.session.Id(), cloud.host.random.NewId(), quests->date, questId})) {
      return Tell(complete, false, "Не удалось сохранить запрос награды. Освободи место и повтори.");
    }
  }
  cloud.Start(Deliver(ClaimQuestRequest(), std::move(complete)));
}

void CloudQuests::RetryQuestClaim(Completion complete) {
  if (!command) {
    ForgetReceipt();
    return Tell(complete, false, "Нет незавершённых наград.");
  }
  ClaimQuest(command->questId, std::move(complete));
}

void CloudQuests::ForgetReceipt() {
  lastReceipt.reset();
  lastReceiptOwner.clear();
}

bool CloudQuests::Claimable(const std::string& questId) const {
  const Core::DailyQuestSnapshot* snapshot = DailyQuests();
  const auto* item = snapshot != nullptr ? FindBy(snapshot->items, &Core::DailyQuestItem::id, questId) : nullptr;
  return item != nullptr && item->complete && !item->claimed;
}

Answering<bool> CloudQuests::ClaimQuestRequest() {
  const SessionGuard guard(cloud);
  // A copy, because the member can change while the routine is suspended and the answer must be
  // judged by what was sent.
  const QuestClaimCommand claim = *command;
  auto questsHold = cloud.questsBusy.Raise();
  auto economyHold = cloud.economyBusy.Raise();
  co_await guard.WhenBackgroundIdle();
  const auto response = co_await guard.Post("/api/quests/claim", claim);
  questsHold.Release();
  economyHold.Release();
  if (!response) {
    co_return std::nullopt;
  }
  const auto reply = Parse<QuestEnvelope>(*response);
  co_return Confirms(reply, claim) ? AcceptClaim(*reply, *response) : FailClaim(*response);
}

// The command is closed after the reply has been applied. If closing fails, the quests and wallet
// are already updated but no receipt is recorded, and the player is asked to repeat the claim.
Verdict CloudQuests::AcceptClaim(const QuestEnvelope& reply, const Response& response) {
  SetDailyQuests(*reply.quests);
  cloud.wallet.AcceptEconomy(reply.economy);
  if (reply.progression && CarriesVerifiedProgress(response.json)) {
    cloud.profile.AcceptProgression(*reply.progression, "Награда задания получена");
  } else if (reply.progression) {
    // Without its verified part it would read as an empty profile: the reward stands, the profile is asked for anew.
    cloud.profile.MarkStale();
    cloud.authentication.Refresh();
  }
  if (!command.Close()) {
    return {false, "Награда получена. Повтори безопасный запрос, чтобы сохранить квитанцию."};
  }
  lastReceipt = reply.receipt;
  lastReceiptOwner = questsOwner;
  cloud.client.Changed();
  return {true, "Награда задания получена."};
}

Verdict CloudQuests::FailClaim(const Response& response) {
  // Any other failure leaves open whether the reward was granted, so the command stays for a
  // repeat.
  if (response.Refused()) {
    command.Close();
  }
  cloud.wallet.MarkStale();
  // Built after the close, so that the advice to repeat appears just when a command is left.
  const std::string message =
      response.Explain("Не удалось прочитать награду.") + (command ? " Повтор запроса безопасен." : "");
  cloud.session.EndIfUnauthorized(response, "Сессия истекла. Войди снова и повтори награду задания.");
  return {false, message};
}

void CloudQuests::ReadQuestClaim() {
  command.Restore(cloud.session.Id(), ValidClaim);
}

}  // namespace Vusk::Networking
