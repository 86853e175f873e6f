// Turns what happens to the window into what happens to a phone.
#pragma once

#include <SDL.h>

namespace Vusk {

class Host;
class PhoneWindow;

class WindowEvents {
 public:
  WindowEvents(PhoneWindow& source, Host& game) : window(source), host(game) {}

  /// Hands the host every pending event. Closing the window, SIGTERM and SIGINT make it quit.
  void Pump();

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
