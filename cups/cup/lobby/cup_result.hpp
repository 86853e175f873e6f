// How a cup ended, what it paid, and the way into the next one.
#pragma once

#include <string>

#include "cups/cup/cup_section.hpp"

namespace Vusk::UI {

class CupResult : public CupSection {
 public:
  using CupSection::CupSection;

  void BuildCupResult(const Ref<Node>& parent);
  /// The frame step of the next cup's button and its requirement.
  void Update() const;

 private:
  [[nodiscard]] std::string Headline() const;
  void BuildPayout(const Ref<Node>& parent) const;
  void BuildFunds(const Ref<Node>& parent) const;
  [[nodiscard]] bool CupCanOpenNext() const;
  [[nodiscard]] std::string CupNextRequirement() const;
  void OpenNextCup();

  Ref<Button> cupNextButton;
  Ref<TextLabel> cupNextRequirement;
};

}  // namespace Vusk::UI
