// Everything but the font and the colour that decides how a text is set.
#pragma once

#include "platform/scene/geometry.hpp"

namespace Vusk {

struct TextStyle {
  int fontSize = 14;
  int bestFitMin = 0;
  int bestFitMax = 0;  ///< 0 without best fit.
  float lineSpacing = 1;
  Align align = Align::UpperLeft;
  bool bold = false;
  bool wrap = true;
  bool truncate = false;
  bool richText = false;
};

}  // namespace Vusk
