// What the scenarios bring to the server: throw-away accounts and real solutions.
#pragma once

#include <optional>
#include <string>

#include "account/wire/credentials.hpp"
#include "core/progress/progress_store.hpp"

namespace Vusk {
class Random;
}

namespace Vusk::QA {

/// A fresh login that begins with the prefix, and a password that is known to this run alone.
Networking::Credentials DisposableCredentials(Random& random, const std::string& loginPrefix, std::string name);

/// Throws CheckFailed when the catalogue has no such level.
const Core::Level& LevelOf(const Core::ContentCatalog& catalog, int id);

/// The journal of a guest who plays the campaign level's stored solution; nothing when that does not win it.
std::optional<Core::GuestReplay> SolvedJournal(const Core::Level& level);

/// Records the clear, with no hint, and keeps its journal. Does not save.
void RecordAsGuest(Core::ProgressStore& store, const Core::Level& level, Core::GuestReplay journal);

}  // namespace Vusk::QA
