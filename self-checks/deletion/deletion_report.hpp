// What the account-deletion scenario has seen: each flag is set when its rule has passed.
#pragma once

#include <string>

#include "base/fields.hpp"

namespace Vusk::QA {

struct DeletionReport {
  bool passed = false;
  bool privacyLink = false;
  bool cancelledWithoutCommand = false;
  bool wrongPasswordBlocked = false;
  // Looked for in the command file: both passwords, the bearer token and the "password" key.
  bool passwordNeverStored = false;
  bool pendingRestored = false;
  bool unknownRetryKept = false;
  bool nativeDeleteSucceeded = false;
  bool allSessionsRevoked = false;
  // The same request, posted again after the deletion, gave its receipt to the first session and
  // 401 to the second.
  bool receiptIdempotent = false;
  bool guestPreserved = false;
  bool ownerFilesCleared = false;
  bool unrelatedFilesPreserved = false;
  bool leaderboardRemoved = false;
  bool deletedLoginBlocked = false;
  bool roomEntryBlocked = false;
  // A room economy with 999 more coins left the wallet as it was.
  bool staleWalletBlocked = false;
  bool nativeLostReplyRecovered = false;
  // The account whose deletion was confirmed at once.
  std::string firstAccountId;
  // The account whose deletion reply was lost.
  std::string receiptAccountId;
  /// When the run began.
  std::string checkedAt;

  VUSK_FIELDS(passed, privacyLink, cancelledWithoutCommand, wrongPasswordBlocked, passwordNeverStored, pendingRestored,
              unknownRetryKept, nativeDeleteSucceeded, allSessionsRevoked, receiptIdempotent, guestPreserved,
              ownerFilesCleared, unrelatedFilesPreserved, leaderboardRemoved, deletedLoginBlocked, roomEntryBlocked,
              staleWalletBlocked, nativeLostReplyRecovered, firstAccountId, receiptAccountId, checkedAt)
};

}  // namespace Vusk::QA
