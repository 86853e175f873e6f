// The questions that every screen asks about the application's shared state.
#include <fmt/format.h>

#include "account/account_client.hpp"
#include "account/wire/room_rules.hpp"
#include "app/vusk_app.hpp"
#include "cups/cup/cup_tie_board.hpp"
#include "cups/storm/storm_board.hpp"
#include "cups/sync/featured_sync.hpp"
#include "platform/host/host.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "rooms/client/room_client.hpp"
#include "rooms/race/practice_race.hpp"

namespace Vusk::UI {

std::string VuskApp::PlayerDisplayName() const {
  return progress.Data().name.empty() ? Core::DefaultPlayerName : progress.Data().name;
}

bool VuskApp::HasAccount() const {
  return Account().IsSignedIn();
}

std::int64_t VuskApp::UtcMillis() const {
  return host.clock.UtcMillis();
}

bool VuskApp::IsPracticeRace() const {
  // The mode alone is not enough: until the practice race has levels, the board is not treated as
  // a race.
  return mode == PlayMode::RacePractice && Practice().HasLevels();
}

bool VuskApp::IsRace() const {
  // A race room has the Duel mode, so only the room's own rules tell it from an ordinary duel.
  return IsPracticeRace() || (mode == PlayMode::Duel && room && IsRaceRoom(*room));
}

bool VuskApp::ResponsiveRoomInput() const {
  return mode == PlayMode::Duel && room && Rooms().CanQueueMove();
}

bool VuskApp::BoardBusy() const {
  // A rewarded video blocks the board in every mode, so it is asked about before the modes part.
  if (Videos().RewardedUiBusy()) {
    return true;
  }
  if (IsStorm() || IsCup()) {
    return Featured().FeaturedPending();
  }
  // A search always blocks. Animation and network waits do not when the room takes queued moves: a
  // duel that is still animating then accepts the next tap.
  return solving || ((animating || networkBusy) && !ResponsiveRoomInput());
}

bool VuskApp::CanPlay() const {
  if (IsStorm()) {
    return StormPlay().StormPlayable();
  }
  if (IsCup()) {
    return CupTie().CupTiePlayable();
  }
  if (IsPracticeRace()) {
    return Practice().PracticeRacePlayable();
  }
  // Solo play stops at the win, while a room decides by its status, the turn and the player's
  // seat.
  return gameVisible && !BoardBusy() && (IsSolo() ? !won : CanPlayInRoom());
}

bool VuskApp::CanPlayInRoom() const {
  if (!InRoom() || room->status != Networking::RoomStatus::Playing) {
    return false;
  }
  // Co-op follows the turn; other rooms ask whether one more move can be queued.
  const bool mayMove = mode == PlayMode::Coop ? room->you == room->turn : Rooms().CanQueueMove();
  const Networking::RoomPlayer* own = OwnSeat(*room);
  // A seat with a finish time may not move any more; with no seat found, mayMove alone decides.
  return mayMove && (!own || own->finishedAt == 0);
}

std::string VuskApp::TaskKey() const {
  // Week "w7" with local index 3 gives "weekly:w7:3". Solo hints are cached under this key, so
  // changing its form loses the hints already paid for.
  return activeWeek.empty() ? Core::ProgressStore::TaskKey(level, dailyDate)
                            : fmt::format("weekly:{}:{}", activeWeek, level.localIndex);
}

}  // namespace Vusk::UI
