// The cup's state, its commands and the frame of its screen.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/wire/featured_request.hpp"
#include "app/controller.hpp"

namespace Vusk::Networking {
struct CupEnvelope;
}

namespace Vusk::UI {

class CupState;

class CupScreen : public Controller {
 public:
  explicit CupScreen(VuskApp& owner);
  ~CupScreen();

  /// Tells the server how the player's chip looks, and then enters the mode.
  void OpenLighthouseCup();

  [[nodiscard]] const CupState& State() const;
  [[nodiscard]] std::string PollPath() const;
  void ReceiveCup(const std::optional<Networking::CupEnvelope>& reply, const std::string& error);
  /// The suffix is one of CupCommand. `refused` hears the server's reason when it turns the command down.
  void SendCupCommand(const std::string& suffix, Networking::FeaturedRequest request,
                      std::function<void(const std::string&)> refused = {});
  /// Drops all that belongs to the account that has gone.
  void ForgetCup();
  /// Ends the replay, and has the next snapshot adopted in silence.
  void InterruptPresentation();

  void BuildCupScreen();
  /// Refreshes the built screen from the snapshot.
  void RenderCupView();
  /// The frame step of whatever follows the clock or a pending command.
  void RenderCupClock();

 private:
  struct Sections;

  void EnterLighthouseCup();
  void BuildHeader();
  void BuildBracketButton(const Ref<Node>& header);
  void BuildBody();
  void BuildStageOverview();
  void BuildDetails();

  std::unique_ptr<Sections> sections;
  /// An entry waits for the server to confirm the player's look.
  bool cupEntering = false;
  /// The next poll asks for the current cup, which may be a newer one than that held.
  bool cupRefreshCurrent = false;
  Ref<TextLabel> cupStatusText;
  Ref<TextLabel> cupCountdownText;
};

}  // namespace Vusk::UI
