// The game's moving screens, drawn frame by frame into a window as the game draws them, only where they changed, and
// drawn whole by the same renderer: each frame must come out byte for byte the same both ways.
#include <algorithm>
#include <array>
#include <tuple>

#include <gtest/gtest.h>

#include "app/play/solo_hints.hpp"
#include "platform/desktop/graphics/frame_presenter.hpp"
#include "platform/desktop/graphics/gl_window.hpp"
#include "platform/desktop/graphics/png.hpp"
#include "platform/desktop/window/phone_fit.hpp"
#include "tests/game_rig/cup_fight.hpp"
#include "tests/game_rig/online_game_test.hpp"

namespace Vusk::Testing {
namespace {

constexpr Color Margin{0.2F, 0.3F, 0.4F};

/// How the window system is given a frame that was drawn in part.
enum class Presenting {
  /// Only the changed areas are copied to the screen, and the back buffer keeps what was drawn into it.
  InPart,
  /// Every frame is swapped whole, after which the back buffer holds nothing of use.
  Swapped,
};

/// An off-screen window of its own size, where the frames are shown, read back and compared. The frames drawn in part
/// go to a back buffer and a screen of their own, which behave as a window's do.
class TwoWays {
 public:
  explicit TwoWays(Vec2 windowPixels, Presenting presenting = Presenting::InPart)
      : pixels(windowPixels), presenting(presenting) {
    for (const Buffer* buffer : {&back, &screen}) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer->colour.Id());
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y));
      glBindFramebuffer(GL_FRAMEBUFFER, buffer->framebuffer.Id());
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer->colour.Id());
      Fill(*buffer);
    }
  }

  /// Shows the frame through the presenter that keeps its picture, and through one that is told before each frame
  /// that the window has lost what it showed, so that it draws the frame whole.
  void Compare(const DrawList& frame) {
    const Rect area = FitInside(pixels, frame.screenSize);
    last = frame;
    ++frames;
    const Presented shown = kept.Show(frame, pixels, area, Margin);
    if (shown.drawn) {
      ++drawn;
      Present(shown);
    }
    const Damage damage = probe.Update(frame, frame.screenSize);
    if (damage.areas.empty()) {
      ++still;
    } else if (!damage.whole) {
      ++partial;
    }
    // Left alone, the screen holds the last frame, which was compared: this one drawn whole must look the same.
    const std::vector<std::uint8_t> onScreen = Read(screen.framebuffer.Id());
    whole.Forget();
    whole.Show(frame, pixels, area, Margin);
    if (Read(0) != onScreen && differing++ == 0) {
      ADD_FAILURE() << "frame " << frames << " differs from the same frame drawn whole"
                    << (shown.drawn ? "" : ", though it was taken to look as the last one did");
    }
  }

  /// As after the window was covered and shown again.
  void Expose() { kept.Forget(); }
  [[nodiscard]] long long OverUnderlay() const { return kept.FramesOverUnderlay(); }
  [[nodiscard]] long long UnderlaysDrawn() const { return kept.UnderlaysDrawn(); }

  /// A capture of the last frame, at the window's size, between frames as the game may take one: it is the frame
  /// drawn whole, and the frames after it are still drawn in part over the kept picture.
  void Capture() {
    const TexturePtr picture =
        DecodePng("Capture", renderer.RenderPng(last, static_cast<int>(pixels.x), static_cast<int>(pixels.y)));
    EXPECT_TRUE(std::ranges::equal(picture->Pixels(), Read(screen.framebuffer.Id())))
        << "a capture of frame " << frames;
  }

  int frames = 0;
  /// Frames that the presenter drew only in part, and those it did not draw at all.
  int partial = 0;
  int still = 0;
  /// Frames that the presenter drew into the window.
  int drawn = 0;
  int differing = 0;

 private:
  struct Buffer {
    GlRenderbuffer colour;
    GlFramebuffer framebuffer;
  };

  /// What the window system does with the back buffer: a swap shows it whole and leaves it holding nothing of use
  /// (here, a colour that no frame has); a copy in part shows only the areas and leaves it as it is.
  void Present(const Presented& shown) {
    const auto copy = [&](const PixelArea& area) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, back.framebuffer.Id());
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen.framebuffer.Id());
      glBlitFramebuffer(area.left, area.bottom, area.Right(), area.Top(), area.left, area.bottom, area.Right(),
                        area.Top(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    glDisable(GL_SCISSOR_TEST);
    if (shown.whole || presenting == Presenting::Swapped) {
      copy({0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)});
      Fill(back);
      kept.WindowBufferReplaced();
    } else {
      std::ranges::for_each(shown.areas, copy);
    }
  }

  static void Fill(const Buffer& buffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer.Id());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  [[nodiscard]] std::vector<std::uint8_t> Read(GLuint framebuffer) const {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(pixels.x * pixels.y) * RgbaBytes);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, static_cast<GLsizei>(pixels.x), static_cast<GLsizei>(pixels.y), GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    return bytes;
  }

  static SdlSubsystem OffscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return {SDL_INIT_VIDEO, "Drawing off screen is not available"};
  }

  Vec2 pixels;
  Presenting presenting;
  DrawList last;
  SdlSubsystem video = OffscreenVideo();
  GlWindow window{"", static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
  Buffer back;
  Buffer screen;
  Renderer renderer{ProgramCache()};
  FramePresenter kept{renderer, back.framebuffer.Id()};
  FramePresenter whole{renderer};
  /// Tells which frames change only in part.
  FrameDamage probe;
};

