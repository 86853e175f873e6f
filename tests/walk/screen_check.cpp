#include "tests/walk/screen_check.hpp"

#include <fmt/format.h>

#include "base/text.hpp"
#include "platform/desktop/graphics/png.hpp"
#include "platform/scene/canvas_group.hpp"
#include "platform/scene/rect_mask.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/widgets.hpp"
#include "ui/graphics/vusk_graphic.hpp"

namespace Vusk::Testing {
namespace {

/// In pixels: what rounding in layout may add to an edge.
constexpr float Slack = 1;
/// A line's box is taller than its letters: this much of the font size may stand out above or below the rectangle.
constexpr float LineBoxShare = 0.12F;
/// Time enough for tweens, fades and pop-ins to end.
constexpr double RestSeconds = 0.6;
/// Channel levels that a renderer may differ by between two drawings of the same thing.
constexpr int SameLevels = 3;

float Opacity(const Ref<Node>& node) {
  float alpha = 1;
  for (Ref<Node> at = node; at; at = at->Parent()) {
    if (const Ref<CanvasGroup> group = at->Get<CanvasGroup>(); group && group->IsEnabled()) {
      alpha *= group->alpha;
    }
  }
  return alpha;
}

float Opacity(const Ref<Graphic>& graphic) {
  return Opacity(Ref<Node>(graphic)) * graphic->GetColor().a * graphic->Tint().a;
}

/// The part of the screen in which the node can be seen at all, masks considered.
Rect ClipOf(const Ref<Node>& node, const Rect& screen) {
  Rect clip = screen;
  for (Ref<Node> at = node->Parent(); at; at = at->Parent()) {
    if (const Ref<RectMask> mask = at->Get<RectMask>(); mask && mask->IsEnabled()) {
      clip = clip.Intersection(at->WorldBounds());
    }
  }
  return clip;
}

bool Scrolls(const Ref<Node>& node) {
  const Ref<ScrollView> scroll = node->Enclosing<ScrollView>();
  return scroll && node->IsWithin(scroll->Content());
}

bool Within(const Rect& inner, const Rect& outer, float horizontalSlack, float verticalSlack) {
  return inner.Left() >= outer.Left() - horizontalSlack && inner.Right() <= outer.Right() + horizontalSlack &&
         inner.Bottom() >= outer.Bottom() - verticalSlack && inner.Top() <= outer.Top() + verticalSlack;
}

/// The nearest node above that is drawn as a circle, such as a round button; empty where there is none.
Ref<Node> EnclosingCircle(const Ref<Node>& node) {
  for (Ref<Node> at = node->Parent(); at; at = at->Parent()) {
    if (const Ref<UI::VuskGraphic> graphic = at->Get<UI::VuskGraphic>();
        graphic && graphic->Shape() == UI::VuskShape::Circle) {
      return at;
    }
  }
  return {};
}

/// Whether every corner of the box lies in the circle (or ellipse) that fills the bounds.
bool WithinRound(const Rect& box, const Rect& round) {
  const Vec2 centre = round.Centre();
  const float rx = round.width / 2 + Slack;
  const float ry = round.height / 2 + Slack;
  for (const Vec2 corner : {box.Min(), box.Max(), Vec2(box.Left(), box.Top()), Vec2(box.Right(), box.Bottom())}) {
    const float dx = (corner.x - centre.x) / rx;
    const float dy = (corner.y - centre.y) / ry;
    if (dx * dx + dy * dy > 1) {
      return false;
    }
  }
  return true;
}

bool WithinAcross(const Rect& inner, const Rect& outer) {
  return inner.Left() >= outer.Left() - Slack && inner.Right() <= outer.Right() + Slack;
}

/// The words of a text, as a label that wraps it at spaces draws them, with markup left out.
std::string Words(std::string text) {
  for (std::size_t open = text.find("<color="); open != std::string::npos; open = text.find("<color=", open)) {
    const std::size_t close = text.find('>', open);
    text.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
  }
  for (std::size_t end = text.find("</color>"); end != std::string::npos; end = text.find("</color>", end)) {
    text.erase(end, 8);
  }
  std::string words;
  bool space = true;
  for (const char letter : text) {
    const bool blank = letter == ' ' || letter == '\n' || letter == '\t';
    if (!blank) {
      words += letter;
    } else if (!space) {
      words += ' ';
    }
    space = blank;
  }
  while (!words.empty() && words.back() == ' ') {
    words.pop_back();
  }
  return words;
}

std::vector<std::string> WordList(std::string text) {
  std::vector<std::string> words = Split(Words(std::move(text)), ' ');
  std::erase(words, "");
  return words;
}

/// Whether the lines draw every word of the text whole. Only a file's path may break, as a label breaks a word that is
/// longer than the line: every piece of it but its last fills a line of its own. Anything else broken inside a word,
/// a name above all, is a fault.
bool DrawsEveryWord(const std::vector<std::string>& lines, const std::string& text) {
  const std::vector<std::string> words = WordList(text);
  std::size_t word = 0;
  std::size_t drawnOfWord = 0;
  for (const std::string& line : lines) {
    const std::vector<std::string> pieces = WordList(line);
    for (const std::string& piece : pieces) {
      if (word == words.size()) {
        return false;
      }
      const std::string_view rest = std::string_view(words[word]).substr(drawnOfWord);
      if (piece == rest) {
        ++word;
        drawnOfWord = 0;
      } else if (pieces.size() == 1 && rest.starts_with(piece) && words[word].find('/') != std::string::npos) {
        drawnOfWord += piece.size();
      } else {
        return false;
      }
    }
  }
  return word == words.size();
}

std::string TitleOf(const Ref<Node>& node) {
  const Ref<TextLabel> label = node->First<TextLabel>();
  return label ? label->Text() : "";
}

struct Picture {
  TexturePtr texture;

