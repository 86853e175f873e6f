// The stake of a ranked race: confirmed by the player, written down before it is sent, and so never paid twice.
#pragma once

#include <functional>
#include <string>

#include "account/storage/command_file.hpp"
#include "account/wire/room_requests.hpp"
#include "rooms/client/entry/ranked_entry_command.hpp"
#include "rooms/client/room_feature.hpp"

namespace Vusk::Networking {

class PaidEntry : RoomFeature {
 public:
  explicit PaidEntry(RoomFeatures& all);

  /// Asks the player for the stake. `enter` runs if they agree while the same account can still pay it.
  void AskForStake(const std::string& title, std::function<void()> enter);
  void BeginPaidRankedCreate(const std::string& name);
  void BeginPaidJoin(const RoomPreview& preview, const std::string& name);

  [[nodiscard]] bool HasPendingRankedEntry();
  /// Whether the pending entry is this very request.
  [[nodiscard]] bool IsPending(const std::string& path, const std::string& body) const;
  void RetryRankedEntry();
  /// Ends the entry, unless its file cannot be removed.
  bool Settle() { return rankedEntry.Close(); }
  /// The server will never accept the owner's entry.
  void DropRefused(const std::string& owner);

 private:
  /// Says why not.
  [[nodiscard]] bool CanReserveEntry() const;
  /// Loads the signed-in account's entry when the account has changed since the last time.
  void ReadRankedEntry();
  template <class Body>
  void CommitRankedEntry(std::string path, Body body);
  void SendRankedEntry();

  CommandFile<RankedEntryCommand> rankedEntry;
  std::string rankedEntryOwner;
};

}  // namespace Vusk::Networking