class Redraw : public OnlineGameTest {
 protected:
  /// Every frame that the game presents from now on is compared.
  void Watch(GamePhone& phone, Vec2 windowPixels) {
    ways.emplace(windowPixels);
    phone.display.visible = true;
    phone.display.presented = [this](const DrawList& frame) { ways->Compare(frame); };
  }

  void TearDown() override {
    anna.display.presented = nullptr;
    if (ways) {
      EXPECT_EQ(ways->differing, 0) << "of " << ways->frames << " frames";
    } else {
      ADD_FAILURE() << "No frame was watched";
    }
    OnlineGameTest::TearDown();
  }

  std::optional<TwoWays> ways;
};

/// A rectangle of one piece, in its clip, with a texture or none, and a second one in the same piece if it is given.
struct Layer {
  Rect rect;
  Color color;
  Rect clip{0, 0, 64, 64};
  TexturePtr texture;
  Rect second;
};

/// Rectangles in order, one piece each; those that follow one with the same clip and texture are in its batch.
DrawList Rectangles(const std::vector<Layer>& layers) {
  DrawList list{.screenSize = {64, 64}};
  for (const auto& [rect, color, clip, texture, second] : layers) {
    const auto index = static_cast<std::uint32_t>(list.indices.size());
    for (const Rect& part : second.IsEmpty() ? std::vector<Rect>{rect} : std::vector<Rect>{rect, second}) {
      const auto first = static_cast<std::uint32_t>(list.vertices.size());
      for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        list.vertices.push_back({part.Min() + part.Size() * corner, corner, color});
      }
      list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const auto count = static_cast<std::uint32_t>(list.indices.size()) - index;
    if (!list.batches.empty() && list.batches.back().clip == clip && list.batches.back().texture == texture) {
      list.batches.back().indexCount += count;
    } else {
      list.batches.push_back({texture, clip, index, count});
    }
    list.pieces.push_back({index, count});
  }
  return list;
}

/// A picture of four by four pixels in two colours, as a checkerboard, which shows its texels when stretched.
std::shared_ptr<Texture> Checkers() {
  std::vector<std::uint8_t> pixels;
  for (int at = 0; at < 16; ++at) {
    const bool dark = (at % 4 + at / 4) % 2 == 0;
    pixels.insert(pixels.end(),
                  {dark ? std::uint8_t{30} : std::uint8_t{220}, 140, dark ? std::uint8_t{200} : std::uint8_t{40}, 200});
  }
  return std::make_shared<Texture>("Checkers", 4, 4, PixelFormat::Rgba, std::move(pixels));
}

