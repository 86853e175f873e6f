// The geometry of what stands on a board.
#pragma once

#include "ui/graphics/pen.hpp"
#include "ui/graphics/shape.hpp"

namespace Vusk::UI {

/// The edge of one of the chip shapes, within the outer radius.
Points ChipContour(VuskShape shape, Vec2 centre, float outer);
void DrawStone(const Pen& pen);
void DrawIceTile(const Pen& pen);
void DrawChain(const Pen& pen);

}  // namespace Vusk::UI
