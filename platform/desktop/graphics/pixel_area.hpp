// A rectangle of whole pixels of a picture, from its bottom left.
#pragma once

namespace Vusk {

struct PixelArea {
  int left = 0;
  int bottom = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] int Right() const { return left + width; }
  [[nodiscard]] int Top() const { return bottom + height; }
  [[nodiscard]] long long Pixels() const { return static_cast<long long>(width) * height; }
  bool operator==(const PixelArea&) const = default;
};

}  // namespace Vusk