TEST_F(Redraw, AClipThatBeginsRightBesideAChangeIsDrawnAsInAWholeFrame) {
  // The change covers columns and rows 19 to 30 with its pixel to spare; one clip begins at column 31 and another at
  // row 31, and multisampled drawing may spill from each into the change.
  const Rect everything{0, 0, 64, 64};
  const Rect clip{31, 0, 20, 64};
  ways.emplace(Vec2(64, 64));
  for (const Color changing : {Color::White, Color{1, 0, 0}, Color{0, 0, 1}}) {
    ways->Compare(Rectangles({{{0, 0, 64, 64}, Color::Black, everything},
                              {{20, 20, 10, 10}, changing, everything},
                              {{25, 10, 30, 40}, Color{0, 1, 0, 0.5F}, clip},
                              {{0, 25, 64, 20}, Color{1, 1, 0, 0.5F}, {0, 31, 64, 33}}}));
  }
  EXPECT_EQ(ways->partial, 2);
}

TEST_F(Redraw, AClipThatNarrowsAloneIsDrawnAgain) {
  const Rect everything{0, 0, 64, 64};
  ways.emplace(Vec2(64, 64));
  for (const float clipWidth : {64.0F, 40.5F, 40.5F}) {
    ways->Compare(Rectangles(
        {{{0, 0, 64, 64}, Color::Black, everything}, {{10, 10, 44, 44}, Color::White, {0, 0, clipWidth, 64}}}));
  }
  EXPECT_EQ(ways->partial, 1);
  EXPECT_EQ(ways->still, 1);
}

TEST_F(Redraw, APieceSlidingOutOfItsClipIsDrawnAsInAWholeFrameUntilItHasGone) {
  // A clip is drawn rounded to whole pixels, and may spill past them, so a piece just outside it can still show in
  // the pixel beside its edge. The clip's edges round down on the left and bottom and up on the right and top, and the
  // piece slides a quarter of a pixel a frame from inside, across one edge, to two pixels beyond it.
  const Rect everything{0, 0, 64, 64};
  const Rect clip{20.25F, 18.25F, 20.5F, 24.5F};
  const struct {
    const char* what;
    Vec2 from;
    Vec2 step;
  } cases[] = {
      {"out on the left", {24, 27}, {-0.25F, 0}},
      {"out on the right", {31, 27}, {0.25F, 0}},
      {"out at the bottom", {27, 22}, {0, -0.25F}},
      {"out at the top", {27, 30}, {0, 0.25F}},
  };
  for (const auto& [what, from, step] : cases) {
    SCOPED_TRACE(what);
    ways.emplace(Vec2(64, 64));
    for (int frame = 0; frame < 48; ++frame) {
      const Vec2 at = from + step * static_cast<float>(frame);
      ways->Compare(Rectangles({{{0, 0, 64, 64}, Color::Black, everything},
                                {{at.x, at.y, 6, 6}, Color::White, clip},
                                {{2, 2, 8, 8}, Color{0, 0, 1, 0.5F}, everything}}));
    }
    EXPECT_EQ(ways->differing, 0);
  }
}

