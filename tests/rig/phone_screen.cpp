// What the player of a phone sees and touches.
#include <ranges>

#include <fmt/format.h>

#include "platform/scene/pointer_router.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {

namespace {

constexpr int DragSteps = 6;

// Leaves out the root, whose children have no grandparent to name: a Play node in a Menu directly
// below the root gives "Menu/Play".
std::string PathOf(const Ref<Node>& node) {
  if (!node) {
    return "nothing";
  }
  const Ref<Node> parent = node->Parent();
  return parent && parent->Parent() ? PathOf(parent) + "/" + node->Name() : node->Name();
}

Ref<Node> Required(const Ref<Node>& node, std::string_view wanted) {
  return node ? node : throw std::runtime_error(fmt::format("The screen shows no \"{}\"", wanted));
}

Vec2 CentreOf(const Ref<Node>& node) {
  return node->WorldBounds().Centre();
}

void ScrollIntoView(const Ref<Node>& node) {
  const Ref<ScrollView> scroll = node->Enclosing<ScrollView>();
  if (!scroll || !node->IsWithin(scroll->Content())) {
    return;
  }
  const Rect window = scroll->Viewport()->LocalRect();
  const Vec2 centre = node->BoundsIn(scroll->Viewport()).Centre();
  // The window shrinks by one on each side, so a centre right on the edge still scrolls.
  if (!window.Widened(-1).Contains(centre)) {
    const Ref<Node> content = scroll->Content();
    const float range = std::max(0.0F, content->Height() - window.height);
    // Moves the node towards the middle of the window, vertically only and no further than the
    // content reaches. With content 300 high in a window of 100 the range is 200: from position
    // 30, a node 80 below the middle gives 110, and one 190 below would give 220 and is held at
    // 200.
    content->SetPosition(
        {content->Position().x, Clamp(content->Position().y + window.Centre().y - centre.y, 0, range)});
  }
}

/// Whether a tap that lands on `hit` counts as one on the node: both lead to the same control, or to none.
bool Reaches(const Ref<Node>& hit, const Ref<Node>& node) {
  if (!hit) {
    return false;
  }
  const Ref<Control> control = node->Enclosing<Control>();
  // An icon inside a button passes for the button, since both lead to the same control. A node
  // outside any control needs the hit to lie within itself.
  return control ? hit->Enclosing<Control>() == control : hit->IsWithin(node);
}

}  // namespace

Ref<Node> Phone::Find(std::string_view name) const {
  const std::size_t slash = name.find('/');
  const std::vector<Ref<Node>> shown = GetHost().GetScene().Root()->Subtree();
  // Backwards, because what is drawn later lies on top.
  for (const Ref<Node>& node : std::views::reverse(shown)) {
    if (node->Name() == name.substr(0, slash)) {
      // Only the first slash splits the name: "Menu/Row/Play" looks for a Menu and hands
      // "Row/Play" to its own Find. A match that is missing or hidden does not end the search, so
      // a lower Menu can still supply it.
      const Ref<Node> found = slash == std::string_view::npos ? node : node->Find(name.substr(slash + 1));
      if (found && found->IsActiveInHierarchy()) {
        return found;
      }
    }
  }
  return {};
}

Ref<Node> Phone::FindText(std::string_view text) const {
  Ref<Node> topmost;
  for (const Ref<TextLabel>& label : GetHost().GetScene().Root()->All<TextLabel>()) {
    if (label->Text() == text) {
      // Keeps overwriting, so the last match, the topmost one, wins.
      topmost = label;
    }
  }
  return topmost;
}

std::vector<std::string> Phone::Texts() const {
  std::vector<std::string> texts;
  for (const Ref<TextLabel>& label : GetHost().GetScene().Root()->All<TextLabel>()) {
    texts.push_back(label->Text());
  }
  return texts;
}

bool Phone::Shows(std::string_view textPart) const {
  return std::ranges::any_of(Texts(),
                             [&](const std::string& text) { return text.find(textPart) != std::string::npos; });
}

void Phone::Press(const Ref<Node>& node) {
  PressOnceSeen([&] { return node; }, "node to press");
}

