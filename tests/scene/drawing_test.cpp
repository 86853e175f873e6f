/*
 * Checks the vertices, indices and batches that a scene draws, then works the gallery through a
 * simulated phone. The drawing tests run on the Stage fixture, whose teardown fails on a leftover
 * logged error, so the test that provokes one takes it out of the log. The gallery test has no
 * fixture and compares the log itself.
 */
#include "tests/gallery/gallery.hpp"
#include "tests/rig/phone.hpp"
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

using Drawing = Stage;

class CountedMesh final : public MeshGraphic {
 public:
  int builds = 0;
  bool faulty = false;

 private:
  void PopulateMesh(Mesh& mesh, const Rect& rect) override {
    ++builds;
    mesh.AddRect(rect, GetColor());
    if (faulty) {
      // The rectangle adds vertices 0 to 3, so index 4 points past the end and spoils the mesh.
      mesh.AddTriangle(0, 1, 4);
    }
  }
};

TEST_F(Drawing, BatchesByTextureAndNestedClip) {
  const auto texture = std::make_shared<Texture>("Dot", 1, 1, PixelFormat::Rgba, std::vector<std::uint8_t>(4));
  Box(canvas, {0, 0, 10, 10})->Add<Image>();
  // Joins the batch of the image before it: two quads of 6 indices make the 12 expected.
  Box(canvas, {0, 0, 10, 10})->Add<CountedMesh>();
  Box(canvas, {0, 0, 10, 10})->Add<RawImage>(texture)->SetUv({0.25F, 0.5F, 0.5F, 0.5F});
  const Ref<Node> inner = Box(Box(canvas, {0, 0, 100, 100})->Add<RectMask>(), {60, 70, 100, 100})->Add<RectMask>();
  Box(inner, {0, 0, 10, 10})->Add<RawImage>(texture);
  Box(inner, {0, 500, 10, 10})->Add<Image>();

  const DrawList& list = scene.Draw();
  ASSERT_EQ(list.batches.size(), 3U) << "the picture far outside the mask is left out";
  EXPECT_EQ(list.batches[0].indexCount, 12U);
  EXPECT_EQ(list.vertices.at(list.indices.at(list.batches[1].firstIndex)).uv, Vec2(0.25, 0.5));
  // The masks overlap from (60, 70) to (100, 100), which leaves 40 × 30.
  EXPECT_TRUE(Near(list.batches[2].clip, {60, 70, 40, 30}));
}

TEST_F(Drawing, PutsEffectsBehindAGraphicAndFadesThemWithIt) {
  canvas->Add<CanvasGroup>()->alpha = 0.5F;
  const Ref<Node> box = Box(canvas, {10, 10, 10, 10})->Add<Image>(Color{1, 0, 0})->SetShadow({0, 0, 1}, {1, -2});
  box->Add<CanvasGroup>()->alpha = 0.5F;

  const std::vector<DrawVertex>& vertices = scene.Draw().vertices;
  EXPECT_EQ(vertices.at(0).position, Vec2(11, 8));
  // The nested groups multiply, 0.5 * 0.5 = 0.25. The shadow's four vertices come first, so the
  // box itself starts at vertex 4.
  EXPECT_EQ(vertices.at(0).color, (Color{0, 0, 1, 0.25F}));
  EXPECT_EQ(vertices.at(4).color, (Color{1, 0, 0, 0.25F}));
}

TEST_F(Drawing, RebuildsAMeshOnlyWhenDirtyAndRefusesABrokenOne) {
  const Ref<CountedMesh> graphic = canvas->AddChild("Mesh")->Add<CountedMesh>();
  Frames();
  // None of these calls costs a build; the alpha and the width below cost one each, which makes 3.
  graphic->SetColor(Color::White).GetNode().SetPosition({5, 5}).SetRotation(30);
  Frames();
  EXPECT_EQ(graphic->builds, 1);
  graphic->SetAlpha(0.5F);
  Frames();
  graphic->GetNode().SetWidth(7);
  Frames();
  EXPECT_EQ(graphic->builds, 3);

  graphic->faulty = true;
  graphic->MarkDirty();
  Frames(2);
  EXPECT_TRUE(scene.Draw().indices.empty());
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);
}

TEST(Gallery, WorksOnAPhone) {
  World world;
  Phone phone(world);
  BuildGallery(phone.Start());
  phone.Fill("Input", "Привет, мир");
  phone.PressText("Строка списка 30");
  EXPECT_TRUE(phone.Shows("Привет, мир"));
  EXPECT_TRUE(phone.Shows("Нажата строка 30"));
  EXPECT_EQ(phone.log.errors, std::vector<std::string>());
}

}  // namespace
}  // namespace Vusk::Testing