TEST_F(Redraw, WhatLiesBeneathAChangeIsDrawnOnceAndMendedOrDrawnAgainWhenItChanges) {
  // One batch, split where the change begins: the layers beneath it come from the underlay, the one above is drawn.
  // At the eighth frame a layer beneath changes its colour, or begins to change its size at every frame.
  const Rect everything{0, 0, 64, 64};
  for (const bool growing : {false, true}) {
    SCOPED_TRACE(growing ? "a layer beneath growing" : "a colour beneath");
    ways.emplace(Vec2(64, 64));
    for (int frame = 0; frame < 12; ++frame) {
      const float size = 8.0F + static_cast<float>(frame % 4) * 2.5F;
      const bool changed = frame >= 7;
      const float grown = changed && growing ? static_cast<float>(frame - 6) : 0.0F;
      ways->Compare(Rectangles({{{0, 0, 64, 64}, Color::Black, everything},
                                {{10, 10, 40 + grown, 40},
                                 changed && !growing ? Color{0.2F, 0.6F, 0.3F} : Color{0.5F, 0.5F, 0.7F, 0.8F},
                                 everything},
                                {{20, 20, size, size}, Color{1, 0, 0, 0.7F}, everything},
                                {{5, 27, 50, 6}, Color{0, 0, 1, 0.5F}, everything}}));
    }
    EXPECT_EQ(ways->partial, 11);
    if (growing) {
      // The underlay is drawn at the third frame and mended at the eighth; when the layer beneath changes again at the
      // ninth, the underlay is given up. Since it served only six frames, the next waits for the frames to change from
      // the same place three times running, not twice: it is drawn at the tenth, beneath the growing layer.
      EXPECT_EQ(ways->OverUnderlay(), 6 + 3);
      EXPECT_EQ(ways->UnderlaysDrawn(), 2);
    } else {
      // Drawn at the third frame and mended where the colour changed.
      EXPECT_EQ(ways->OverUnderlay(), 10);
      EXPECT_EQ(ways->UnderlaysDrawn(), 1);
    }
  }
}

TEST_F(Redraw, AChangeThatAnOpaqueLayerAboveHidesIsNotDrawn) {
  // A square breathes beneath a card: opaque, the card hides it until the square grows past its edge; translucent, or
  // with a picture, or clipped, it does not hide it at all.
  const Rect everything{0, 0, 64, 64};
  const TexturePtr white =
      std::make_shared<Texture>("White", 1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>{255, 255, 255, 255});
  const struct {
    const char* what;
    Color card;
    TexturePtr picture;
    Rect clip;
    int drawn;
  } cases[] = {
      {"an opaque card", Color{0.3F, 0.4F, 0.5F}, nullptr, everything, 1 + 3 + 3},
      {"a translucent card", Color{0.3F, 0.4F, 0.5F, 0.99F}, nullptr, everything, 20},
      {"an opaque card with a picture", Color{0.3F, 0.4F, 0.5F}, white, everything, 20},
      {"an opaque card clipped below the square's top", Color{0.3F, 0.4F, 0.5F}, nullptr, {0, 0, 64, 28}, 20},
  };
  for (const auto& [what, card, picture, clip, drawn] : cases) {
    SCOPED_TRACE(what);
    ways.emplace(Vec2(64, 64));
    for (int frame = 0; frame < 20; ++frame) {
      // Within the card but at the last two of every eight frames, when it reaches past its left edge, by a lot or by
      // less than a pixel.
      const float grown = frame % 8 == 6 ? 14.0F : frame % 8 == 7 ? 12.4F : static_cast<float>(frame % 3);
      ways->Compare(Rectangles({{{0, 0, 64, 64}, Color::Black, everything},
                                {{24 - grown, 24, 8 + grown, 8}, Color{1, 0, 0, 0.7F}, everything},
                                {{12, 12, 40, 40}, card, clip, picture},
                                {{5, 50, 50, 6}, Color{0, 0, 1, 0.5F}, everything}}));
    }
    EXPECT_EQ(ways->drawn, drawn);
  }
}

/// A square that moves by `moved` beneath a card and a cover above it, with other layers given between the card and
/// the cover, and one more above them all.
DrawList CoveredCard(float moved, Color card, const std::vector<Layer>& between = {}) {
  const Rect everything{0, 0, 64, 64};
  std::vector<Layer> layers{{{0, 0, 64, 64}, Color::Black, everything},
                            {{8 + moved, 8, 40, 40}, Color{1, 0, 0, 0.5F}, everything},
                            {{12, 12, 36, 36}, card, everything}};
  layers.insert(layers.end(), between.begin(), between.end());
  layers.push_back({{16, 16, 28, 28}, Color{0.2F, 0.6F, 0.3F}, everything});
  layers.push_back({{0, 28, 64, 6}, Color{0, 0, 1, 0.5F}, everything});
  return Rectangles(layers);
}

