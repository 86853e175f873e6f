/*
 * Checks the node tree: handles, lookup, order among siblings, anchors, conversion between spaces,
 * and what happens when behaviours fail or change the tree during an update. Destroying takes
 * effect on handles and lookup at once, while the scene frees destroyed objects only at the end of
 * a fixture frame. Several tests therefore look both before and after running frames.
 */
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

using Nodes = Stage;

class Probe final : public Behaviour {
 public:
  // Both callbacks start as empty lambdas because calling an empty std::function throws, and the
  // scene would log that as an error.
  std::function<void()> onUpdate = [] {};
  std::function<void()> onDisable = [] {};

 private:
  void Update(const FrameTime& /*time*/) override { onUpdate(); }
  void OnDisable() override { onDisable(); }
};

std::string ChildNames(const Ref<Node>& parent) {
  std::string names;
  for (const Ref<Node>& child : parent->Children()) {
    names += child->Name();
  }
  return names;
}

TEST_F(Nodes, DestroyingEmptiesEveryHandleAtOnce) {
  const Ref<Node> sheet = canvas->AddChild("Sheet");
  const Ref<TextLabel> label = sheet->AddChild("Text")->Add<TextLabel>("Привет");
  const Ref<Node> labelNode = label;

  sheet->Destroy();

  EXPECT_FALSE(sheet || label || labelNode || canvas->Find("Sheet"));
  EXPECT_THROW(label->SetText("Поздно"), std::logic_error);
  Frames();
  // The objects may be freed by now, so turning an emptied handle into a node handle must give an
  // empty one without reaching into them.
  EXPECT_FALSE(Ref<Node>(label));
}

TEST_F(Nodes, AreFoundByPathAndByType) {
  const Ref<Node> header = canvas->AddChild("Header");
  const Ref<Button> hidden = AddButton(header->AddChild("Close")->SetActive(false));
  // The name itself holds a slash, so a path cannot simply be split at every slash.
  const Ref<Button> pager = AddButton(header->AddChild("Page 1/3"));

  EXPECT_EQ(canvas->Find<Button>("Header/Close"), hidden);
  EXPECT_EQ(canvas->Find<Button>("Header/Page 1/3"), pager);
  // A path starts at a direct child and needs whole names: a grandchild's name, a prefix and an
  // empty last part all find nothing.
  EXPECT_FALSE(canvas->Find("Close") || canvas->Find("Head") || canvas->Find("Header/"));
  EXPECT_EQ(canvas->All<Button>(), std::vector{pager});
  EXPECT_EQ(canvas->First<Control>(Search::IncludeInactive), Ref<Control>(hidden));
}

TEST_F(Nodes, MoveAmongSiblingsAndParents) {
  for (const char* name : {"a", "b", "c", "d"}) {
    canvas->AddChild(name);
  }
  // The index counts after the node is taken out: abcd becomes bcad, then dbca, then dcab. The
  // back is the first place among the siblings and the front the last.
  canvas->Find("a")->SetSiblingIndex(2);
  canvas->Find("d")->SendToBack();
  canvas->Find("b")->BringToFront();
  EXPECT_EQ(ChildNames(canvas), "dcab");

  canvas->Find("c")->SetParent(canvas->Find("a")->SetActive(false));
  EXPECT_FALSE(canvas->Find("a/c")->IsActiveInHierarchy());
  // A node put beneath its own child would cut both off in a loop, so this must throw.
  EXPECT_THROW(canvas->Find("a")->SetParent(canvas->Find("a/c")), std::logic_error);
}

TEST_F(Nodes, FollowTheirAnchorsOnAScaledCanvas) {
  const Ref<Node> strip = canvas->AddChild("Strip");
  strip->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5, 1}).SetOffsets({18, -54}, {-18, 0});
  scene.SetScreen(ScreenMetrics::OfSize({720, 1280}));
  // Matching widths scales by 720 / 360 = 2, so the canvas is 360 wide and the strip 360 - 36 =
  // 324. Matching heights scales by 1280 / 800 = 1.6, and 720 / 1.6 - 36 = 414.
  EXPECT_EQ(strip->Size(), Vec2(324, 54));
  EXPECT_TRUE(Near(strip->WorldBounds(), {36, 1172, 648, 108}));

  canvas->Get<Canvas>()->SetMatch(Axis::Vertical);
  EXPECT_EQ(strip->Size(), Vec2(414, 54));
}

TEST_F(Nodes, ConvertBetweenSpacesThroughScaleAndRotation) {
  const Ref<Node> turned = Box(canvas, {100, 100, 40, 20})->SetRotation(90).SetScale(2);
  // The centre is (120, 110) and the scaled half size 40 × 20. The bottom left corner's offset
  // (-40, -20) turns into (20, -40).
  EXPECT_LT(Distance(turned->WorldCorners()[0], {140, 70}), 0.01F);
  // The other box measures from its own centre (10, 10), so the world bounds' corner (100, 70)
  // becomes (90, 60).
  EXPECT_TRUE(Near(turned->BoundsIn(Box(canvas, {0, 0, 20, 20})), {90, 60, 40, 80}));

  const Ref<Node> chip = turned->AddChild("Chip")->SetAnchor({1, 1}).SetWorldPosition({7, 9});
  EXPECT_LT(Distance(chip->WorldPosition(), {7, 9}), 0.01F);
}

TEST_F(Nodes, SurviveBehavioursThatThrowOrChangeTheTree) {
  const Ref<Probe> failing = canvas->AddChild("Failing")->Add<Probe>();
  const Ref<Probe> killer = canvas->AddChild("Killer")->Add<Probe>();
  const Ref<Probe> victim = canvas->AddChild("Victim")->Add<Probe>();
  int disabled = 0;
  failing->onUpdate = [] { throw std::runtime_error("broken"); };
  killer->onUpdate = [&] { canvas->DestroyChildren(); };
  victim->onUpdate = [] { ADD_FAILURE() << "a destroyed behaviour ran"; };
  victim->onDisable = [&] {
    ++disabled;
    // Destroys the node again while it is being destroyed; that must neither disable it twice nor
    // log an error.
    victim->GetNode().Destroy();
  };

  // The killer wipes out all three, itself included, in the first frame, so the second adds no
  // other error.
  Frames(2);

  EXPECT_EQ(disabled, 1);
  EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"Exception in \"Failing\": broken"});
}

}  // namespace
}  // namespace Vusk::Testing
