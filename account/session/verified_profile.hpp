// The progress that the server has verified, and the cache that lets a session start offline.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/session/profile_cache_record.hpp"
#include "account/storage/owned_file.hpp"

namespace Vusk::Networking {

struct Cloud;

class VerifiedProfile {
 public:
  explicit VerifiedProfile(Cloud& features);

  [[nodiscard]] const AccountProgression* Progression() const { return progression ? &*progression : nullptr; }
  /// Whether the server has confirmed it since the game started.
  [[nodiscard]] bool Fresh() const { return fresh; }
  void MarkStale() { fresh = false; }

  void Open(AccountProgression initial, bool confirmed);
  void Forget();

  /// Takes over what the server has verified, and says so in the status.
  void AcceptProgression(const AccountProgression& data, std::string message);
  /// Takes over the totals and the medals that came with a cup reply.
  void ReceiveTournamentProgress(const TournamentStats& stats, const std::vector<Core::MedalProgress>& cupMedals);

  /// Empty when the account has no usable cache.
  AccountProfileCache ReadProfile(const std::string& owner);
  void PersistProfile();

 private:
  Cloud& cloud;
  OwnedFile cache;
  std::optional<AccountProgression> progression;
  bool fresh = false;
};

}  // namespace Vusk::Networking
