// The one reward that is under way, and its hold on the run that it is a hint for.
#pragma once

#include "account/rewarded/rewarded_command.hpp"
#include "account/storage/command_file.hpp"

namespace Vusk::Networking {

struct Cloud;

class PendingReward {
 public:
  explicit PendingReward(Cloud& features);

  [[nodiscard]] bool Earned() const { return command && command->earned; }
  /// A bound journal is neither sent nor abandoned until the command has ended.
  [[nodiscard]] bool Binds(const RunJournal& journal) const { return command && RewardedRunMatches(journal, *command); }
  /// Whether the journal is bound and its hint has yet to be recorded.
  [[nodiscard]] bool Owes(const RunJournal& journal) const {
    return Binds(journal) && !HoldsRewardedHint(journal, *command);
  }
  /// Null when no journal is bound.
  [[nodiscard]] RunJournal* BoundJournal() const;

  /// Ends the command and lets go of its journal, unless the file cannot be removed.
  bool ClearRewardedCommand();

  void ReadRewardedCommand();
  void ResetRewardedContext();

  CommandFile<RewardedCommand> command;

 private:
  Cloud& cloud;
};

}  // namespace Vusk::Networking
