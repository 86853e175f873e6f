// Turns what happens to the window into what happens to a phone.
#pragma once

#include <chrono>

#include <SDL.h>

namespace Vusk {

class Host;
class PhoneWindow;

class WindowEvents {
 public:
  WindowEvents(PhoneWindow& source, Host& game) : window(source), host(game) {}

  /// Hands the host every event that comes before the deadline, as it comes, and then every one still pending.
  /// Closing the window, SIGTERM and SIGINT make it quit.
  void PumpUntil(std::chrono::steady_clock::time_point deadline);

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void FollowTextInput() const;

  PhoneWindow& window;
  Host& host;
  /// In a Russian layout the system sends a letter along with each shortcut.
  bool controlHeld = false;
};

}  // namespace Vusk
