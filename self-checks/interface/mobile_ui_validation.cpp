/*
 * Presses, assertions and captures that the interface suites share, working on the live scene
 * through its buttons and graphics. Each expectation goes through Require, which puts a common
 * prefix on the message. Press and PressCosmetic do their work at once and then wait a frame, so a
 * caller that awaits them inspects the screen after the game has had a frame to answer.
 */
#include "self-checks/interface/mobile_ui_validation.hpp"

#include <fmt/format.h>

#include "app/board/board_view.hpp"
#include "self-checks/harness/check_failed.hpp"
#include "self-checks/harness/finger.hpp"
#include "self-checks/harness/native_capture.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"

namespace Vusk::QA::MobileUiValidation {

void Require(bool condition, const std::string& message) {
  QA::Check(condition, "Mobile UI: " + message);
}

void PressLabel(const VuskApp& app, const std::string& label, Match match) {
  const Ref<Button> button = FindButton(app.sheets.Content(), label, match);
  Require(button && button->IsInteractable(), "Missing active button: " + label);
  // An empty reason means that the tap can land. Otherwise the reason becomes part of the failure
  // message, and nothing is tapped.
  const std::string reason = WhyNotPressed(app.host.GetScene(), button);
  Require(reason.empty(), Unpressed(label, reason));
  TapCentre(app.host.GetScene(), button);
}

Routine Press(const VuskApp& app, std::string label, Match match) {
  PressLabel(app, label, match);
  co_await NextFrame();
}

Routine PressCosmetic(const VuskApp& app, std::string id, std::string expectedAction) {
  Require(TryPressCosmetic(app, id, expectedAction), "Missing cosmetic UI action: " + id + " " + expectedAction);
  co_await NextFrame();
}

void CheckHintArrow(const VuskApp& app) {
  const Ref<VuskGraphic> arrow = FirstNamed<VuskGraphic>(app.Board().BoardRect(), "HintArrow");
  const Ref<VuskGraphic> backing = FirstNamed<VuskGraphic>(app.Board().BoardRect(), "HintContrast");
  Require(arrow && backing && HintArrowStandsOut(arrow->GetColor(), backing->GetColor()),
          "Hint must use a visible white arrow with dark contrast");
}

void CheckReceipt(const VuskApp& app, int coins, int hints) {
  Require(app.sheets.IsOpen("reward-receipt"), "Gift receipt missing");
  const std::pair<std::string, int> prizes[] = {{"CoinPrize", coins}, {"HintPrize", hints}};
  for (const auto& [name, count] : prizes) {
    const Ref<Node> row = app.sheets.Content()->Find("PrizeResources/" + name);
    // An amount of zero needs no row: 30 coins and 0 hints demand a picture and "+30" in
    // CoinPrize, and HintPrize may be absent.
    Require(count <= 0 || (row && ShowsArtwork(row) && CountTexts(row, fmt::format("+{}", count)) > 0),
            "Receipt resource art/amount missing: " + name);
  }
}

std::vector<Ref<VuskGraphic>> ShadedFaces(const Ref<Node>& root) {
  std::vector<Ref<VuskGraphic>> faces = AllNamed<VuskGraphic>(root, "Face");
  // Flat faces are dropped here, so an empty result does not mean that there are no chips.
  std::erase_if(faces, [](const Ref<VuskGraphic>& face) { return !face->IsShaded(); });
  return faces;
}

Routine Capture(const VuskApp& app, std::string destination, std::string file) {
  co_await EndOfFrame();
  NativeCapture::Capture(app.host, JoinPath(destination, file));
}

}  // namespace Vusk::QA::MobileUiValidation