  [[nodiscard]] std::array<int, 4> At(int x, int y) const {
    const auto pixel = texture->Pixels().subspan(RgbaBytes * (y * texture->Width() + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
};

Picture Draw(GamePhone& phone) {
  const DrawList& frame = phone.GetHost().GetScene().Draw();
  const std::string png =
      phone.display.RenderPng(frame, static_cast<int>(frame.screenSize.x), static_cast<int>(frame.screenSize.y));
  Picture picture{DecodePng("screen", png)};
  if (!picture.texture) {
    throw std::runtime_error("The screen could not be drawn");
  }
  return picture;
}

/// Whether the two pictures are the same within the rectangle, counted in pixels from the bottom left.
bool SameWithin(const Picture& one, const Picture& other, const Rect& rect) {
  const int width = one.texture->Width();
  const int height = one.texture->Height();
  const int left = std::clamp(static_cast<int>(std::ceil(rect.Left())), 0, width);
  const int right = std::clamp(static_cast<int>(std::floor(rect.Right())), 0, width);
  const int bottom = std::clamp(static_cast<int>(std::ceil(rect.Bottom())), 0, height);
  const int top = std::clamp(static_cast<int>(std::floor(rect.Top())), 0, height);
  for (int y = bottom; y < top; ++y) {
    for (int x = left; x < right; ++x) {
      const auto a = one.At(x, y);
      const auto b = other.At(x, y);
      for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(a[channel] - b[channel]) > SameLevels) {
          return false;
        }
      }
    }
  }
  return true;
}

struct ShownTint {
  Ref<Graphic> graphic;
  Color tint;
};

/// Tints what a control draws over its target as the control does, keeping the tints given before.
void TintContent(const Node& node, Color tint, const Ref<Graphic>& target, std::vector<ShownTint>& given) {
  for (const Ref<Node>& child : node.Children()) {
    if (child->Get<Control>()) {
      continue;
    }
    if (const Ref<Graphic> graphic = child->Get<Graphic>(); graphic && graphic != target) {
      given.push_back({graphic, graphic->Tint()});
      graphic->SetTint(tint);
    }
    TintContent(*child, tint, target, given);
  }
}

}  // namespace

std::string Describe(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f}) – ({:.0f}, {:.0f})", rect.Left(), rect.Bottom(), rect.Right(), rect.Top());
}

