// The shared album of a weekly co-op room.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "account/wire/weekly_event.hpp"
#include "app/controller.hpp"

namespace Vusk::Networking {
struct RoomAlbumEntry;
}

namespace Vusk::UI {

class TeamAlbum : public Controller {
 public:
  using Controller::Controller;

  /// Adds nothing unless the room is a weekly one.
  void BuildTeamAlbum(const Ref<Node>& parent);
  void RefreshTeamAlbum();
  /// Records the room's album and words what it earned; nothing outside a weekly room. `justEarned` tells that the
  /// token came with the same snapshot.
  std::optional<std::string> RecordWeeklyTeam(bool justEarned);

 private:
  friend class QA::Inspector;

  [[nodiscard]] bool InWeeklyRoom() const;
  /// Null while that level is still ahead.
  [[nodiscard]] const Networking::RoomAlbumEntry* EntryOf(int levelIndex) const;
  [[nodiscard]] std::string Describe(int levelIndex) const;

  Ref<TextLabel> teamAlbumText;
  std::array<Ref<Button>, Networking::WeeklyLevels> teamStamps;
};

}  // namespace Vusk::UI
