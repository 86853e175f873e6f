// What the self-checks see inside the solo board's journal.
#pragma once

#include "player/saves/run_journal.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

template <>
struct Inspector::Of<UI::RunJournal> {
  UI::RunJournal& journal;

  [[nodiscard]] std::vector<std::string> GuestActionTypes() const {
    std::vector<std::string> types;
    for (const Core::GuestAction& action : journal.guestActions.value_or(std::vector<Core::GuestAction>())) {
      types.push_back(action.type);
    }
    return types;
  }
};

}  // namespace Vusk::QA
