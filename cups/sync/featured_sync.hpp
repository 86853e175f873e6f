// Keeps the two server-run modes, the cup and the storm, in step with the server.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/flow/due_timer.hpp"
#include "account/wire/featured_request.hpp"
#include "app/controller.hpp"
#include "app/play_mode.hpp"
#include "cups/sync/featured_audio.hpp"

namespace Vusk::Networking {
struct CupEnvelope;
struct StormEnvelope;
}  // namespace Vusk::Networking

namespace Vusk::Core {
struct EconomyState;
}

namespace Vusk::UI {

/// Whether the HTTP status says that repeating a command is of no use.
bool DefinitiveRefusal(std::int64_t code);

class FeaturedSync : public Controller {
 public:
  using Controller::Controller;

  /// The frame step: follows the account, sends what is due, and moves the clocks on.
  void UpdateFeaturedModes();
  void SuspendFeaturedPresentation(bool paused);
  /// Whether that mode's screen is the one on show.
  [[nodiscard]] bool Showing(PlayMode mode) const;
  /// The same, and the player is there to see and hear it.
  [[nodiscard]] bool Presenting(PlayMode mode) const { return Showing(mode) && !featuredPresentationPaused; }
  void PlayFeaturedSound(const std::string& name) { audio.PlayFeaturedSound(name); }

  /// The entry guard of both modes; tells the player why when it refuses.
  bool CanEnterFeaturedMode();
  /// Leaves whatever was being played. The caller builds the screen.
  void EnterFeaturedMode(PlayMode mode);

  /// Whether a cup or storm command is still unconfirmed.
  [[nodiscard]] bool FeaturedPending() const;
  /// The server's reason, when it has turned a command down for good.
  using Refused = std::function<void(const std::string& reason)>;

  /// Gives the request its id and posts it, showing `status` until the reply.
  void SendCommand(const std::string& path, Networking::FeaturedRequest request, std::string status,
                   Refused refused = {});
  void PollAtOnce() { featuredPollAt.Wake(); }

  /// Hands a reply to the mode that it belongs to.
  void Receive(const std::optional<Networking::CupEnvelope>& reply, const std::string& error);
  void Receive(const std::optional<Networking::StormEnvelope>& reply, const std::string& error);
  /// What every good reply does, and every bad one.
  void AcceptReply(std::int64_t serverNow, const std::optional<Core::EconomyState>& economy);
  void RejectReply(const std::string& error, const char* fallback);
  /// Shows the server's reason, made neutral, or the fallback where it gave none.
  void ShowError(const std::string& error, const char* fallback);

  /// The account whose cup, run and moves are held; "" for none.
  [[nodiscard]] const std::string& Owner() const { return featuredAccountId; }

  /// While it is not empty it replaces the status line of either mode.
  std::string featuredStatus;

 private:
  /// When the next poll follows a reply.
  enum class Pace { AsPlanned, AfterCommand };

  void FollowAccount();
  void ResendOrPoll();
  void Request(const std::string& path, const std::optional<std::string>& body, Pace pace, Refused refused = {});
  template <class Envelope>
  void RequestAs(const std::string& path, const std::optional<std::string>& body, Pace pace, Refused refused);
  void UpdateFeaturedClocks();

  FeaturedAudio audio{app};
  std::string featuredAccountId;
  Networking::DueTimer featuredPollAt{host};
  bool featuredPresentationPaused = false;
};

}  // namespace Vusk::UI
