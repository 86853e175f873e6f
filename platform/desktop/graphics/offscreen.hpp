// Drawing in a process that has no window and may have no display.
#pragma once

#include <string>

#include "platform/scene/draw_list.hpp"

namespace Vusk {

/// The bytes of a PNG file of the frame. The shader programs are kept in `programFolder`, unless it is empty. Throws
/// std::runtime_error.
std::string RenderPngOffscreen(const DrawList& frame, int width, int height, const std::string& programFolder = "");

}  // namespace Vusk
