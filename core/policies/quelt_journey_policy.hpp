// The journeys of our other game: how it is launched, and how many campaign levels open each one.
#pragma once

#include <array>

namespace Vusk::Core {

class ProgressStore;

struct QueltBeacon {
  int expedition = 0;
  /// The cleared campaign levels that open it.
  int requiredSolo = 0;
  const char* title = "";
  const char* description = "";
  const char* route = "";
};

class QueltJourneyPolicy {
 public:
  static constexpr const char* ActivityName = "ru.dalvoren.velamire.MainActivity";
  static constexpr const char* IntegratedExtra = "vuskIntegrated";
  static constexpr const char* SoloCompletedExtra = "soloCompleted";
  static constexpr const char* ExpeditionExtra = "queltExpedition";
  static constexpr const char* SoundEnabledExtra = "queltSoundEnabled";

  static constexpr int BeaconCount = 4;
  static const std::array<QueltBeacon, BeaconCount> Beacons;

  /// Throws std::out_of_range for an unknown expedition, as do Unlocked and RemainingSolo.
  [[nodiscard]] static const QueltBeacon& Beacon(int expedition);
  [[nodiscard]] static int CompletedSolo(const ProgressStore& store);
  [[nodiscard]] static bool Unlocked(int expedition, int completedSolo);
  [[nodiscard]] static int UnlockedCount(int completedSolo);
  [[nodiscard]] static int RemainingSolo(int expedition, int completedSolo);
};

}  // namespace Vusk::Core
