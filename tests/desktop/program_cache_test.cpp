/*
 * Renders one small frame through the offscreen renderer and compares the results as PNG bytes, so
 * that a picture drawn with stored programs is held to the picture drawn when they were first
 * compiled. What passes from one render to the next is the fixture's temporary folder, which the
 * renderer gets as its program store. The fixture tests therefore depend on order: a first render
 * fills the folder, then the folder is listed or damaged, then a second render reads it. File
 * names are tested apart, without a renderer.
 */
#include "platform/desktop/graphics/program_cache.hpp"

#include <gtest/gtest.h>

#include "base/files.hpp"
#include "platform/desktop/graphics/offscreen.hpp"
#include "tests/support/temporary_folder.hpp"

namespace Vusk::Testing {
namespace {

class ProgramCacheTest : public testing::Test {
 protected:
  /// A half-transparent, rotated square and a textured one, drawn by a new renderer in a new context.
  [[nodiscard]] std::string Render() const {
    const auto picture =
        std::make_shared<Texture>("Picture", 2, 2, PixelFormat::Coverage, std::vector<std::uint8_t>{0, 255, 128, 64});
    DrawList frame{.screenSize = {16, 16}};
    // The corners go round the square in order, which lets the indices 0, 1, 2 and 0, 2, 3 split
    // it along one diagonal.
    for (const Vec2 corner : {Vec2{2, 8}, Vec2{8, 2}, Vec2{14, 8}, Vec2{8, 14}}) {
      frame.vertices.push_back({.position = corner, .color = {1, 0, 0, 0.5F}});
    }
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{6, 0}, Vec2{6, 6}, Vec2{0, 6}}) {
      frame.vertices.push_back({.position = corner, .uv = corner / 6, .color = Color::White});
    }
    frame.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    const Rect screen = Rect::Between({}, frame.screenSize);
    frame.batches = {{.clip = screen, .indexCount = 6},
                     {.texture = picture, .clip = screen, .firstIndex = 6, .indexCount = 6}};
    return RenderPngOffscreen(frame, 16, 16, folder.Path());
  }

  [[nodiscard]] std::vector<std::string> Stored() const { return DiskFiles().List(folder.Path(), ""); }

  TemporaryFolder folder;
};

TEST_F(ProgramCacheTest, LoadsWhatItStoredAndDrawsTheSame) {
  const std::string compiled = Render();
  const std::vector<std::string> stored = Stored();
  ASSERT_EQ(stored.size(), 2U);  // The renderer's program and the resolver's.
  EXPECT_EQ(Render(), compiled);
  EXPECT_EQ(Stored(), stored);
}

TEST_F(ProgramCacheTest, CompilesAgainOverDamagedPrograms) {
  const std::string compiled = Render();
  DiskFiles files;
  for (const std::string& path : Stored()) {
    // The damaged file is exactly 64 bytes long, so the later check for more than 64 fails if the
    // second render leaves it as it is.
    files.Write(path, std::string(64, 'x'));
  }
  EXPECT_EQ(Render(), compiled);
  for (const std::string& path : Stored()) {
    EXPECT_GT(files.Length(path), 64) << path;
  }
}

TEST(ProgramFileName, ChangesWithTheDriverAndEitherSource) {
  const std::string name = ProgramFileName("Mesa\nllvmpipe\n4.5 (Core Profile) Mesa 22.3.6", "vertex", "fragment");
  EXPECT_EQ(name, ProgramFileName("Mesa\nllvmpipe\n4.5 (Core Profile) Mesa 22.3.6", "vertex", "fragment"));
  EXPECT_TRUE(name.ends_with(".program")) << name;
  // One argument changes at a time: the version inside the driver's text, a trailing space in the
  // vertex source, one more character in the fragment source.
  for (const std::string& other :
       {ProgramFileName("Mesa\nllvmpipe\n4.5 (Core Profile) Mesa 23.0.1", "vertex", "fragment"),
        ProgramFileName("Mesa\nllvmpipe\n4.5 (Core Profile) Mesa 22.3.6", "vertex ", "fragment"),
        ProgramFileName("Mesa\nllvmpipe\n4.5 (Core Profile) Mesa 22.3.6", "vertex", "fragment2")}) {
    EXPECT_NE(other, name);
  }
}

}  // namespace
}  // namespace Vusk::Testing
