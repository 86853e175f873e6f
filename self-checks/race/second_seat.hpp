// The other player of an online race, whom the scenario plays itself over plain requests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/wire/account.hpp"
#include "account/wire/credentials.hpp"
#include "account/wire/room_requests.hpp"
#include "account/wire/wallet.hpp"
#include "self-checks/harness/scenario.hpp"

namespace Vusk::QA {

/// The pause before each tap of either racer.
inline constexpr double ThinkingSeconds = 0.15;

/// The taps that win a race's field; nothing when there is no field, or no way within the longest par.
std::optional<std::vector<int>> RacePath(const std::optional<Core::Level>& field);

/// A request that does not succeed fails the scenario at once. Its reply then reads as an empty record, so that the
/// step that needed it can name what was missing.
class SecondSeat {
 public:
  /// A guest until it registers.
  explicit SecondSeat(Scenario& owner) : scenario(owner) {}

  /// Plays as the new account from then on.
  RoutineOf<Networking::AccountEnvelope> Register(Networking::Credentials credentials);
  RoutineOf<Networking::AccountEnvelope> LoadAccount() const;
  RoutineOf<Networking::EconomyEnvelope> ClaimDailyReward(std::string date) const;
  RoutineOf<Networking::RoomEnvelope> CreatePaidRace(int entryFee) const;

  /// Takes the free seat, which the three below then act in.
  RoutineOf<Networking::RoomEnvelope> Join(std::string code, int entryFee);
  /// Solves every field by a shortest way.
  Routine PlayRace() const;
  Routine Leave() const;
  /// The status with which a poll is answered, whatever it is.
  RoutineOf<int> PollStatus() const;

 private:
  /// Polls until the seat is playing, or has waited for too long.
  RoutineOf<Networking::RoomSnapshot> AwaitField() const;
  /// Polls or acts; ends the scenario when that fails.
  RoutineOf<Networking::RoomSnapshot> Snapshot(std::string path, std::optional<std::string> body) const;
  template <Record Reply>
  RoutineOf<Reply> Ask(std::string path, std::optional<std::string> body) const;
  /// The text of a successful reply.
  RoutineOf<std::optional<std::string>> Request(std::string path, std::optional<std::string> body,
                                                std::string token) const;

  Scenario& scenario;
  std::string bearer;
  std::string roomPath;
  std::string roomBearer;
};

}  // namespace Vusk::QA
