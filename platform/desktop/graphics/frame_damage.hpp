// Where a frame differs from the one drawn before it, so that only those pixels are drawn again. A pixel keeps its
// value when the pieces that cover it are the same, in the same order, in both frames: the pieces that are not matched
// between the two (changed, added, removed or reordered ones) are where the frame has changed, in both places.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/graphics/pixel_area.hpp"
#include "platform/scene/draw_list.hpp"

namespace Vusk {

/// What to draw again of a frame.
struct Damage {
  /// None when the frame looks as the last did. No two overlap or touch: at least a pixel lies between them.
  std::vector<PixelArea> areas;
  /// The part of the screen (in its units) that each batch of the frame can touch; a batch outside an area is skipped.
  std::vector<Rect> batchBounds;
  /// The areas cover the whole target.
  bool whole = false;
  /// How many indices, from the first, draw what they drew in the last frame: the pieces they make up are the same, in
  /// the same places of the drawing order. None when the last frame is not known.
  std::uint32_t unchangedIndices = 0;
  /// Where a picture kept of the first indices of the last frame (as many as `Update` was told) no longer shows those
  /// of this one: around the pieces among them that differ from the ones in their places. Each lies within an area.
  std::vector<PixelArea> underlayStale;
  /// That picture cannot be mended where it is stale: the pieces among those indices do not all span the indices they
  /// did, or the frame is drawn whole.
  bool underlayLost = false;

  /// Pixels where an opaque piece of this frame replaces every sample, and the indices of opaque pieces drawn before
  /// it that need not be drawn there. Drawn twice on a sample, an opaque piece leaves what it leaves drawn once, so
  /// they can be drawn around the pixels in overlapping rectangles.
  struct Covered {
    PixelArea pixels;
    std::uint32_t firstIndex = 0;
    std::uint32_t endIndex = 0;
  };
  /// At most one within each area.
  std::vector<Covered> covered;
};

class FrameDamage {
 public:
  /// Compares the frame with the one before it and remembers it. The areas are in pixels of a target of that size,
  /// over which the frame's screen is stretched. `underlay` is how many of the last frame's first indices a picture
  /// is kept of, if any.
  Damage Update(const DrawList& frame, Vec2 targetPixels, std::uint32_t underlay = 0);
  /// The next frame is drawn whole, as when the picture it would be drawn over has been lost.
  void Forget() { remembered = false; }

  /// Beyond this many areas, neighbours are drawn as one.
  static constexpr std::size_t MostAreas = 8;

 private:
  /// The part of one piece that lies in one batch.
  struct Fragment {
    std::uint64_t hash = 0;
    Rect bounds;  ///< Screen units, within a pixel of its clip; empty when it shows nothing.
    std::uint32_t batch = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint64_t textureVersion = 0;
  };

  /// A change, where it lies in its frame: its position among that frame's fragments.
  struct Change {
    Rect bounds;
    bool before = false;  ///< In the last frame; otherwise in this one.
    std::size_t at = 0;
  };
  /// A fragment that is the same in both frames, at its positions in each.
  struct Kept {
    std::size_t before = 0;
    std::size_t now = 0;
  };
  /// The outline of a fragment that is a fan of opaque triangles with no picture, and its clip: whatever lies on one
  /// side of every edge of the outline, the fan covers.
  struct Outline {
    std::vector<Vec2> corners;
    Rect clip;
  };

  static std::optional<Outline> OpaqueOutline(const DrawList& frame, const Fragment& fragment);
  /// Whether the fragment writes its own colour whatever lies beneath: opaque at every corner, without a picture.
  static bool Opaque(const DrawList& frame, const Fragment& fragment);
  /// Whether every sample of the pixels, with a pixel to spare, lies inside the outline and its clip.
  static bool Covers(const Outline& outline, const PixelArea& pixels, Vec2 scale);
  /// Finds, within each area of a frame drawn in part, the largest pixels that an opaque fan of the frame covers with
  /// opaque pieces drawn just before it.
  static void FindCovered(const DrawList& frame, const std::vector<Fragment>& now, Vec2 scale, Damage& damage);
  /// Leaves out the changes that an unchanged opaque fragment drawn after them hides whole, in both frames.
  void DropHidden(const DrawList& frame, const std::vector<Fragment>& now, const std::vector<Kept>& kept, Vec2 scale,
                  Vec2 targetPixels, std::vector<Change>& changes) const;
  /// False when the list is not as a painter makes it (pieces and batches in order, every index once and in range).
  /// `scale` is from the frame's screen to the target's pixels.
  bool Split(const DrawList& frame, Vec2 scale, std::vector<Fragment>& out, std::vector<Rect>& batchBounds) const;
  [[nodiscard]] bool Same(const Fragment& before, const DrawList& frame, const Fragment& now) const;
  /// The bounds of the fragments of each frame that have no equal in the other, in order; false when too many have
  /// changed to be worth the search.
  bool Unmatched(const DrawList& frame, const std::vector<Fragment>& now, Vec2 scale, Vec2 targetPixels,
                 std::vector<Rect>& changed) const;
  /// The indices before the first fragment that differs from the one in its place in the last frame.
  [[nodiscard]] std::uint32_t UnchangedIndices(const DrawList& frame, const std::vector<Fragment>& now) const;
  /// The bounds, in both frames, of the fragments among the first `underlay` indices that differ from the ones in
  /// their places; false when those fragments do not all span the same indices as the ones in their places.
  bool ChangedInPlace(const DrawList& frame, const std::vector<Fragment>& now, std::uint32_t underlay,
                      std::vector<Rect>& changed) const;

  DrawList previous;
  std::vector<Fragment> fragments;
  Vec2 previousTarget;
  bool remembered = false;
};

/// The smallest pixels that hold everything drawn inside the rectangle, with a pixel to spare for rounding, within
/// the target.
PixelArea CoveringPixels(const Rect& screenRect, Vec2 scale, Vec2 targetPixels);

/// Joins areas that overlap or touch, and the pairs that waste the fewest pixels joined, until at most `most` remain
/// and no two overlap or touch.
std::vector<PixelArea> MergeAreas(std::vector<PixelArea> areas, std::size_t most);

}  // namespace Vusk
