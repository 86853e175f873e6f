// Creating a room, and joining one by its code.
#pragma once

#include <string>

#include "account/flow/busy_flag.hpp"
#include "account/wire/room_requests.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

class RoomEntrance : RoomFeature {
 public:
  using RoomFeature::RoomFeature;

  void CreateDuel(const std::string& mode, const std::string& name, const std::string& duelType);
  void CreateRanked(const std::string& name, const std::string& duelType);
  void CreateWeekly(const std::string& name);
  /// Looks at the room first, since entering may cost a stake.
  void Join(const std::string& inviteCode, const std::string& name);

  /// Asks for a seat. The room that was held must have been left.
  Routine Open(std::string path, std::string body);

  [[nodiscard]] bool Previewing() const { return static_cast<bool>(entryPreviewBusy); }

 private:
  [[nodiscard]] bool MayEnter() const;
  void CreateFree(std::string body);
  Routine InspectJoin(std::string code, std::string name);
  void JoinPreviewed(const RoomPreview& preview, const std::string& name);
  void TakeSeat(const Response& response, const std::string& owner, bool paid);

  BusyFlag entryPreviewBusy;
};

}  // namespace Vusk::Networking