TEST_F(Redraw, OpaquePiecesThatALaterOneCoversAreDrawnOnlyAroundIt) {
  // A square breathes beneath a card and a cover above it; where the cover hides the card, the card is not drawn,
  // and around it, where the rectangles it is drawn in overlap, it is drawn twice. Only an opaque card may be, and
  // only where the cover covers it: a diamond covers no square as large as the largest a square cover holds.
  const struct {
    const char* what;
    Color card;
    bool diamond;
  } cases[] = {
      {"an opaque card beneath a square", Color{0.3F, 0.4F, 0.5F}, false},
      {"an opaque card beneath a diamond", Color{0.3F, 0.4F, 0.5F}, true},
      {"a translucent card beneath a square", Color{0.3F, 0.4F, 0.5F, 0.6F}, false},
  };
  for (const auto& [what, card, diamond] : cases) {
    SCOPED_TRACE(what);
    ways.emplace(Vec2(64, 64));
    for (int frame = 0; frame < 12; ++frame) {
      const float moved = static_cast<float>(frame % 3);
      DrawList list = CoveredCard(moved, card);
      if (diamond) {
        // The cover's corners, from its bottom left round to its bottom right, moved to the middles of its sides.
        const std::uint32_t first = list.indices[list.pieces[3].firstIndex];
        const std::array<Vec2, 4> middles{Vec2(30, 16), Vec2(16, 30), Vec2(30, 44), Vec2(44, 30)};
        for (std::uint32_t corner = 0; corner < middles.size(); ++corner) {
          list.vertices[first + corner].position = middles[corner];
        }
      }
      ways->Compare(list);
    }
    EXPECT_EQ(ways->partial, 11);
  }
}

TEST_F(Redraw, OpaquePiecesDrawnAroundACoverLeaveNoEarlierOneBesideIt) {
  // A draw may spill past the left and bottom edges of its rectangle with only those of its triangles that reach into
  // the rectangle. Beside the covered pixels (columns and rows 19 to 40), a second opaque piece of the card's batch
  // ends where a rectangle that the card is drawn in around them begins, and the card must not be spilt over it.
  const struct {
    const char* what;
    Rect beside;
  } cases[] = {
      {"left of them, below their bottom edge", {12, 12, 6, 7}},
      {"right of them, below their bottom edge", {42, 12, 6, 7}},
      {"above them, left of their right edge", {34, 41, 7, 6}},
      {"right of them, below their top edge", {41, 34, 6, 7}},
      {"below them, left of their left edge", {12, 12, 7, 6}},
  };
  for (const auto& [what, beside] : cases) {
    SCOPED_TRACE(what);
    ways.emplace(Vec2(64, 64));
    FrameDamage probe;
    for (int frame = 0; frame < 6; ++frame) {
      const float moved = static_cast<float>(frame % 3);
      const DrawList list = CoveredCard(moved, Color{0.3F, 0.4F, 0.5F}, {{beside, Color{0.9F, 0.8F, 0.1F}}});
      const Damage damage = probe.Update(list, list.screenSize);
      if (frame > 0) {
        ASSERT_EQ(damage.covered.size(), 1U) << "the cover's pixels should be left out for the card";
        EXPECT_EQ(damage.covered.front().pixels, (PixelArea{19, 19, 22, 22}));
      }
      ways->Compare(list);
    }
    EXPECT_EQ(ways->differing, 0);
  }
}