std::string PathOf(const Ref<Node>& node) {
  if (!node) {
    return "nothing";
  }
  const Ref<Node> parent = node->Parent();
  return parent && parent->Parent() ? PathOf(parent) + "/" + node->Name() : node->Name();
}

const std::vector<StillButton>& StillButtons() {
  static const std::vector<StillButton> still = {
      {"Quest ",
       "a daily quest card is a button without a transition of its own: it takes its fill (goalSoft or boardColor) and "
       "its «Забрать» from whether it can be claimed, and «Забрать» itself dims"},
  };
  return still;
}

namespace {

bool StillOnPurpose(const Ref<Node>& node) {
  return std::ranges::any_of(StillButtons(),
                             [&](const StillButton& still) { return node->Name().starts_with(still.prefix); });
}

}  // namespace

const std::vector<DeliberateCut>& DeliberateCuts() {
  static const std::vector<DeliberateCut> cuts = {};
  return cuts;
}

void ScreenCheck::Look(const std::string& screen) {
  if (std::getenv("VUSK_WALK_TRACE") != nullptr) {
    fmt::print(stderr, "looking at {}\n", screen);
  }
  for (std::string& fault : Faults(screen)) {
    if (std::ranges::find(found, fault) == found.end()) {
      found.push_back(std::move(fault));
    }
  }
}

std::string ScreenCheck::Report() const {
  return Join(found, "\n");
}

std::vector<std::string> ScreenCheck::Faults(const std::string& screen) {
  phone.world.Run(RestSeconds);
  phone.GetHost().GetScene().UpdateLayout();
  std::vector<std::string> faults;
  CheckLabels(screen, faults);
  CheckButtons(screen, faults);
  CheckDisabledLooks(screen, faults);
  return faults;
}

bool ScreenCheck::CutOnPurpose(const Ref<Node>& node) const {
  return std::ranges::any_of(deliberate, [&](const DeliberateCut& cut) { return node->Name() == cut.node; });
}

void ScreenCheck::CheckLabels(const std::string& screen, std::vector<std::string>& faults) {
  const Rect display{0, 0, phone.display.size.x, phone.display.size.y};
  for (const Ref<TextLabel>& label : phone.GetHost().GetScene().Root()->All<TextLabel>()) {
    const Ref<Node> node = label;
    if (!label->IsEnabled() || Words(label->Text()).empty() || Opacity(Ref<Graphic>(label)) < 0.05F ||
        CutOnPurpose(node)) {
      continue;
    }
    const auto fault = [&](const std::string& what) {
      faults.push_back(fmt::format("{}: label {} «{}» {}", screen, PathOf(node), label->Text(), what));
    };
    const std::vector<std::string> lines = label->DrawnLines();
    if (!DrawsEveryWord(lines, label->Text())) {
      fault(fmt::format("is cut or split inside a word: it draws «{}»", Join(lines, " / ")));
      continue;
    }
    const Rect drawn = label->DrawnBounds();
    const Rect own = node->LocalRect();
    const float rise = LineBoxShare * static_cast<float>(label->DrawnFontSize());
    if (!Within(drawn, own, Slack, rise + Slack)) {
      fault(fmt::format("runs outside its rectangle: draws {} in {}", Describe(drawn), Describe(own)));
      continue;
    }
    const Rect world = node->WorldTransform().Bounds(drawn);
    const Rect clip = ClipOf(node, display);
    const bool inside = Scrolls(node) ? WithinAcross(world, display) && WithinAcross(world, clip)
                                      : Within(world, display, Slack, Slack) && WithinAcross(world, clip);
    if (!inside) {
      fault(fmt::format("runs off the screen or out of its view: draws {} on {}", Describe(world), Describe(clip)));
      continue;
    }
    // Text on a round button reads only where it stays inside the round: its letters, not its line's box.
    if (const Ref<Node> round = EnclosingCircle(node)) {
      const Rect letters =
          node->WorldTransform().Bounds({drawn.x, drawn.y + rise, drawn.width, drawn.height - 2 * rise});
      if (!WithinRound(letters, round->WorldBounds())) {
        fault(fmt::format("crosses the rim of the round {}: draws {} in {}", PathOf(round), Describe(letters),
                          Describe(round->WorldBounds())));
      }
    }
  }
}

