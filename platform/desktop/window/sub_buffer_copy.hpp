// Shows part of a window's back buffer, where the window system can: the rest of the window keeps what it showed, and
// the back buffer keeps what was drawn into it, so that the next frame need only draw what changes again.
#pragma once

#include <span>

#include "platform/desktop/graphics/pixel_area.hpp"

namespace Vusk {

class SubBufferCopy {
 public:
  /// For the window whose OpenGL context is current, which must stay so for the life of this object.
  SubBufferCopy();

  /// Whether the window system can show part of the window.
  [[nodiscard]] bool Available() const { return copy != nullptr; }
  /// Shows the areas of the back buffer, in its pixels from the bottom left, after what was drawn into them.
  void Show(std::span<const PixelArea> areas) const;

 private:
  /// The window system's function, which the source file knows the type of.
  void (*copy)() = nullptr;
  void* display = nullptr;
  unsigned long drawable = 0;
};

}  // namespace Vusk
