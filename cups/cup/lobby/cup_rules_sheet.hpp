// The rules of the cup, in the generation under which the held cup began.
#pragma once

#include "cups/cup/cup_section.hpp"

namespace Vusk::UI {

class CupRulesSheet : public CupSection {
 public:
  using CupSection::CupSection;

  void OpenCupRules();
};

}  // namespace Vusk::UI