TEST_F(Redraw, EveryChangeBeneathTheKeptUnderlayIsSeen) {
  // Seven layers: a picture, a clipped one, two that overlap, one with a white picture of its own, then the one that
  // breathes and one above it. From the tenth frame on, something beneath the breathing one changes, or the window
  // loses its picture, or a capture is taken; the underlay must be given up or kept as the frames need.
  enum class Beneath {
    Nothing,
    TextureEdited,
    ClipNarrowed,
    Removed,
    Inserted,
    Swapped,
    SecondRectangle,
    ColourForOneFrame,
    WhitePictureDropped,
    ChangeMovesDown,
    ChangeMovesUp,
    Exposed,
    Captured,
    ScreenNarrowed,
  };
  const struct {
    const char* what;
    Beneath beneath;
    bool texturedChange;
  } cases[] = {
      {"nothing", Beneath::Nothing, false},
      {"nothing, with a picture breathing in the batch of one beneath", Beneath::Nothing, true},
      {"the picture beneath edited", Beneath::TextureEdited, false},
      {"the picture beneath and breathing edited", Beneath::TextureEdited, true},
      {"a clip beneath narrowed", Beneath::ClipNarrowed, false},
      {"a layer beneath removed", Beneath::Removed, false},
      {"a layer beneath inserted", Beneath::Inserted, true},
      {"two layers beneath swapped", Beneath::Swapped, false},
      {"a layer beneath given a second rectangle", Beneath::SecondRectangle, false},
      {"a colour beneath for one frame", Beneath::ColourForOneFrame, true},
      {"the white picture beneath dropped for none", Beneath::WhitePictureDropped, false},
      {"the change moving to the layer above", Beneath::ChangeMovesDown, false},
      {"the change moving to a layer beneath", Beneath::ChangeMovesUp, true},
      {"the window exposed", Beneath::Exposed, false},
      {"a capture between frames", Beneath::Captured, true},
      {"a narrower screen", Beneath::ScreenNarrowed, false},
  };
  constexpr int Change = 9;
  constexpr int Frames = 48;
  const TexturePtr white =
      std::make_shared<Texture>("White", 1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>{255, 255, 255, 255});
  for (const auto& [what, beneath, texturedChange] : cases) {
    for (const Presenting presenting : {Presenting::InPart, Presenting::Swapped}) {
      SCOPED_TRACE(what);
      SCOPED_TRACE(presenting == Presenting::InPart ? "shown in part" : "swapped whole");
      const std::shared_ptr<Texture> checkers = Checkers();
      ways.emplace(Vec2(64, 64), presenting);
      for (int frame = 0; frame < Frames; ++frame) {
        const bool changed = frame >= Change;
        const auto breathing = [frame](int from) {
          return from <= frame ? static_cast<float>(frame % 4) * 2.5F : 0.0F;
        };
        const float breath = breathing(beneath == Beneath::ChangeMovesDown && changed ? Frames : 0);
        const TexturePtr changingTexture = texturedChange ? TexturePtr(checkers) : nullptr;
        std::vector<Layer> layers{
            {{0, 0, 64, 64}, Color::Black},
            {{4, 4, 40, 40},
             beneath == Beneath::ColourForOneFrame && frame == Change ? Color{0.9F, 0.9F, 0.9F} : Color::White,
             {0, 0, 64, 64},
             checkers},
            {{8, 30, 50, 20},
             Color{0.6F, 0.6F, 0.6F, 0.8F},
             {0, 0, beneath == Beneath::ClipNarrowed && changed ? 37.5F : 50.0F, 64}},
            {{30, 8, 20 + (beneath == Beneath::ChangeMovesUp && changed ? breathing(0) : 0), 40},
             Color{0, 1, 0, 0.6F},
             {0, 0, 64, 64},
             nullptr,
             beneath == Beneath::SecondRectangle && changed ? Rect{12, 40, 30, 10} : Rect{}},
            {{6, 20, 30, 6},
             Color{1, 0.5F, 0, 0.7F},
             {0, 0, 64, 64},
             beneath == Beneath::WhitePictureDropped && changed ? nullptr
             : texturedChange                                   ? changingTexture
                                                                : white},
            {{20, 20, 8 + breath, 8 + breath}, Color{1, 0, 0, 0.7F}, {0, 0, 64, 64}, changingTexture},
            {{5, 27, 50 + breathing(0) - breath, 6}, Color{0, 0, 1, 0.5F}},
        };
        if (beneath == Beneath::Removed && changed) {
          layers.erase(layers.begin() + 3);
        } else if (beneath == Beneath::Inserted && changed) {
          layers.insert(layers.begin() + 2, Layer{{12, 12, 20, 20}, Color{1, 1, 0, 0.5F}});
        } else if (beneath == Beneath::Swapped && changed) {
          std::swap(layers[2], layers[3]);
        }
        if (frame == Change) {
          EXPECT_GT(ways->OverUnderlay(), 0) << "the underlay should be in use before the change";
          if (beneath == Beneath::TextureEdited) {
            for (std::uint8_t& byte : checkers->Edit()) {
              byte = static_cast<std::uint8_t>(255 - byte);
            }
          } else if (beneath == Beneath::Exposed) {
            ways->Expose();
          }
        }
        DrawList list = Rectangles(layers);
        if (beneath == Beneath::ScreenNarrowed && changed) {
          list.screenSize = {48, 64};
        }
        ways->Compare(list);
        if (beneath == Beneath::Captured && frame == Change) {
          ways->Capture();
        }
      }
      EXPECT_EQ(ways->differing, 0);
      EXPECT_GT(ways->partial, Frames / 2);
    }
  }
}

