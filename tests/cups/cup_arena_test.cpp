/*
 * Checks the mesh of the cup arena floor vertex by vertex. Its parts are drawn in a fixed order,
 * so the constants below turn a stone or a lane into an index in one vertex list. Positions are
 * compared as fractions of the node's rectangle, which makes the expected numbers independent of
 * its size. Widths of lanes are the exception and are measured in the node's own units.
 */
#include <gtest/gtest.h>

#include "cups/cup/battle/cup_arena_graphic.hpp"
#include "platform/widgets/widgets.hpp"
#include "tests/support/recorded_log.hpp"
#include "ui/colors.hpp"

namespace Vusk::Testing {
namespace {

using UI::CupArenaGraphic;

// The contact shadow comes first: one quad and a feathered quad on each of its four edges.
constexpr int ShadowVertices = 4 + 4 * 4;
// Then thirty stones, each a centre and eight outline points.
constexpr int StoneVertices = 9;
constexpr int Stones = 5 * 6;
// Then each lane as a glow quad and a core quad, and the far edge.
constexpr int FirstLaneVertex = ShadowVertices + Stones * StoneVertices;

// The members build on one another, from the log to the scene, its node and the graphic on it, so
// their order of declaration matters.
class CupArena : public ::testing::Test {
 protected:
  const Mesh& FloorOf(Vec2 size) {
    // The size has to be set before the mesh is asked for, since the floor is laid out to fit it.
    node->SetSize(size);
    return arena->GetMesh();
  }

