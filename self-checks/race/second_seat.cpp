/*
 * Plays the second racer over HTTP, with one token for the account and another for the seat.
 * Registering stores the first, and joining stores the second along with the room's path, so a
 * race can be played, left or polled only after a join. Account and lobby requests fall back to an
 * empty record on failure, whereas polls, moves and leaving end the scenario. Each move carries
 * the revision from the latest snapshot.
 */
#include "self-checks/race/second_seat.hpp"

#include <fmt/format.h>

#include "account/wire/room_rules.hpp"
#include "core/progress/guest_replay.hpp"
#include "core/puzzle/race_generator.hpp"
#include "self-checks/harness/raw_request.hpp"

namespace Vusk::QA {
namespace {

using namespace Networking;

constexpr const char* SeatName = "QA Race second";

struct ClaimBody {
  std::string requestId;
  std::string date;

  VUSK_FIELDS(requestId, date)
};

struct CreatePaidBody {
  std::string mode = RoomMode::Duel;
  std::string duelType = DuelType::Race;
  std::string name = SeatName;
  std::string requestId;
  int entryFee = 0;
  bool ranked = true;

  VUSK_FIELDS(mode, duelType, name, requestId, entryFee, ranked)
};

/// The least that the server must accept as a move: no field number and no identifier.
struct MoveBody {
  std::string type = Core::ActionType::Move;
  int chipId = 0;
  int revision = 0;

  VUSK_FIELDS(type, chipId, revision)
};

// Missing text and text that does not fit the record both give a default record, so callers have
// to test the parts they need.
template <Record Reply>
Reply ReadOrEmpty(const std::optional<std::string>& text) {
  return FromJson<Reply>(text.value_or(""), OnMismatch::Fail).value_or(Reply{});
}

}  // namespace

std::optional<std::vector<int>> RacePath(const std::optional<Core::Level>& field) {
  // Bounded in depth and in visited states, so a field without a short solution gives nothing
  // instead of a long search.
  return field ? Core::RaceGenerator::Shortest(*field, /*depth=*/4, /*maxVisited=*/6000) : std::nullopt;
}

// Path and body are taken by value because the callers that are not coroutines return this routine
// at once, and their temporaries are gone before it finishes.
template <Record Reply>
RoutineOf<Reply> SecondSeat::Ask(std::string path, std::optional<std::string> body) const {
  co_return ReadOrEmpty<Reply>(co_await Request(path, body, bearer));
}

RoutineOf<AccountEnvelope> SecondSeat::Register(Credentials credentials) {
  AccountEnvelope reply = co_await Ask<AccountEnvelope>("/api/auth/register", ToJson(credentials));
  // Later account requests, and the join itself, are sent with this token.
  bearer = reply.token;
  co_return reply;
}

RoutineOf<AccountEnvelope> SecondSeat::LoadAccount() const {
  return Ask<AccountEnvelope>("/api/account", std::nullopt);
}

RoutineOf<EconomyEnvelope> SecondSeat::ClaimDailyReward(std::string date) const {
  const ClaimBody body{.requestId = "claim_" + scenario.host.random.NewId(), .date = std::move(date)};
  return Ask<EconomyEnvelope>("/api/economy/claim", ToJson(body));
}

RoutineOf<RoomEnvelope> SecondSeat::CreatePaidRace(int entryFee) const {
  const CreatePaidBody body{.requestId = scenario.host.random.NewId(), .entryFee = entryFee};
  return Ask<RoomEnvelope>("/api/rooms", ToJson(body));
}

RoutineOf<RoomEnvelope> SecondSeat::Join(std::string code, int entryFee) {
  // Stored before the request, since the later polls, moves and departure all build on this path.
  roomPath = "/api/rooms/" + code;
  const JoinBody body{
      .name = SeatName, .entryFee = entryFee, .requestId = entryFee > 0 ? scenario.host.random.NewId() : ""};
  RoomEnvelope reply = co_await Ask<RoomEnvelope>(roomPath + "/join", ToJson(body));
  // Room requests use the seat's token from here on; the account's token stays as it was.
  roomBearer = reply.token;
  co_return reply;
}

// Each field is planned once from its level and then tapped through without planning again.
Routine SecondSeat::PlayRace() const {
  for (int field = 0; field < Core::RaceGenerator::TaskCount; ++field) {
    RoomSnapshot latest = co_await AwaitField();
    // Also catches a wait that ran out, because its last snapshot is returned without an error.
    Check(latest.status == RoomStatus::Playing && latest.levelIndex == field, "Second racer field transition");
    const std::optional<std::vector<int>> path = RacePath(latest.currentLevel);
    Check(path.has_value(), "Second racer solution");
    for (const int chipId : *path) {
      co_await Seconds(ThinkingSeconds);
      // The reply replaces the snapshot, so the next tap names the revision that this one
      // produced.
      latest = co_await Snapshot(roomPath + "/action", ToJson(MoveBody{.chipId = chipId, .revision = latest.revision}));
    }
  }
}

Routine SecondSeat::Leave() const {
  if (!co_await Request(roomPath + "/leave", "{}", roomBearer)) {
    // The request has already recorded the failure, so this only stops the run.
    throw ScenarioEnded();
  }
}

RoutineOf<int> SecondSeat::PollStatus() const {
  // Sends directly, past the helper that fails the scenario on an unsuccessful status, since the
  // caller expects a 404 here.
  co_return (co_await Send({.url = scenario.origin + roomPath, .bearer = roomBearer, .timeoutSeconds = 10})).status;
}

RoutineOf<RoomSnapshot> SecondSeat::AwaitField() const {
  // With pauses of 0.3 seconds, 12 seconds allow about 40 polls at most.
  const double deadline = scenario.host.Time() + 12;
  RoomSnapshot latest = co_await Snapshot(roomPath, std::nullopt);
  while (latest.status != RoomStatus::Playing && scenario.host.Time() < deadline) {
    co_await Seconds(0.3);
    latest = co_await Snapshot(roomPath, std::nullopt);
  }
  co_return latest;
}

RoutineOf<RoomSnapshot> SecondSeat::Snapshot(std::string path, std::optional<std::string> body) const {
  const std::optional<std::string> text = co_await Request(path, body, roomBearer);
  if (!text) {
    throw ScenarioEnded();
  }
  auto snapshot = ReadOrEmpty<RoomSnapshot>(text);
  NormalizeSnapshot(snapshot);
  co_return snapshot;
}

// An empty result means that the failure has already been recorded with its status and path, so
// callers need not report it again.
RoutineOf<std::optional<std::string>> SecondSeat::Request(std::string path, std::optional<std::string> body,
                                                          std::string token) const {
  const HttpResponse reply = co_await Send({scenario.origin + path, body, token});
  if (!reply.Succeeded()) {
    scenario.Fail(fmt::format("Race API {} {}", reply.status, path));
    co_return std::nullopt;
  }
  co_return reply.body;
}

}  // namespace Vusk::QA