TEST_F(Redraw, TheBreathingHomeScreenInAWindowThatIsResizedAndCovered) {
  anna.Launch();
  Watch(anna, {360, 800});
  world.Run(2.5);  // The next daily puzzle's countdown changes twice.
  EXPECT_GE(ways->partial, ways->frames * 9 / 10) << "the home screen should only breathe";
  EXPECT_GE(ways->OverUnderlay(), ways->partial * 9 / 10) << "what lies beneath the play button should be kept";
  EXPECT_EQ(ways->UnderlaysDrawn(), 1) << "the countdown beneath should only mend it";
  ways->Capture();
  world.Run(0.5);
  ways->Expose();
  world.Run(0.5);
  anna.Resize(300, 640);  // With margins beside it in this window.
  world.Run(0.5);
  anna.Resize(720, 1000);  // Larger than the window, and so shrunk on its way.
  world.Run(0.5);
}

TEST_F(Redraw, ABoardAtRestIsNotDrawnAgain) {
  anna.Launch().progress.Data().reducedMotion = true;
  anna.OpenLevel(20);
  Watch(anna, {360, 800});
  world.Run(1);
  EXPECT_EQ(ways->drawn, 1);
  EXPECT_EQ(ways->still, ways->frames - 1);
}

TEST_F(Redraw, ABoardWithTheHintPulseAndAMove) {
  anna.Launch().progress.Data().economy.wallet.hints = 3;
  anna.OpenLevel(20);
  Watch(anna, {360, 800});
  anna.App().Hints().UseHintConfirmed();
  anna.WaitFor("the hint", [&] { return static_cast<bool>(anna.Find("HintArrow")); });
  world.Run(1.5);
  anna.MakeMove();
  world.Run(0.5);
  EXPECT_GT(ways->partial, 0);
}

TEST_F(Redraw, ASheetSlidingInAndOut) {
  anna.Launch();
  Watch(anna, {360, 800});
  anna.Press("IconButton Settings");
  world.Run(1);
  const int before = ways->drawn;
  world.Run(1);
  EXPECT_LE(ways->drawn - before, 3) << "the sheet at rest hides the breathing play button";
  anna.Back();
  world.Run(1);
  EXPECT_GT(ways->partial, 0);
}

TEST_F(Redraw, TheVictoryFireworks) {
  anna.Launch();
  anna.OpenLevel(3);
  Watch(anna, {360, 800});
  anna.SolveBoard();
  world.Run(4);
  EXPECT_GT(ways->partial, 0);
}

TEST_F(Redraw, ACupRoundReplayed) {
  CupFight cup(server, world, anna);
  anna.Launch();
  cup.Begin();
  Watch(anna, {360, 800});
  for (int round = 0; round < 2; ++round) {
    cup.PlayToNextReveal();
    anna.WaitFor("the end of the reveal", [&] { return !cup.Revealing(); });
  }
  EXPECT_GT(ways->partial, 0);
}

}  // namespace
}  // namespace Vusk::Testing
