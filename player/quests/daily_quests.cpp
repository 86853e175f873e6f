#include "player/quests/daily_quests.hpp"

namespace Vusk::UI {

void DailyQuests::InitializeDailyQuests() {
  // TODO
}

void DailyQuests::DestroyDailyQuests() {
  // TODO
}

void DailyQuests::UpdateDailyQuests() {
  // TODO
}

void DailyQuests::OpenDailyQuests() {
  // TODO
}

void DailyQuests::BuildHomeQuestIndicator(const Ref<Button>& /*button*/, const Ref<Node>& /*slot*/) {
  // TODO
}

void DailyQuests::RefreshHomeQuestBadge() {
  // TODO
}

void DailyQuests::BuildOnlinePresence(const Ref<Node>& /*parent*/) {
  // TODO
}

void DailyQuests::NormalizeLocalQuests() {
  // TODO
}

void DailyQuests::RecordLocalDailyCampaign(const Core::Level& /*level*/, int /*moves*/, bool /*clean*/,
                                           int /*previousBestStars*/) {
  // TODO
}

void DailyQuests::RecordDailyHumanRace(const Networking::RoomSnapshot& /*snapshot*/) {
  // TODO
}

}  // namespace Vusk::UI
