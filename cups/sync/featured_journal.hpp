// The file that keeps an account's unconfirmed cup and storm moves across a restart.
#pragma once

#include <string>
#include <vector>

#include "base/fields.hpp"

namespace Vusk {
class Host;
}

namespace Vusk::UI {

inline constexpr int MaxFeaturedPuzzleActions = 24;
inline constexpr const char* FeaturedJournalExtension = ".featured-puzzle-v019.json";

/// One move, with the request that makes it and the position that it is predicted to reach.
struct FeaturedPuzzleAction {
  std::string owner;
  std::string context;
  std::string path;
  std::string body;
  /// The keys of the positions before and after the move.
  std::string beforeBoard;
  std::string expectedBoard;
  std::string requestId;
  int chipId = 0;
  int expectedRevision = 0;
  VUSK_FIELDS(owner, context, path, body, beforeBoard, expectedBoard, requestId, chipId, expectedRevision)
};

struct FeaturedPuzzleJournal {
  std::string owner;
  /// Oldest first, each beginning where the one before it ends.
  std::vector<FeaturedPuzzleAction> actions;
  VUSK_FIELDS(owner, actions)
};

bool ValidFeaturedPuzzle(const FeaturedPuzzleAction& action, const std::string& owner);

struct JournalReading {
  enum class Trouble {
    None,
    /// The file made no sense and has been moved aside.
    Damaged,
    /// The file could not be read, and may still hold moves.
    Inaccessible,
  };

  std::vector<FeaturedPuzzleAction> actions;
  Trouble trouble = Trouble::None;
};

/// A journal of another owner, or with any move that is invalid or out of line, gives no moves at all.
JournalReading ReadFeaturedJournal(const Host& host, const std::string& owner);
/// A journal without moves removes the file. False on failure.
bool WriteFeaturedJournal(const Host& host, const FeaturedPuzzleJournal& journal);

}  // namespace Vusk::UI
