// Records and announces a room's finished stages and its final result, each once in a run of the game.
#pragma once

#include <set>
#include <string>

#include "app/controller.hpp"

namespace Vusk::Networking {
struct RoomSnapshot;
}

namespace Vusk::UI {

class RoomResults : public Controller {
 public:
  using Controller::Controller;

  /// `tokenEarned`: this very snapshot has completed a perfect week of the team album.
  void Announce(const Networking::RoomSnapshot& room, bool tokenEarned);

 private:
  [[nodiscard]] bool FirstSight(const std::string& key) { return seenRoomResults.insert(key).second; }
  void RecordFinal(const Networking::RoomSnapshot& room);
  void ShowFinal(const Networking::RoomSnapshot& room, bool tokenEarned);
  void ShowRaceFinal(const Networking::RoomSnapshot& room);
  void ShowStage(const Networking::RoomSnapshot& room, bool tokenEarned);

  std::set<std::string> seenRoomResults;
};

}  // namespace Vusk::UI
