/*
 * Runs one wallet operation at a time, with its command on disk before it is posted.
 * BeginEconomyCommand asks Obstacle, stores a new command or reuses the pending one, and starts
 * EconomyMutation, which posts it and passes the reply to Accept or Fail. Until one of these
 * closes it, the command keeps its requestId through retries and blocks any different operation.
 */
#include "account/wallet/wallet_commands.hpp"

#include <utility>

#include <fmt/format.h>

#include "account/cloud.hpp"
#include "account/wallet/wallet_rules.hpp"
#include "account/wire/command_id.hpp"
#include "base/counted.hpp"
#include "base/lists.hpp"
#include "core/economy/local_economy.hpp"

namespace Vusk::Networking {
namespace {

constexpr OwnedFileKind EconomyFile{.extension = ".economy-operation.json",
                                    .readWarning = "VUSK pending economy operation could not be read.",
                                    .saveWarning = "VUSK pending economy operation could not be saved."};

// A hint pack must name the same id twice and still be on offer; the other kinds need only a valid
// request id.
bool ValidEconomyCommand(const EconomyCommand& command) {
  const std::vector<Core::HintPack> packs = Core::LocalEconomy::HintPacks();
  const bool knownPack = command.kind == EconomyKind::HintPack && command.packId == command.itemId &&
                         FindBy(packs, &Core::HintPack::id, command.packId) != nullptr;
  return ValidCommandId(command.requestId) &&
         (knownPack || IsOneOf(command.kind, {EconomyKind::Claim, EconomyKind::Purchase, EconomyKind::Equip}));
}

std::string SuccessText(const std::string& kind, const Core::DailyReward& reward) {
  if (kind == EconomyKind::Claim) {
    const std::string ending = reward.coins > 0 ? " и " + Counted(reward.coins, Nouns::Coins) + "." : ".";
    return fmt::format("Получено: {}{}", Counted(reward.hints, Nouns::Hints), ending);
  }
  if (kind == EconomyKind::Purchase) {
    return "Покупка добавлена в коллекцию.";
  }
  return kind == EconomyKind::HintPack ? "Запас подсказок пополнен." : "Образ выбран.";
}

}  // namespace

WalletCommands::WalletCommands(Cloud& features) : cloud(features), command(features.host, EconomyFile) {}

void WalletCommands::BeginEconomyCommand(const std::string& kind, const std::string& itemId, Completion complete) {
  if (const char* obstacle = Obstacle(kind, itemId)) {
    return Tell(complete, false, obstacle);
  }
  // A command still pending here is the same operation, as Obstacle has checked. Keeping it keeps
  // its requestId, so the server can tell a repeat from a second purchase.
  if (!command && !command.Put(NewCommand(kind, itemId))) {
    return Tell(complete, false, "Не удалось сохранить запрос покупки. Освободи место и повтори.");
  }
  cloud.Start(Deliver(EconomyMutation(), std::move(complete)));
}

void WalletCommands::Retry(Completion complete) {
  if (!command) {
    return Tell(complete, false, "Нет незавершённых запросов.");
  }
  // The references passed on point into this copy, so they outlast the command if it is closed
  // during the call.
  const EconomyCommand pending = *command;
  BeginEconomyCommand(pending.kind, pending.itemId, std::move(complete));
}

const char* WalletCommands::Obstacle(const std::string& kind, const std::string& itemId) const {
  if (!cloud.Available() || cloud.reward.command) {
    return "Подключи профиль и дождись синхронизации.";
  }
  // Tested before freshness: Fail marks the wallet stale, and a retry must still get through.
  if (command) {
    const bool same = command->kind == kind && command->itemId == itemId;
    return same ? nullptr : "Сначала повтори незавершённый запрос. Повтор не спишет ресурсы дважды.";
  }
  if (!cloud.wallet.Fresh()) {
    return "Для облачных ресурсов нужно подключение. Синхронизируй профиль.";
  }
  // Fresh implies that a copy exists, so Economy() can be dereferenced here and in NewCommand.
  if (kind == EconomyKind::Claim && !cloud.wallet.Economy()->daily.claimable) {
    return "Награда сегодня уже получена. Следующая — после 00:00 МСК.";
  }
  return nullptr;
}

EconomyCommand WalletCommands::NewCommand(const std::string& kind, const std::string& itemId) const {
  // A claim stores the server's date, so a retry after midnight still names the day it was made
  // for.
  return {.owner = cloud.session.Id(),
          .kind = kind,
          .requestId = cloud.host.random.NewId(),
          .date = kind == EconomyKind::Claim ? cloud.wallet.Economy()->daily.date : "",
          .itemId = itemId,
          .packId = kind == EconomyKind::HintPack ? itemId : ""};
}

Answering<bool> WalletCommands::EconomyMutation() {
  const SessionGuard guard(cloud);
  auto hold = cloud.economyBusy.Raise();
  if (!co_await guard.WhenBackgroundIdle()) {
    co_return std::nullopt;
  }
  // Also fails when no command is pending any more, so the dereference below has one.
  if (!command.Rewrite()) {
    co_return Verdict{false, "Не удалось сохранить запрос. Ресурсы не списаны этим повтором."};
  }
  const auto response = co_await guard.Post("/api/economy/" + command->kind, *command);
  // Lowered before Accept or Fail, so that whatever they notify no longer finds the economy busy.
  hold.Release();
  // The command is not closed here and its file remains for a later retry.
  if (!response) {
    co_return std::nullopt;
  }
  const auto reply = Parse<EconomyEnvelope>(*response);
  // A reply without a valid economy goes to Fail even if the request succeeded, since the new
  // balance is unknown.
  co_return reply&& ValidEconomySnapshot(reply->economy) ? Accept(*reply) : Fail(*response);
}

Verdict WalletCommands::Accept(const EconomyEnvelope& reply) {
  // Copied because Close resets the command.
  const std::string kind = command->kind;
  // Taken before Close, so the balance is current even when the file cannot be removed. The
  // command then stays pending and the verdict is false, although the server has confirmed it.
  cloud.wallet.AcceptEconomy(reply.economy);
  if (!command.Close()) {
    return Announce({false, "Операция подтверждена. Не удалось сохранить квитанцию; повтор запроса безопасен."});
  }
  const Core::DailyReward reward = reply.reward.value_or(Core::DailyReward{});
  // Both results are overwritten each time: a purchase clears the last claim reward and sets the
  // hints to 0.
  lastClaimReward = kind == EconomyKind::Claim ? std::optional(reward) : std::nullopt;
  lastPurchasedHints = kind == EconomyKind::HintPack ? reply.hints : 0;
  return Announce({true, SuccessText(kind, reward)});
}

Verdict WalletCommands::Fail(const Response& response) {
  // Even a plain refusal blocks new commands until a confirmed snapshot arrives.
  cloud.wallet.MarkStale();
  if (response.success) {
    return Announce({false, "Не удалось прочитать баланс. Повтори запрос."});
  }
  if (Permanent(response.code)) {
    command.Close();
  }
  // Read after the possible Close: a closed command asks for a sync, while one still pending, also
  // because its file could not be removed, offers a retry.
  const Verdict verdict{false,
                        response.message + (command ? " Можно безопасно повторить запрос." : " Синхронизируй баланс.")};
  // When the refusal ended the session, the status is left as it is.
  return cloud.session.EndIfUnauthorized(response) ? verdict : Announce(verdict);
}

Verdict WalletCommands::Announce(Verdict verdict) {
  cloud.SetStatus(verdict.message);
  return verdict;
}

void WalletCommands::ReadEconomyCommand() {
  command.Restore(cloud.session.Id(), ValidEconomyCommand);
}

void WalletCommands::Forget() {
  command.Forget();
  lastClaimReward.reset();
  lastPurchasedHints = 0;
}

}  // namespace Vusk::Networking
