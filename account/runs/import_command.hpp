// What is left of moving a guest's solutions into an account, and which of them are worth moving.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "account/wire/guest_import.hpp"
#include "base/fields.hpp"

namespace Vusk::Networking {

struct ImportCommand {
  std::string owner;
  /// That of the request for the first entry.
  std::string requestId;
  std::vector<Core::GuestReplay> entries;
  GuestImportSummary summary;
  VUSK_FIELDS(owner, requestId, entries, summary)
};

/// The moves that stand at the end of the journal; the largest int for a journal that makes no sense.
int GuestReplayMoves(const std::vector<Core::GuestAction>& actions);

/// The journals that beat the verified results, campaign first so that expeditions are open when their turn comes.
std::vector<Core::GuestReplay> SelectForImport(std::vector<Core::GuestReplay> entries,
                                               const VerifiedProgress& verified);

bool ValidImportCommand(const ImportCommand& command);
/// Whether the reply accepts exactly the one entry of this request.
bool ValidImportReceipt(const ImportEnvelope& reply, std::string_view requestId);

}  // namespace Vusk::Networking
