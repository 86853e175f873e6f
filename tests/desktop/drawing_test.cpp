/*
 * Draws small scenes through the desktop host, reads the captured PNG back and checks single
 * pixels, and checks where a window places the phone's screen. The fixture gives each drawing test
 * a black screen of 64 by 64. A test adds its boxes, calls Capture, and only then reads colours
 * with At, which needs the decoded picture.
 */
#include <gtest/gtest.h>

#include "platform/desktop/graphics/png.hpp"
#include "platform/desktop/window/phone_fit.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {
namespace {

using Pixel = std::array<int, 3>;

class Drawing : public testing::Test {
 protected:
  Drawing() {
    phone.Resize(64, 64);
    Box({0, 0, 64, 64})->Add<Image>(Color::Black);
  }

  Ref<Node> Box(const Rect& rect, const Ref<Node>& parent = {}) {
    const Ref<Node> node = (parent ? parent : host.GetScene().Root())->AddChild("Box");
    // Both offsets count from the same corner, so a box keeps its size in pixels whatever its
    // parent's size.
    node->SetAnchor({0, 0}).SetOffsets(rect.Min(), rect.Max());
    return node;
  }

  void Capture() {
    host.Capture("/captures/screen.png");
    picture = DecodePng("screen", phone.files.Read("/captures/screen.png"));
    // This ends Capture alone, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop
    // before At uses a missing picture.
    ASSERT_TRUE(picture);
  }

  [[nodiscard]] Pixel At(int x, int y) const {
    // Pixels lie row by row: on a screen 64 wide, (2, 1) is pixel 66. Alpha is left out.
    const auto pixel = picture->Pixels().subspan(RgbaBytes * (y * picture->Width() + x));
    return {pixel[0], pixel[1], pixel[2]};
  }

  // The order matters: the phone is built on the world, and the host is started from the phone.
  World world;
  Phone phone{world};
  Host& host = phone.Start();
  TexturePtr picture;
};

TEST_F(Drawing, BlendsClipsAndSmoothsEdges) {
  const Ref<Node> mask = Box({0, 0, 16, 16});
  mask->Add<RectMask>();
  Box({8, 8, 20, 20}, mask)->Add<Image>(Color{1, 0, 0, 0.5F});
  Box({30, 30, 20, 20})->SetRotation(20).Add<Image>(Color::White);
  ASSERT_NO_FATAL_FAILURE(Capture());

  // Half of 255 over black is 127.5. Pixel 15 is the last inside the mask; the red box reaches on
  // to 28, so 16 is black only through clipping.
  EXPECT_NEAR(At(15, 15)[0], 128, 1);
  EXPECT_EQ(At(16, 15), (Pixel{0, 0, 0}));
  EXPECT_EQ(At(15, 16), (Pixel{0, 0, 0}));
  std::set<int> shades;
  for (int x = 20; x < 64; ++x) {
    for (int y = 20; y < 64; ++y) {
      shades.insert(At(x, y)[1]);
    }
  }
  // Without smoothing, a white box on black would give just two shades.
  EXPECT_GE(shades.size(), 5U);
}

TEST_F(Drawing, ShrinksPicturesWithoutShimmerOrFringes) {
  // One column in four is opaque green; the red of the transparent ones must never show.
  constexpr int Side = 128;
  std::vector<std::uint8_t> pixels;
  for (int at = 0; at < Side * Side; ++at) {
    // The side is a multiple of 4, so the green falls in the same columns on every row.
    const std::uint8_t green = at % 4 == 0 ? 255 : 0;
    pixels.insert(pixels.end(), {static_cast<std::uint8_t>(255 - green), green, 0, green});
  }
  Box({0, 0, 13, 13})->Add<RawImage>(std::make_shared<Texture>("Stripes", Side, Side, PixelFormat::Rgba, pixels));
  ASSERT_NO_FATAL_FAILURE(Capture());
  for (int x = 0; x < 13; ++x) {
    EXPECT_EQ(At(x, 6)[0], 0) << x;
    // A quarter of 255 is about 64. Each drawn pixel covers nearly ten columns (128 / 13), so all
    // must come out alike.
    EXPECT_NEAR(At(x, 6)[1], 64, 3) << x;
  }
}

TEST_F(Drawing, CapturesAScreenOfNoSizeAsOnePixel) {
  phone.Resize(0, 0);
  ASSERT_NO_FATAL_FAILURE(Capture());
  EXPECT_EQ(picture->Pixels().size(), RgbaBytes);
}

TEST(PhoneFit, CentresTheScreenOnlyInASquatWindow) {
  EXPECT_EQ(PhoneScreenIn({450, 1000}), (Rect{0, 0, 450, 1000}));
  EXPECT_EQ(PhoneScreenIn({450, 800}), (Rect{0, 0, 450, 800}));
  // The spare width is 1000 - 450 = 550, half of it on each side: 275.
  EXPECT_EQ(PhoneScreenIn({1000, 800}), (Rect{275, 0, 450, 800}));
}

}  // namespace
}  // namespace Vusk::Testing
