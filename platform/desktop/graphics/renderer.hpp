// Draws a draw list with OpenGL. A context must be current for the whole life of a renderer.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/desktop/graphics/frame_damage.hpp"
#include "platform/desktop/graphics/render_target.hpp"
#include "platform/desktop/graphics/shader_program.hpp"
#include "platform/desktop/graphics/texture_cache.hpp"
#include "platform/scene/draw_list.hpp"

namespace Vusk {

class Renderer {
 public:
  /// The programs are linked here, through the cache.
  explicit Renderer(const ProgramCache& programs);

  /// Stretches the frame's screen over the whole target, and draws its samples within the damaged areas alone: those
  /// outside them keep what they held.
  void Draw(const DrawList& frame, const RenderTarget& target, const Damage& damage);
  /// As above, but each damaged area starts from the target's underlay, which holds the frame's first `underlaid`
  /// indices drawn, and only those after them are drawn over it.
  void Draw(const DrawList& frame, const RenderTarget& target, const Damage& damage, std::uint32_t underlaid);
  /// Draws the frame's first `upTo` indices, whole, into the target's underlay.
  void DrawUnderlay(const DrawList& frame, const RenderTarget& target, std::uint32_t upTo);
  /// Draws the whole frame.
  void Draw(const DrawList& frame, const RenderTarget& target);
  std::string RenderPng(const DrawList& frame, int width, int height);
  /// For the targets that this renderer draws into.
  [[nodiscard]] const SampleResolver& Resolver() const { return resolver; }

 private:
  /// Sets up the drawing of the frame into the framebuffer bound; the scale from its screen to the target's pixels.
  Vec2 Prepare(const DrawList& frame, const RenderTarget& target);
  /// The indices from `from` up to `upTo`, within the area alone when there is one; then a batch that cannot reach
  /// into it is skipped.
  void DrawBatches(const DrawList& frame, Vec2 scale, const PixelArea* area, std::span<const PixelArea> reach,
                   std::uint32_t from, std::uint32_t upTo);
  /// The indices from `from` on within one area of a frame drawn in part, leaving out the opaque pieces where a later
  /// one covers them.
  void DrawArea(const DrawList& frame, Vec2 scale, const PixelArea& area, std::span<const PixelArea> reach,
                const Damage& damage, std::uint32_t from);

  /// Directs the batches to come to one of the programs.
  void UseProgram(const ShaderProgram& wanted, Vec2 screenSize);

  /// One program draws every batch of a whole frame: one without a texture takes this one of full coverage, which
  /// leaves its colours as they are. A software driver then compiles one shader fewer before the first frame.
  const TexturePtr blank =
      std::make_shared<Texture>("Blank", 1, 1, PixelFormat::Coverage, std::vector<std::uint8_t>{255});
  ShaderProgram program;
  /// Frames drawn in part draw the batches without a texture with this one, made for the first of them, which gives
  /// the same pixels at less cost.
  ProgramCache programCache;
  std::optional<ShaderProgram> plain;
  const ShaderProgram* inUse = nullptr;
  SampleResolver resolver;
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  TextureCache textures;
};

}  // namespace Vusk
