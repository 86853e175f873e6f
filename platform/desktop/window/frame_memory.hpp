// Tells whether a frame looks any different from the one before, so that a still screen costs no drawing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/draw_list.hpp"

namespace Vusk {

class FrameMemory {
 public:
  /// Remembers the frame; true when it differs from the one remembered.
  bool Changed(const DrawList& frame);

 private:
  DrawList previous;
  std::vector<std::uint64_t> textureVersions;
};

}  // namespace Vusk