void Phone::Press(std::string_view name) {
  // Looked up again on each round, so a node that is rebuilt while waiting is replaced by its
  // successor. The overload above holds on to one node.
  PressOnceSeen([&] { return Find(name); }, name);
}

void Phone::PressText(std::string_view caption) {
  PressOnceSeen([&] { return FindText(caption); }, caption);
}

// Each round finds the node, lays out, scrolls and only then takes the centre, as both earlier
// steps can move it. A covered or missing node throws at once; only one that has not settled is
// waited for.
void Phone::PressOnceSeen(const std::function<Ref<Node>()>& find, std::string_view wanted) {
  constexpr double LongestWaitSeconds = 2;
  Scene& scene = GetHost().GetScene();
  // As a player does, who sees a control before pressing it: what has only just come up is given a moment.
  for (double waited = 0;; waited += world.frameSeconds) {
    const Ref<Node> node = Required(find(), wanted);
    scene.UpdateLayout();
    ScrollIntoView(node);
    const Vec2 centre = CentreOf(node);
    if (const Ref<Node> hit = scene.HitTest(centre); !Reaches(hit, node)) {
      throw std::runtime_error(fmt::format("A tap on {} lands on {}", PathOf(node), PathOf(hit)));
    }
    if (SettledForPress(scene, centre)) {
      Tap(centre);
      return;
    }
    // Counts one frame length per round: at 0.5 seconds a frame, the sixth look stands at 2.5 and
    // gives up.
    if (waited > LongestWaitSeconds) {
      throw std::runtime_error(fmt::format("{} never stays long enough to be pressed", PathOf(node)));
    }
    world.Frames();
  }
}

void Phone::Tap(Vec2 pixel) {
  BeforeTap();
  // Within one frame, so that a screen that is rebuilt by a poll cannot lose the tap.
  GetHost().PostInput(PointerDown{pixel});
  GetHost().PostInput(PointerUp{pixel});
  GetHost().PostInput(PointerLeave{});
  world.Frames();
}

void Phone::TapHeld(Vec2 pixel, double heldSeconds) {
  GetHost().PostInput(PointerDown{pixel});
  // The press is handled in these frames, so the game sees the finger down before it lifts.
  world.Run(heldSeconds);
  GetHost().PostInput(PointerUp{pixel});
  GetHost().PostInput(PointerLeave{});
  world.Frames();
}

void Phone::Drag(Vec2 fromPixel, Vec2 toPixel) {
  BeforeTap();
  GetHost().PostInput(PointerDown{fromPixel});
  for (int step = 1; step <= DragSteps; ++step) {
    world.Frames();
    // The cast keeps the division from being an integer one, which would give 0 until the last
    // step. A drag of 60 pixels moves 10 at a time and ends exactly on the target.
    GetHost().PostInput(PointerMove{Lerp(fromPixel, toPixel, static_cast<float>(step) / DragSteps)});
  }
  // Lets the last move be handled before the finger lifts.
  world.Frames();
  GetHost().PostInput(PointerUp{toPixel});
  GetHost().PostInput(PointerLeave{});
  world.Frames();
}

void Phone::Drag(std::string_view name, Vec2 byPixels) {
  // The centre is read straight away, without the scrolling and waiting of a press, so the layout
  // must be up to date.
  GetHost().GetScene().UpdateLayout();
  const Vec2 centre = CentreOf(Required(Find(name), name));
  Drag(centre, centre + byPixels);
}

void Phone::Type(const std::string& text) {
  if (!GetHost().GetScene().WantsText()) {
    throw std::runtime_error("No input field is being edited");
  }
  GetHost().PostInput(TextInput{text});
  world.Frames();
}

void Phone::Fill(std::string_view name, const std::string& text) {
  // The tap's frames run before this returns, so the field is already being edited when Type
  // checks for one.
  Press(name);
  GetHost().PostInput(KeyPress{Key::SelectAll});
  // Both keys wait in the queue ahead of the text and are handled in the frames that Type runs.
  GetHost().PostInput(KeyPress{Key::Backspace});
  Type(text);
}

}  // namespace Vusk::Testing
