// The approximate number of players online.
#pragma once

#include "account/flow/busy_flag.hpp"
#include "account/wire/matchmaking.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

class OnlineCounter : RoomFeature {
 public:
  static constexpr int Unknown = -1;

  explicit OnlineCounter(RoomFeatures& all);

  [[nodiscard]] int Count() const { return count; }
  void Receive(const OnlineSnapshot& online);
  void PollWhenDue();
  void OnPause(bool paused);

 private:
  Routine PollOnline();

  int count = Unknown;
  BusyFlag onlineBusy;
  /// On the host's real time.
  double nextOnlinePoll;
};

}  // namespace Vusk::Networking
