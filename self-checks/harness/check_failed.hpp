// How a broken rule ends a self-check.
#pragma once

#include <stdexcept>
#include <string>

namespace Vusk::QA {

/// Leaves the routines of a scenario, running their scope guards, and becomes its failure verdict.
class CheckFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Always true, so that a report can note the rule: `report.guestPreserved = Check(same, "...")`.
inline bool Check(bool holds, const std::string& failure) {
  if (!holds) {
    throw CheckFailed(failure);
  }
  return true;
}

}  // namespace Vusk::QA
