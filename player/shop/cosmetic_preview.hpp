// Shows a cosmetic in motion on a sample chip, without putting it on or spending anything.
#pragma once

#include <string>

#include "app/controller.hpp"
#include "core/economy/economy_state.hpp"

namespace Vusk::UI {

class CosmeticPreview : public Controller {
 public:
  using Controller::Controller;

  /// Does nothing for an item that the wallet's catalogue lacks.
  void OpenCosmeticPreview(const std::string& id);
  /// Back to the workshop, just as it was left.
  void ReturnFromCosmeticPreview();

 private:
  struct Sample {
    Ref<Node> stage;
    Ref<Node> chip;
    /// The chip cosmetic that it wears.
    std::string material;
    /// Empty unless a ring cosmetic is shown.
    std::string ringEffect;
  };

  Sample BuildSample(const Ref<Node>& content, const Core::CosmeticItem& item);
  Routine AnimatePreview(Sample sample);
  void PoseChip(const Sample& sample, float elapsed) const;

  std::string previewShopSection = Core::CosmeticSlot::Chip;
  float previewShopScroll = 1;
};

}  // namespace Vusk::UI
