/*
 * Compares each frame with the last remembered one, by its draw list and by its textures'
 * versions, so that new texture contents count even where the lists are equal.
 */
#include "platform/desktop/window/frame_memory.hpp"

#include <algorithm>

namespace Vusk {

bool FrameMemory::Changed(const DrawList& frame) {
  std::vector<std::uint64_t> versions(frame.batches.size());
  std::ranges::transform(frame.batches, versions.begin(),
                         [](const DrawBatch& batch) { return batch.texture ? batch.texture->Version() : 0; });
  if (frame == previous && versions == textureVersions) {
    return false;
  }
  previous = frame;
  textureVersions = std::move(versions);
  return true;
}

}  // namespace Vusk
