// The screen that the game is drawn on.
#pragma once

#include <string>

#include "platform/scene/geometry.hpp"

namespace Vusk {

struct DrawList;

class Display {
 public:
  virtual ~Display() = default;

  /// In pixels.
  [[nodiscard]] virtual Vec2 Size() const = 0;
  /// The part of the screen, in pixels from its bottom left, that no notch or system bar covers.
  [[nodiscard]] virtual Rect SafeArea() const = 0;
  /// The pixels at the bottom of the screen that the on-screen keyboard covers; 0 while it is closed.
  [[nodiscard]] virtual float KeyboardHeight() const = 0;
  /// Makes the screen exactly this many pixels from the next frame on, whatever the size of its window.
  virtual void SetResolution(int width, int height) = 0;

  /// Whether anyone can see a frame. Nothing is drawn while no one can.
  [[nodiscard]] virtual bool Visible() const = 0;
  virtual void Present(const DrawList& frame) = 0;
  /// The bytes of a PNG file of the frame, drawn off screen. Throws std::runtime_error when it cannot be drawn.
  virtual std::string RenderPng(const DrawList& frame, int width, int height) = 0;

  /// Fills whatever part of a window the screen leaves free.
  Color marginColor = Color::Black;
};

}  // namespace Vusk
