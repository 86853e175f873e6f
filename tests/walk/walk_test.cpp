// The whole game walked as a player finds it, on each phone size, as a guest and signed in: every screen and sheet
// that one or two presses from home open. Each screen is looked at for text that is cut, runs out of its place or off
// the screen, for buttons that overlap or lie off the screen, and for buttons that take no input and do not show it.
#include <fmt/format.h>

#include "account/account_client.hpp"
#include "app/shell/navigator.hpp"
#include "base/text.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "player/videos/rewarded_videos.hpp"
#include "tests/game_rig/online_game_test.hpp"
#include "tests/walk/screen_check.hpp"

namespace Vusk::Testing {
namespace {

struct PhoneSize {
  int width;
  int height;
};

struct WalkCase {
  PhoneSize size;
  bool signedIn;
};

std::string CaseName(const testing::TestParamInfo<WalkCase>& info) {
  return fmt::format("{}{}x{}", info.param.signedIn ? "SignedIn" : "Guest", info.param.size.width,
                     info.param.size.height);
}

/// How a button is found again on a screen that has been built anew.
struct ButtonKey {
  std::string path;
  std::string title;
  int ordinal = 0;
  /// Its order among the buttons of its path, whatever their titles.
  int place = 0;

  [[nodiscard]] std::string Name() const { return title.empty() ? path : fmt::format("«{}»", title); }
  bool operator==(const ButtonKey& other) const {
    return path == other.path && title == other.title && ordinal == other.ordinal;
  }
};

class Walk : public OnlineGameTest, public testing::WithParamInterface<WalkCase> {
 protected:
  void SetUp() override {
    world.frameSeconds = 1.0 / 30;
    if (GetParam().signedIn) {
      LaunchSignedIn(anna, "anna", 1500);
      anna.ClearCampaign(40);
    } else {
      anna.Launch();
    }
    anna.Resize(GetParam().size.width, GetParam().size.height);
    GoHome();
  }

  void GoHome() {
    UI::VuskApp& app = anna.App();
    if (anna.Find("CloseAdvert")) {
      anna.Press("CloseAdvert");
      anna.WaitFor("the end of the video", [&] { return !app.Videos().RewardedUiBusy(); });
    }
    app.sheets.CloseOverlay();
    app.Navigation().ShowHome();
    world.Frames(2);
    if (GetParam().signedIn && !app.Account().IsSignedIn()) {
      anna.SignIn("anna", ServerRig::Password);
    }
  }

  struct Pressed {
    ButtonKey key;
    Ref<Node> node;
  };

  /// The buttons that a player can press now, the ones that a scroll brings into view included.
  [[nodiscard]] std::vector<Pressed> PressableNow() const {
    Scene& scene = anna.GetHost().GetScene();
    scene.UpdateLayout();
    std::vector<Pressed> found;
    for (const Ref<Button>& button : scene.Root()->All<Button>()) {
      const Ref<Node> node = button;
      if (!button->IsEnabled() || !button->AcceptsInput() || node->WorldBounds().IsEmpty()) {
        continue;
      }
      const Ref<ScrollView> scroll = node->Enclosing<ScrollView>();
      const Ref<Node> hit = scene.HitTest(node->WorldBounds().Centre());
      const bool reached = hit && hit->Enclosing<Control>() == Ref<Control>(button);
      if (reached ||
          (scroll && node->IsWithin(scroll->Content()) && scene.HitTest(scroll->GetNode().WorldBounds().Centre()) &&
           scene.HitTest(scroll->GetNode().WorldBounds().Centre())->IsWithin(scroll->GetNode()))) {
        ButtonKey key{PathOf(node), TitleOf(node)};
        key.ordinal = static_cast<int>(std::ranges::count_if(
            found, [&](const Pressed& other) { return other.key.path == key.path && other.key.title == key.title; }));
        key.place = static_cast<int>(
            std::ranges::count_if(found, [&](const Pressed& other) { return other.key.path == key.path; }));
        found.push_back({std::move(key), node});
      }
    }
    return found;
  }

  [[nodiscard]] std::vector<ButtonKey> Pressable() const {
    std::vector<ButtonKey> keys;
    for (Pressed& each : PressableNow()) {
      keys.push_back(std::move(each.key));
    }
    return keys;
  }

  /// The button of the key among those that can be pressed now, counted as `Pressable` counts them. A title that is
  /// a count (a balance, a medal's progress) may have changed since, so the place alone finds the button then.
  [[nodiscard]] Ref<Node> Locate(const ButtonKey& key) const {
    const std::vector<Pressed> now = PressableNow();
    for (const Pressed& each : now) {
      if (each.key == key) {
        return each.node;
      }
    }
    for (const Pressed& each : now) {
      if (each.key.path == key.path && each.key.place == key.place) {
        return each.node;
      }
    }
    return {};
  }

  /// Presses the buttons in turn, from home. False, with a fault, when one is no longer there to press.
  bool Follow(const std::vector<ButtonKey>& way, const std::string& screen) {
    GoHome();
    for (const ButtonKey& key : way) {
      world.Run(0.3);
      const Ref<Node> node = Locate(key);
      if (!node) {
        if (std::getenv("VUSK_WALK_TRACE") != nullptr) {
          fmt::print(stderr, "could not find {} again on the way to {}\n", key.Name(), screen);
        }
        return false;
      }
      try {
        anna.Press(node);
      } catch (const std::runtime_error& failure) {
        faults.push_back(fmt::format("{}: {}", screen, failure.what()));
        return false;
      }
    }
    return true;
  }

  void Look(const std::string& screen) { check.Look(screen); }

  static std::string TitleOf(const Ref<Node>& node) {
    const Ref<TextLabel> label = node->First<TextLabel>();
    return label ? label->Text() : "";
  }

  ScreenCheck check{anna};
  /// What kept the walk from a screen.
  std::vector<std::string> faults;
};

TEST_P(Walk, EveryScreenOneOrTwoPressesFromHome) {
  Look("home");
  const std::vector<ButtonKey> fromHome = Pressable();
  for (const ButtonKey& first : fromHome) {
    const std::string screen = "home › " + first.Name();
    if (!Follow({first}, screen)) {
      continue;
    }
    Look(screen);
    const std::vector<ButtonKey> next = Pressable();
    // Last first: a sheet's tabs stand above what they show and the sheet remembers the tab pressed, so what the
    // first tab shows is pressed before any tab is.
    for (const ButtonKey& second : std::views::reverse(next)) {
      if (std::ranges::find(fromHome, second) != fromHome.end()) {
        continue;
      }
      const std::string deeper = screen + " › " + second.Name();
      if (Follow({first, second}, deeper)) {
        Look(deeper);
      }
    }
  }
  EXPECT_EQ(Join(faults, "\n"), "");
  EXPECT_EQ(check.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Phones, Walk,
                         testing::Values(WalkCase{{360, 640}, false}, WalkCase{{360, 800}, false},
                                         WalkCase{{430, 932}, false}, WalkCase{{360, 640}, true},
                                         WalkCase{{360, 800}, true}, WalkCase{{430, 932}, true}),
                         CaseName);

}  // namespace
}  // namespace Vusk::Testing
