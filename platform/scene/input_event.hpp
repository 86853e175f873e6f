// What a back end tells the scene about the pointer and the keyboard. Positions are screen pixels, y up.
#pragma once

#include <string>
#include <variant>

#include "platform/scene/geometry.hpp"

namespace Vusk {

struct PointerDown {
  Vec2 position;
};

struct PointerMove {
  Vec2 position;
};

struct PointerUp {
  Vec2 position;
};

/// The pointer is gone: the mouse left the window, or a finger was lifted. A press still held ends without a click.
struct PointerLeave {};

struct Wheel {
  Vec2 position;
  float notches = 0;  ///< Positive towards the top of the content.
};

/// Committed UTF-8 from the system's text input.
struct TextInput {
  std::string text;
};

/// Editing keys. The back end maps its shortcuts (Ctrl+C and so on) onto the last four.
enum class Key { Left, Right, Home, End, Backspace, Delete, Enter, SelectAll, Copy, Cut, Paste };

struct KeyPress {
  Key key{};
  bool shift = false;
};

using InputEvent = std::variant<PointerDown, PointerMove, PointerUp, PointerLeave, Wheel, TextInput, KeyPress>;

}  // namespace Vusk
