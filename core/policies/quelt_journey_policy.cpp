/*
 * Decides which beacons are open by comparing cleared campaign levels with fixed thresholds. Every
 * answer goes through RemainingSolo, which looks its threshold up with Beacon, so the range check
 * there covers them all.
 */
#include "core/policies/quelt_journey_policy.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/progress/progress_store.hpp"

namespace Vusk::Core {

// Beacon uses the expedition as an index, so each entry's number must equal its position.
constinit const std::array<QueltBeacon, QueltJourneyPolicy::BeaconCount> QueltJourneyPolicy::Beacons = {{
    {0, 0, "Маяк Тумана", "Первый свет: изучи импульс, Инерцию и отложенное Эхо.", "6 комнат · знакомство с Квелтой"},
    {1, 100, "Маяк Шторма", "Метки Наблюдателя, огонь и хрупкие мосты требуют точного плана.", "6 комнат · сложнее"},
    {2, 200, "Маяк развилок", "Выбирай опасный берег, тихий путь или отдых и собирай разные усиления.",
     "6 остановок · развилки и сборки"},
    {3, 300, "Маяк живых огней", "Донеси свет, зажги чаши и удержи узел. Врагов можно оставить позади.",
     "8 островов · разные задачи"},
}};

const QueltBeacon& QueltJourneyPolicy::Beacon(int expedition) {
  if (expedition < 0 || expedition >= BeaconCount) {
    throw std::out_of_range("expedition");
  }
  return Beacons[expedition];
}

// Counts clears in any order, so a gap in the campaign does not hold a beacon back.
int QueltJourneyPolicy::CompletedSolo(const ProgressStore& store) {
  return store.CampaignCompleted();
}

bool QueltJourneyPolicy::Unlocked(int expedition, int completedSolo) {
  return RemainingSolo(expedition, completedSolo) == 0;
}

int QueltJourneyPolicy::UnlockedCount(int completedSolo) {
  return static_cast<int>(std::ranges::count_if(
      Beacons, [&](const QueltBeacon& beacon) { return Unlocked(beacon.expedition, completedSolo); }));
}

// With 150 levels cleared, expedition 2 still needs 200 - 150 = 50; with 250 the outer max turns
// -50 into 0. A negative count is treated as 0.
int QueltJourneyPolicy::RemainingSolo(int expedition, int completedSolo) {
  return std::max(Beacon(expedition).requiredSolo - std::max(completedSolo, 0), 0);
}

}  // namespace Vusk::Core
