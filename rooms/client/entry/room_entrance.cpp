/*
 * Turns a wish to create or join a room into a request, and a good answer into a held seat. Free
 * rooms go straight to Open, while a paid race goes through PaidEntry, which stores its command
 * and then comes back to Open to send it. A join by code first fetches a preview that decides
 * between the two, unless a paid entry is pending. Open holds the session's busy flag during the
 * wait and passes a success to TakeSeat.
 */
#include "rooms/client/entry/room_entrance.hpp"

#include "account/wire/served_board.hpp"
#include "rooms/client/room_features.hpp"
#include "rooms/lobby/room_bridge.hpp"

namespace Vusk::Networking {

void RoomEntrance::CreateDuel(const std::string& mode, const std::string& name, const std::string& duelType) {
  if (MayEnter()) {
    // A race given as the mode is sent as a duel, with duelType passed on as it came. A coop room
    // sends an empty duel type.
    CreateFree(ToJson(OrdinaryCreateBody{.mode = mode == DuelType::Race ? RoomMode::Duel : mode,
                                         .name = name,
                                         .duelType = mode == RoomMode::Coop ? "" : duelType}));
  }
}

void RoomEntrance::CreateRanked(const std::string& name, const std::string& duelType) {
  if (!MayEnter()) {
    return;
  }
  if (!Account().IsSignedIn()) {
    Report("Для рейтинговой дуэли войди в аккаунт.");
  } else if (duelType == DuelType::Race) {
    rooms.paidEntry.BeginPaidRankedCreate(name);
  } else {
    CreateFree(ToJson(RankedCreateBody{.name = name, .duelType = duelType}));
  }
}

void RoomEntrance::CreateWeekly(const std::string& name) {
  if (MayEnter()) {
    CreateFree(ToJson(CreateBody{.mode = RoomMode::Coop, .name = name, .event = "weekly"}));
  }
}

void RoomEntrance::Join(const std::string& inviteCode, const std::string& name) {
  if (!MayEnter()) {
    return;
  }
  const std::string code = ToUpper(Trim(inviteCode));
  if (!ValidCode(code)) {
    Report("Код комнаты состоит из шести букв и цифр.");
  } else if (rooms.paidEntry.HasPendingRankedEntry()) {
    // An unfinished paid entry comes first: it is retried, and the code just typed is not used.
    rooms.paidEntry.RetryRankedEntry();
  } else if (!entryPreviewBusy) {
    Start(InspectJoin(code, name));
  }
}

bool RoomEntrance::MayEnter() const {
  return !BlockRoomDuringDeletion() && !rooms.session.ActionBusy();
}

void RoomEntrance::CreateFree(std::string body) {
  // Checked before Leave, so a player who is turned away here keeps the present room.
  if (rooms.paidEntry.HasPendingRankedEntry()) {
    Report("Сначала восстанови незавершённый платный вход в гонку.");
    return;
  }
  rooms.session.Leave();
  Start(Open(RoomsPath, std::move(body)));
}

Routine RoomEntrance::InspectJoin(std::string code, std::string name) {
  // Noted before the wait, so that an answer arriving after the session has moved on does not
  // clear a busy display that belongs to something newer.
  const int epoch = rooms.session.generation;
  BusyFlag::Hold busy = entryPreviewBusy.Raise();
  ShowBusy(true);
  const auto response = co_await rooms.session.Request(RoomPath(code, "/preview"), std::nullopt, RoomAuth::None);
  busy.Release();
  if (rooms.session.generation == epoch) {
    ShowBusy(false);
  }
  if (!response || !response->success) {
    co_return;
  }
  // The answer must name the code that was asked for, or nothing is joined.
  if (const auto preview = Parse<RoomPreview>(*response); preview && preview->code == code) {
    JoinPreviewed(*preview, name);
  } else {
    Report("Не удалось проверить приглашение. Попробуй ещё раз.");
  }
}

void RoomEntrance::JoinPreviewed(const RoomPreview& preview, const std::string& name) {
  // All three must hold for a paid join. A ranked duel of another type, or a race with a fee of 0,
  // is joined without a stake.
  if (preview.ranked && preview.duelType == DuelType::Race && preview.entryFee > 0) {
    rooms.paidEntry.BeginPaidJoin(preview, name);
    return;
  }
  rooms.session.Leave();
  Start(Open(RoomPath(preview.code, "/join"), ToJson(JoinBody{.name = name})));
}

Routine RoomEntrance::Open(std::string path, std::string body) {
  const std::string owner = Account().AccountId();
  // Settled before the wait, because the account, and with it the pending command, may change
  // while the request is out.
  const bool paid = rooms.paidEntry.IsPending(path, body);
  BusyFlag::Hold busy = rooms.session.actionBusy.Raise();
  ShowBusy(true);
  const auto response = co_await rooms.session.Request(path, body, RoomAuth::Account);
  // Someone else has raised the flag since, so this answer must not touch the session or the
  // display. A paid command stays pending and can be retried.
  if (busy.Superseded()) {
    co_return;
  }
  busy.Release();
  if (response && response->success) {
    TakeSeat(*response, owner, paid);
  } else if (response && paid && response->Refused()) {
    // Of the failures, a refusal alone drops the command. With no answer, or with another error,
    // the stake may have been taken, so the record is kept.
    rooms.paidEntry.DropRefused(owner);
  }
  if (app.room && rooms.session.Code().empty()) {
    app.Bridge().OnRoomClosed("");  // The room on screen was left for one that never came.
  }
  ShowBusy(false);
}

void RoomEntrance::TakeSeat(const Response& response, const std::string& owner, bool paid) {
  // An answer that cannot be parsed becomes an empty envelope, which fails the check on the room
  // below.
  const RoomEnvelope seat = Parse<RoomEnvelope>(response).value_or(RoomEnvelope{});
  const std::optional<RoomSnapshot> room = UsableSnapshot(seat.room);
  if (!room || seat.token.size() != RoomTokenLength) {
    const bool unplayable = seat.room && CarriesUnplayableBoard(*seat.room);
    Report(unplayable ? UnplayableBoardText : "Сервер прислал неполный ответ. Попробуйте ещё раз.");
    return;
  }
  // The seat belongs to the account that paid. Returning before Settle leaves its command pending,
  // so that account can recover the entry later.
  if (paid && Account().AccountId() != owner) {
    Report("Аккаунт изменился. Войди в исходный аккаунт для восстановления входа.");
    return;
  }
  Account().ReceiveRoomEconomy(owner, seat.economy);
  // The seat is stored before the entry is dropped, so that the game can die at any point and still find the room.
  rooms.session.Adopt(seat.token, *room, Account().AccountId());
  // A record that cannot be removed does not cost the player the seat: the message is shown and
  // the room still opens.
  if (paid && !rooms.paidEntry.Settle()) {
    Report("Вход подтверждён. Запрос сохранён для безопасного повтора без двойной оплаты.");
  }
  rooms.session.Receive(*room);
}

}  // namespace Vusk::Networking
