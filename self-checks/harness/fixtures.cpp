/*
 * Derives logins and passwords from random ids, and guest clears from the catalogue's stored
 * solutions. A solution is replayed through the puzzle engine before its journal is handed out,
 * and RecordAsGuest then books both the clear and the journal in a progress store.
 */
#include "self-checks/harness/fixtures.hpp"

#include <fmt/format.h>

#include "base/lists.hpp"
#include "base/random.hpp"
#include "core/puzzle/puzzle_engine.hpp"
#include "self-checks/harness/check_failed.hpp"

namespace Vusk::QA {

using Core::PuzzleEngine;

Networking::Credentials DisposableCredentials(Random& random, const std::string& loginPrefix, std::string name) {
  constexpr std::size_t LoginDigits = 8;
  constexpr std::size_t PasswordDigits = 12;
  // With the prefix "qa_" the login has at most 3 + 8 = 11 characters. The password is cut from a
  // second id, so the login gives none of it away.
  return {.username = loginPrefix + random.NewId().substr(0, LoginDigits),
          .password = random.NewId().substr(0, PasswordDigits),
          .name = std::move(name)};
}

const Core::Level& LevelOf(const Core::ContentCatalog& catalog, int id) {
  const Core::Level* level = catalog.Get(id);
  return level ? *level : throw CheckFailed(fmt::format("The catalogue has no level {}", id));
}

std::optional<Core::GuestReplay> SolvedJournal(const Core::Level& level) {
  Core::GuestReplay journal{.kind = Core::TaskKind::Campaign, .levelId = level.id};
  Core::BoardState state = PuzzleEngine::Initial(level);
  for (const int chipId : level.solution) {
    state = PuzzleEngine::Step(level, state, chipId).state;
    journal.actions.push_back({Core::ActionType::Move, chipId});
  }
  // Only the board after the last chip is judged.
  return PuzzleEngine::IsWon(level, state) ? std::optional(journal) : std::nullopt;
}

void RecordAsGuest(Core::ProgressStore& store, const Core::Level& level, Core::GuestReplay journal) {
  // The moves must be counted before the next line moves the journal away.
  store.RecordSolo(level, Count(journal.actions), /*noHint=*/true);
  store.Data().guestReplays.push_back(std::move(journal));
}

}  // namespace Vusk::QA
