/*
 * Drains SDL's events until a deadline and translates them into calls on the host. Pointer, wheel,
 * key and text events are posted as input for the next frame, with positions converted to the
 * phone's screen first, while quitting, pausing and focus take effect at once. Changes to the
 * window also make it redraw in full. The Ctrl state of the latest key event is kept between
 * events and decides whether the text that follows is passed on.
 */
#include "platform/desktop/window/window_events.hpp"

#include <thread>

#include "platform/desktop/window/phone_window.hpp"
#include "platform/host/host.hpp"
#include "platform/scene/scene.hpp"

namespace Vusk {

namespace {

/// A layout without Latin letters, such as the Russian one, still has its shortcuts where the Latin ones are.
SDL_Keycode LatinKey(const SDL_Keysym& key) {
  const bool latin = key.sym >= SDLK_a && key.sym <= SDLK_z;
  const bool letterPosition = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // The Russian key in the position of C has a Cyrillic sym, so its scancode, two past A, gives
  // SDLK_c. A Latin layout with moved letters, such as AZERTY, keeps its own sym.
  return !latin && letterPosition ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

std::optional<Key> Shortcut(const SDL_Keysym& key) {
  switch (LatinKey(key)) {
    case SDLK_a:
      return Key::SelectAll;
    case SDLK_c:
      return Key::Copy;
    case SDLK_x:
      return Key::Cut;
    case SDLK_v:
      return Key::Paste;
    default:
      return std::nullopt;
  }
}

std::optional<Key> EditingKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    default:
      // A letter without Ctrl gives nothing here; it arrives as SDL_TEXTINPUT instead.
      return (key.mod & KMOD_CTRL) != 0 ? Shortcut(key) : std::nullopt;
  }
}

}  // namespace

void WindowEvents::PumpUntil(std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  // Comes before the wait, so that the keys read during it already meet the text mode that the
  // scene wants.
  FollowTextInput();
  SDL_Event event;
  if (window.Offscreen()) {
    std::this_thread::sleep_until(deadline);  // No event comes, and SDL would wait for one by polling.
  }
  // A key is read as it comes, while the layout is still the one it was pressed in: typing tools that bind a spare key
  // to each character they send would otherwise lose characters to a frame spent asleep.
  for (Clock::duration left = deadline - Clock::now(); left > Clock::duration::zero(); left = deadline - Clock::now()) {
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin without sleeping until the
    // deadline.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    if (SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds)) != 0) {
      Handle(event);
    }
  }
  // Runs even when the deadline had passed before the loop began, so a late frame still gets its
  // input.
  while (SDL_PollEvent(&event) != 0) {
    Handle(event);
  }
}

void WindowEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      host.Quit();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      host.PostInput(PointerMove{window.ToScreen(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEWHEEL:
      host.PostInput(Wheel{window.ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key);
      break;
    case SDL_TEXTINPUT:
      // Relies on the key event having been handled before the text that it produces.
      if (!controlHeld) {
        host.PostInput(TextInput{event.text.text});
      }
      break;
    default:
      break;
  }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      host.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // The host ignores a repeated state, so maximizing a window that was not minimized resumes
      // nothing.
      host.SetPaused(false);
      window.OnExposed();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      host.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_RESIZED:
      // SDL sends RESIZED for changes from outside, such as the player's. SIZE_CHANGED also
      // follows the program's own calls, so it must not drop the chosen resolution.
      window.OnResized();
      [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
      window.OnExposed();
      break;
    case SDL_WINDOWEVENT_LEAVE:
      host.PostInput(PointerLeave{});
      break;
    default:
      break;
  }
}

void WindowEvents::HandleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) {
    return;
  }
  const Vec2 position = window.ToScreen(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    host.PostInput(PointerDown{position});
    return;
  }
  host.PostInput(PointerUp{position});
  // SDL made this click from a touch: once the finger is lifted no pointer hovers there, as a
  // mouse would.
  if (event.which == SDL_TOUCH_MOUSEID) {
    host.PostInput(PointerLeave{});
  }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
  // Read on releases too, before the early return, so that letting go of Ctrl lets text through
  // again.
  controlHeld = (event.keysym.mod & KMOD_CTRL) != 0;
  if (event.state != SDL_PRESSED) {
    return;
  }
  // A held Escape goes back once: its repeats fall through to EditingKey, which has nothing for
  // it. Other keys, such as Backspace, do repeat.
  if (event.keysym.sym == SDLK_ESCAPE && event.repeat == 0) {
    host.PostBack();
  } else if (const std::optional<Key> key = EditingKey(event.keysym)) {
    host.PostInput(KeyPress{*key, (event.keysym.mod & KMOD_SHIFT) != 0});
  }
}

void WindowEvents::FollowTextInput() const {
  const bool wanted = host.GetScene().WantsText();
  if (wanted && SDL_IsTextInputActive() == SDL_FALSE) {
    SDL_StartTextInput();
  } else if (!wanted && SDL_IsTextInputActive() == SDL_TRUE) {
    SDL_StopTextInput();
  }
}

}  // namespace Vusk