  RecordedLog log;
  Scene scene{log};
  Ref<Node> node = scene.Root()->AddChild("Arena");
  Ref<CupArenaGraphic> arena = node->Add<CupArenaGraphic>();
};

/// A point as fractions of the rectangle, with 0 at its bottom and left edges.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
  return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

TEST_F(CupArena, DrawsShadowStonesLanesAndFarEdgeInThatOrder) {
  const Mesh& mesh = FloorOf({300, 400});
  // 290 vertices before the lanes, 24 for three lanes of two quads, and 4 for the far edge: 318.
  EXPECT_EQ(mesh.VertexCount(), FirstLaneVertex + 3 * 2 * 4 + 4);
  // A stone is a fan of eight triangles around its centre, one for each outline point.
  EXPECT_EQ(mesh.TriangleCount(), 2 + 4 * 2 + Stones * 8 + 3 * 2 * 2 + 2);
  ExpectColor(mesh.vertices[0].color, UI::Hex("101c20").WithAlpha(0.4F), "contact shadow");
  // Vertex 6 lies in the first feathered quad, on its outer side: the same colour with no opacity,
  // so the shadow fades out without changing hue.
  ExpectColor(mesh.vertices[6].color, UI::Hex("101c20").WithAlpha(0), "feathered rim");
  ExpectColor(mesh.vertices.back().color, UI::Hex("77847b"), "far edge");

  const Rect rect = node->LocalRect();
  const Vec2 nearLeft = FractionOf(rect, mesh.vertices[0].position);
  EXPECT_NEAR(nearLeft.x, 0.035, 1e-4);
  EXPECT_NEAR(nearLeft.y, 0.015, 1e-4) << "the near side is at the bottom";
}

TEST_F(CupArena, StonesShadeByRowAndColumn) {
  const Mesh& mesh = FloorOf({300, 400});
  const auto centreOf = [&](int row, int column) {
    // Stones are stored row by row, six to a row. Row 1, column 1 is stone 7, with its centre at
    // 20 + 9 × 7 = 83.
    return mesh.vertices[ShadowVertices + StoneVertices * (row * 6 + column)];
  };
  const Color grey = UI::Hex("303a3c");
  const Color warm = UI::Hex("8c8064");
  // The warm tint fades evenly from 0.04 in column 0 to nothing in column 5, so column 1 gets 0.04
  // × 4/5 = 0.032.
  ExpectColor(centreOf(0, 0).color, Lerp(grey, warm, 0.04F).WithAlpha(0.86F), "row 0, column 0");
  ExpectColor(centreOf(1, 1).color, Lerp(Lerp(grey, UI::Hex("24383e"), 0.045F), warm, 0.032F).WithAlpha(0.86F),
              "row 1, column 1");
  // (3 · 5) mod 5 = 0, and the last column takes no warmth: the plain grey.
  ExpectColor(centreOf(0, 5).color, grey.WithAlpha(0.86F), "row 0, column 5");
  // (3 · 1) mod 5 = 3: three fifths of the way to the lighter grey.
  ExpectColor(centreOf(0, 1).color, Lerp(Lerp(grey, UI::Hex("4a4f4d"), 0.6F), warm, 0.032F).WithAlpha(0.86F),
              "row 0, column 1");
  const Color rim = mesh.vertices[ShadowVertices + 1].color;
  // The outline is darkened from the stone's own centre colour, so it follows the shading of each
  // stone.
  ExpectColor(rim, Lerp(centreOf(0, 0).color, UI::Hex("18282b"), 0.16F).WithAlpha(0.86F), "outline");

  const Rect rect = node->LocalRect();
  const Vec2 centre = FractionOf(rect, centreOf(0, 0).position);
  const float depth = 0.008F + 0.091F;
  // The floor narrows with depth. At depth 0.099 it is 0.91 - 0.36 × 0.099 = 0.874 wide, and the
  // stone's middle, 1/12 across the floor, lands at about 0.136 of the rectangle.
  EXPECT_NEAR(centre.x, 0.5 + (0.008 + 0.150667 / 2 - 0.5) * (0.91 - 0.36 * depth), 1e-4);
  EXPECT_NEAR(centre.y, 0.035 + 0.725 * depth, 1e-4);
}

TEST_F(CupArena, LanesConvergeTowardsTheFarSide) {
  const Mesh& mesh = FloorOf({300, 400});
  const Rect rect = node->LocalRect();
  const auto ends = [&](int lane, int line) {
    const int first = FirstLaneVertex + (lane * 2 + line) * 4;
    const auto& v = mesh.vertices;
    // In each lane quad the first and last vertices form the near end and the middle two the far
    // end. Averaging a pair gives the centre line whatever the width.
    const Vec2 near = (v[first].position + v[first + 3].position) / 2;
    const Vec2 far = (v[first + 1].position + v[first + 2].position) / 2;
    return std::pair{FractionOf(rect, near), FractionOf(rect, far)};
  };
  const struct {
    int lane;
    // The outer lanes sit 1/6 in from the sides of the floor. At the near end the floor is 0.9028
    // wide, so lane 0 is at 0.5 - 0.9028/3 = 0.19907; at the far end the width is 0.5572, which
    // gives 0.31427. Lane 2 mirrors lane 0.
    float nearX, farX;
  } lanes[] = {{0, 0.19907F, 0.31427F}, {1, 0.5F, 0.5F}, {2, 0.80093F, 0.68573F}};
  for (const auto& [lane, nearX, farX] : lanes) {
    for (const int line : {0, 1}) {
      const auto [near, far] = ends(lane, line);
      EXPECT_NEAR(near.x, nearX, 1e-4) << lane;
      EXPECT_NEAR(far.x, farX, 1e-4) << lane;
      EXPECT_NEAR(near.y, 0.0495, 1e-4) << lane;
      EXPECT_NEAR(far.y, 0.7455, 1e-4) << lane;
    }
  }
  // The centre lane, whose two ends share the same x.
  const int glow = FirstLaneVertex + 2 * 4;
  EXPECT_NEAR(Distance(mesh.vertices[glow].position, mesh.vertices[glow + 3].position), 6, 1e-3);
  EXPECT_NEAR(Distance(mesh.vertices[glow + 4].position, mesh.vertices[glow + 7].position), 1.5, 1e-3);
  ExpectColor(mesh.vertices[glow].color, {0.36F, 0.78F, 0.72F, 0.14F}, "glow");
  ExpectColor(mesh.vertices[glow + 4].color, {0.45F, 0.86F, 0.77F, 0.7F}, "core");
}

TEST_F(CupArena, AFlatRectangleLeavesTheCentreLaneWithoutWidth) {
  const Mesh& mesh = FloorOf({300, 0});
  // With no height both ends of the centre lane fall on one point and it has no direction to be
  // widened across. The outer lanes still run sideways. Comparing for equality also catches a
  // division by zero, as NaN equals nothing.
  const int centreLane = FirstLaneVertex + 2 * 4;
  for (int vertex = centreLane; vertex < centreLane + 8; ++vertex) {
    EXPECT_EQ(mesh.vertices[vertex].position, mesh.vertices[centreLane].position) << vertex;
  }
}

}  // namespace
}  // namespace Vusk::Testing