void ScreenCheck::CheckButtons(const std::string& screen, std::vector<std::string>& faults) {
  const Rect display{0, 0, phone.display.size.x, phone.display.size.y};
  struct Shown {
    Ref<Node> node;
    Ref<Node> layer;
    Rect visible;
  };
  std::vector<Shown> shown;
  const Ref<Node> root = phone.GetHost().GetScene().Root();
  for (const Ref<Button>& button : root->All<Button>()) {
    const Ref<Node> node = button;
    const Rect bounds = node->WorldBounds();
    const Rect visible = bounds.Intersection(ClipOf(node, display));
    if (!button->IsEnabled() || Opacity(node) < 0.05F || bounds.IsEmpty() || visible.IsEmpty()) {
      continue;
    }
    const bool inside = Scrolls(node) ? WithinAcross(bounds, display) && WithinAcross(bounds, ClipOf(node, display))
                                      : Within(bounds, display, Slack, Slack);
    if (!inside) {
      faults.push_back(fmt::format("{}: button {} «{}» lies partly off the screen or out of its view: {}", screen,
                                   PathOf(node), TitleOf(node), Describe(bounds)));
    }
    // Buttons of different layers (the screen, a sheet over it, a banner) are compared only within their layer.
    Ref<Node> layer = node;
    while (layer->Parent() && layer->Parent()->Parent() && !layer->Name().starts_with("Overlay ")) {
      layer = layer->Parent();
    }
    shown.push_back({node, layer, visible});
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      const Rect common = a.visible.Intersection(b.visible);
      if (a.layer != b.layer || a.node->IsWithin(b.node) || b.node->IsWithin(a.node) || common.width <= Slack ||
          common.height <= Slack) {
        continue;
      }
      faults.push_back(fmt::format("{}: buttons {} «{}» and {} «{}» overlap by {:.0f} × {:.0f}", screen, PathOf(a.node),
                                   TitleOf(a.node), PathOf(b.node), TitleOf(b.node), common.width, common.height));
    }
  }
}

void ScreenCheck::CheckDisabledLooks(const std::string& screen, std::vector<std::string>& faults) {
  const Rect display{0, 0, phone.display.size.x, phone.display.size.y};
  Scene& scene = phone.GetHost().GetScene();
  struct Dead {
    Ref<Button> button;
    Rect visible;
  };
  std::vector<Dead> dead;
  for (const Ref<Button>& button : scene.Root()->All<Button>()) {
    const Ref<Node> node = button;
    const Rect visible = node->WorldBounds().Intersection(ClipOf(node, display));
    if (!button->IsEnabled() || button->AcceptsInput() || Opacity(node) < 0.05F || visible.width < 2 ||
        visible.height < 2 || StillOnPurpose(node)) {
      continue;
    }
    // Only a button that is not under a sheet or a banner is seen as it is drawn.
    const Ref<Node> hit = scene.HitTest(visible.Centre());
    if (hit && hit->IsWithin(node)) {
      dead.push_back({button, visible});
    }
  }
  if (dead.empty()) {
    return;
  }
  const Picture before = Draw(phone);
  // The game may set a button's state again in any frame, so no frame runs: the buttons take the tint that they
  // would show taking input, and give back their own.
  std::vector<ShownTint> restore;
  for (const Dead& each : dead) {
    const Color normal = each.button->tints.normal;
    if (const Ref<Graphic> target = each.button->TargetGraphic()) {
      restore.push_back({target, target->Tint()});
      target->SetTint(normal);
    }
    if (each.button->ContentFades()) {
      TintContent(each.button->GetNode(), Color::White.WithAlpha(normal.a), each.button->TargetGraphic(), restore);
    }
  }
  const Picture after = Draw(phone);
  for (const auto& [graphic, tint] : restore) {
    graphic->SetTint(tint);
  }
  for (const Dead& each : dead) {
    if (SameWithin(before, after, each.visible)) {
      faults.push_back(fmt::format("{}: button {} «{}» takes no input and looks the same as when it does", screen,
                                   PathOf(each.button), TitleOf(each.button)));
    }
  }
}

}  // namespace Vusk::Testing
