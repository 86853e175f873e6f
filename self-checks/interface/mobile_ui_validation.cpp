#include "self-checks/interface/mobile_ui_validation.hpp"

#include "app/board/board_view.hpp"
#include "app/screen_kit.hpp"
#include "self-checks/harness/check_failed.hpp"

namespace Vusk::QA::MobileUiValidation {
namespace {

using UI::VuskGraphic;

/// The first active button at or below the root whose first text is the label; empty when there is none.
Ref<Button> FindButton(const Ref<Node>& root, const std::string& label, Match match) {
  for (const Ref<Button>& button : root ? root->All<Button>() : std::vector<Ref<Button>>()) {
    const Ref<TextLabel> caption = button->GetNode().First<TextLabel>();
    if (caption && (match == Match::Prefix ? caption->Text().starts_with(label) : caption->Text() == label)) {
      return button;
    }
  }
  return {};
}

Ref<VuskGraphic> FindGraphic(const Ref<Node>& root, std::string_view name) {
  for (const Ref<VuskGraphic>& graphic : root->All<VuskGraphic>()) {
    if (graphic->GetNode().Name() == name) {
      return graphic;
    }
  }
  return {};
}

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

void Require(bool condition, const std::string& message) {
  QA::Check(condition, "Mobile UI: " + message);
}

void PressLabel(const UI::VuskApp& app, const std::string& label, Match match) {
  const Ref<Button> button = FindButton(app.sheets.Content(), label, match);
  Require(button && button->IsInteractable(), "Missing active button: " + label);
  button->Invoke();
}

void CheckHintArrow(const UI::VuskApp& app) {
  const Ref<VuskGraphic> arrow = FindGraphic(app.Board().BoardRect(), "HintArrow");
  const Ref<VuskGraphic> backing = FindGraphic(app.Board().BoardRect(), "HintContrast");
  Require(arrow && backing && arrow->GetColor().r > 0.9F && arrow->GetColor().g > 0.9F &&
              Contrast(arrow->GetColor(), backing->GetColor()) >= 7,
          "Hint must use a visible white arrow with dark contrast");
}

double Luminance(Color color) {
  return 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
}

double Contrast(Color first, Color second) {
  const auto [darker, lighter] = std::minmax({Luminance(first), Luminance(second)});
  return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace Vusk::QA::MobileUiValidation
