/*
 * Puts a hint among the recorded actions of a journal, shifting later ones back.
 */
#include "account/runs/run_journal.hpp"

#include <algorithm>

namespace Vusk::Networking {

void RunJournal::InsertHint(std::string requestId, std::size_t position) {
  // A position past the end, such as 5 in a list of 3, becomes an append.
  const auto index = static_cast<std::ptrdiff_t>(std::min(position, actions.size()));
  actions.insert(actions.begin() + index, {.type = Core::ActionType::Hint, .requestId = std::move(requestId)});
}

}  // namespace Vusk::Networking
