// The geometry of the icons.
#pragma once

#include "ui/graphics/pen.hpp"
#include "ui/graphics/shape.hpp"

namespace Vusk::UI {

/// A value that is no icon draws the snowflake.
void DrawIcon(const Pen& pen, VuskShape shape);

}  // namespace Vusk::UI
