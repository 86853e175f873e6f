// Every whole-game test trusts the rig to fail where a player would.
#include <gtest/gtest.h>

#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {
namespace {

class Rig : public testing::Test {
 protected:
  // The image is a raycast target, so the panel takes the touches that fall on it and blocks what
  // lies beneath.
  static Ref<Node> Panel(const Ref<Node>& parent, std::string name) {
    const Ref<Node> node = parent->AddChild(std::move(name));
    node->Add<Image>()->SetRaycastTarget();
    return node;
  }

  World world;
  Phone phone{world};
  // Starting the phone yields the scene, so this member has to stay below the phone it is
  // initialised from.
  Ref<Node> root = phone.Start().GetScene().Root();
};

TEST_F(Rig, FaultsReachTheServerAndTheClientAsTheySay) {
  int served = 0;
  // Echoing the target lets the body tell a real reply from an injected one, while the counter
  // tells whether the request arrived at all.
  world.server = [&](const HttpRequest& request) {
    ++served;
    return HttpResponse{200, TargetOf(request)};
  };
  // Status 0 stands for no answer. A lost request and a lost reply look alike to the client and
  // differ only in the served count. The 20-second delay ends after 15 seconds with status 0,
  // although the server did handle the request.
  const struct {
    Fault fault;
    int served, status;
    std::string body;
    double seconds;
  } cases[] = {
      {{}, 1, 200, "/a?b", 0},
      {Fault::LoseRequest(), 0, 0, "", 0},
      {Fault::LoseReply(), 1, 0, "", 0},
      {Fault::Answer(503, "busy"), 0, 503, "busy", 0},
      {Fault::Garbage("{"), 1, 200, "{", 0},
      {Fault::Delay(2), 1, 200, "/a?b", 2},
      {Fault::DelayRequest(3), 1, 200, "/a?b", 3},
      {Fault::Delay(20), 1, 0, "", 15},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    served = 0;
    const double start = world.clock.MonotonicSeconds();
    phone.network.FailNext("/a", expected.fault);
    const HttpResponse response = phone.Await(Fetch({.url = "https://host/a?b"}));
    EXPECT_EQ(served, expected.served);
    EXPECT_EQ(response.status, expected.status);
    EXPECT_EQ(response.body, expected.body);
    // Time is measured on the world's clock, so the waits are simulated; the tolerance leaves room
    // for whole frames.
    EXPECT_NEAR(world.clock.MonotonicSeconds() - start, expected.seconds, 0.04);
  }
}

TEST_F(Rig, PressesOnlyWhatAFingerCouldReach) {
  const Ref<Node> button = Panel(root, "Close");
  // The button destroys its own node while its callback runs, which must leave no error in the
  // log.
  button->Add<Button>([button] { button->Destroy(); });
  button->AddChild("Caption")->Add<TextLabel>("Закрыть");
  // Added after the button under the same parent, so it lies on top and takes the press.
  const Ref<Node> cover = Panel(root, "Cover");
  EXPECT_THROW(phone.Press("Close"), std::runtime_error);
  EXPECT_THROW(phone.Press("Missing"), std::runtime_error);

  cover->SetActive(false);
  phone.PressText("Закрыть");
  EXPECT_FALSE(phone.Find("Close/Caption"));
  EXPECT_TRUE(phone.log.errors.empty());
}

TEST_F(Rig, ScrollsToAFieldAndFillsIt) {
  const Ref<Node> viewport = Panel(root, "List");
  const Ref<Node> content = viewport->AddChild("Content");
  content->SetAnchor({0.5, 1}).SetPivot({0.5, 1}).SetSize({100, 900});
  viewport->Add<RectMask>();
  viewport->Add<ScrollView>(viewport, content);
  const Ref<Node> login = Panel(content, "Login");
  const Ref<InputField> field = login->Add<InputField>(login->AddChild("Text")->Add<TextLabel>());
  // The old text shows that filling replaces the content: appending would give "oldАня".
  field->SetText("old");

  phone.Drag("List", {0, 45});
  EXPECT_GT(content->Position().y, 0);
  // The drag has not focused the field, so there is nothing to type into.
  EXPECT_THROW(phone.Type("x"), std::runtime_error);
  phone.Fill("Login", "Аня");
  EXPECT_EQ(field->Text(), "Аня");
}

}  // namespace
}  // namespace Vusk::Testing
