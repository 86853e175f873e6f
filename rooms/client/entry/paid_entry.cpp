/*
 * Takes the stake for creating or joining a ranked race. A request passes the wallet checks, the
 * player's consent and the same checks again, is stored with a new request id, and is sent after
 * that. The stored command is what a retry sends, until Settle closes it. HasPendingRankedEntry
 * also swaps the loaded command when the account changes, so it has to run before that command is
 * relied on.
 */
#include "rooms/client/entry/paid_entry.hpp"

#include "player/account/account_sheet.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/ranked_sheets.hpp"

namespace Vusk::Networking {

PaidEntry::PaidEntry(RoomFeatures& all)
    : RoomFeature(all),
      rankedEntry(host, {.extension = ".ranked-entry.json",
                         .readWarning = "VUSK pending ranked entry could not be read.",
                         .saveWarning = "VUSK pending ranked entry could not be saved.",
                         .usedInIsolation = true}) {}

void PaidEntry::AskForStake(const std::string& title, std::function<void()> enter) {
  if (!CanReserveEntry()) {
    return;
  }
  // The owner is noted when the question is asked. The account or its balance may change before
  // the player agrees, so both are checked again, and one account's consent cannot spend another's
  // coins.
  app.Ranked().ConfirmRankedEntry(title, [this, owner = Account().AccountId(), enter = std::move(enter)] {
    if (CanReserveEntry() && Account().AccountId() == owner) {
      enter();
    }
  });
}

bool PaidEntry::CanReserveEntry() const {
  if (!Account().IsSignedIn()) {
    Report("В рейтинговую гонку входят только с аккаунтом.");
    app.AccountScreen().OpenAccount();
    return false;
  }
  if (Account().Busy() || Account().HasPendingEconomyOperation()) {
    Report("Дождись синхронизации и заверши предыдущий запрос ресурсов.");
    return false;
  }
  // An unconfirmed balance is not judged. The player has to try again after the refresh, so the
  // coin check below sees a confirmed wallet.
  if (!Account().EconomyFresh()) {
    Account().Refresh();
    Report("Обновляем облачный кошелёк. Повтори вход после синхронизации.");
    return false;
  }
  // A missing economy is treated like too few coins, and exactly the fee is enough.
  if (const Core::EconomyState* economy = Account().Economy(); !economy || economy->wallet.coins < RankedRaceEntryFee) {
    Report("Для участия нужно 20 монет. Забери подарок дня или пройди новые уровни.");
    return false;
  }
  return true;
}

// The pending check does two jobs: it keeps a second entry out, and it brings rankedEntryOwner up
// to date for the record stored below.
template <class Body>
void PaidEntry::CommitRankedEntry(std::string path, Body body) {
  // A second entry would take the place of the only record of a stake that may have been paid.
  if (rooms.session.ActionBusy() || HasPendingRankedEntry()) {
    return;
  }
  body.entryFee = RankedRaceEntryFee;
  body.requestId = host.random.NewId();
  // Sending depends on the store having worked, so no stake goes out without a record to retry
  // from. The request id is kept both in the body and beside it, because ValidRankedEntry wants
  // the two to agree.
  if (rankedEntry.Put({rankedEntryOwner, std::move(path), ToJson(body), body.requestId})) {
    SendRankedEntry();
  } else {
    Report("Не удалось сохранить запрос входа. Монеты не списаны. Освободи место и повтори.");
  }
}

void PaidEntry::BeginPaidRankedCreate(const std::string& name) {
  if (HasPendingRankedEntry()) {
    RetryRankedEntry();
    return;
  }
  AskForStake("Создать рейтинговую гонку", [this, name] {
    CommitRankedEntry(RoomsPath, RankedCreateBody{.name = name, .duelType = DuelType::Race});
  });
}

void PaidEntry::BeginPaidJoin(const RoomPreview& preview, const std::string& name) {
  // The stored body carries the fee known to this game, so a room with other terms is turned down
  // before the player is asked.
  if (preview.entryFee != RankedRaceEntryFee || preview.prize != RankedRacePrize) {
    Report("Условия гонки изменились. Обнови игру.");
    return;
  }
  AskForStake("Войти в гонку " + preview.code, [this, name, code = preview.code] {
    CommitRankedEntry(RoomPath(code, "/join"), JoinBody{.name = name});
  });
}

bool PaidEntry::HasPendingRankedEntry() {
  ReadRankedEntry();
  return static_cast<bool>(rankedEntry);
}

void PaidEntry::ReadRankedEntry() {
  const std::string owner = Account().AccountId();
  // For the same owner the loaded command still stands and the file is not read again. A changed
  // owner drops it first, and an empty id then restores nothing.
  if (owner == rankedEntryOwner) {
    return;
  }
  rankedEntryOwner = owner;
  rankedEntry.Forget();
  if (!owner.empty()) {
    rankedEntry.Restore(owner, ValidRankedEntry);
  }
}

bool PaidEntry::IsPending(const std::string& path, const std::string& body) const {
  return rankedEntry && rankedEntry->path == path && rankedEntry->body == body;
}

void PaidEntry::RetryRankedEntry() {
  if (!HasPendingRankedEntry()) {
    Report("Нет незавершённых платных входов.");
    return;
  }
  if (rooms.session.ActionBusy() || Account().Busy()) {
    return;
  }
  const std::optional<RoomSnapshot>& held = rooms.session.Current();
  // A seat already held in a ranked race means that the entry went through, so it is settled and
  // the room is shown without sending the request again.
  if (held && held->ranked && IsRaceRoom(*held) && SeatedAs(*held, rankedEntryOwner)) {
    Settle();
    rooms.session.ShowAgain();
  } else {
    SendRankedEntry();
  }
}

void PaidEntry::DropRefused(const std::string& owner) {
  // By the time a refusal arrives another account may be loaded, and its command must not be
  // closed in place of the sender's.
  if (rankedEntryOwner == owner) {
    Settle();
    Account().Refresh();
  }
}

void PaidEntry::SendRankedEntry() {
  // The path and body are passed on unchanged, since RoomEntrance::Open recognises a paid request
  // by comparing both with the stored command.
  const RankedEntryCommand command = *rankedEntry;
  rooms.session.Leave();
  app.Ranked().PrepareRankedRace();
  Start(rooms.entrance.Open(command.path, command.body));
}

}  // namespace Vusk::Networking
