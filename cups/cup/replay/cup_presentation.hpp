// Decides what of a match is played out to the player, and sees to it that nothing is shown or sounded twice.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "cups/cup/cup_section.hpp"

namespace Vusk::UI {

class CupEffects;
class CupReplay;

class CupPresentation : public CupSection {
 public:
  CupPresentation(VuskApp& owner, const CupState& state, CupReplay& roundReplay, CupEffects& roundEffects)
      : CupSection(owner, state), replay(roundReplay), effects(roundEffects) {}

  /// Sounds what has changed since `previous`, the player's match in the snapshot before, and starts a round's replay.
  void Adopt(const Networking::CupMatch* previous);
  /// The frame step: fires the events that are due, and counts the last seconds down.
  void Update(const Networking::CupMatch& match);

  /// Ends the replay, and has the next snapshot adopted in silence.
  void Interrupt();
  /// The same on entering the cup, and on a change of account.
  void Enter();
  void Forget();

  /// The news of a stage just won; "" once it has been shown long enough.
  [[nodiscard]] std::string StageNotice() const;

 private:
  /// True the first time that it is asked about a key.
  bool FirstHearing(const std::string& key) { return cupHeardEvents.insert(key).second; }
  void AnnounceResult(const Networking::CupMatch& previous);
  void AnnounceRound(const Networking::CupMatch& previous, const Networking::CupMatch& match);
  void StartReplay(const Networking::CupMatch& previous, const Networking::CupMatch& match);
  void FireDueEvents(const Networking::CupMatch& match);
  void CountDown(const Networking::CupMatch& match);

  CupReplay& replay;
  CupEffects& effects;
  bool cupPresentationEntry = true;
  std::set<std::string> cupSeenRounds;
  std::set<std::string> cupHeardEvents;
  std::string cupStageNotice;
  double cupStageNoticeUntil = 0;
  /// The round and the second at the last look at the countdown.
  std::string cupCountdownRound;
  std::int64_t cupCountdownSecond = 0;
};

}  // namespace Vusk::UI
