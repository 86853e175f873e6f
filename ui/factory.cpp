/*
 * Assembles the interface's widgets as node trees beneath a given parent. Plain nodes and graphics
 * are the base; text and icon buttons turn a graphic into a button through one shared step, which
 * also adds the press feedback, and the input field reuses the text button to clear itself.
 * Colours come from the factory's palette, and parents with a layout place the results.
 */
#include "ui/factory.hpp"

#include "platform/services/resources.hpp"
#include "ui/behaviours/press_feedback.hpp"
#include "ui/placement.hpp"

namespace Vusk::UI {
namespace {

constexpr const char* LabelName = "Text";
constexpr float ButtonHeight = 44;
constexpr float FieldInset = 10;
// Wider than the clear button's 44, so typed text stops short of it.
constexpr float ClearButtonRoom = 48;

}  // namespace

Ref<Node> Factory::Rect(const Ref<Node>& parent, std::string name) const {
  return parent->AddChild(std::move(name));
}

Ref<TextLabel> Factory::Label(const Ref<Node>& parent, std::string text, int size, Color color, float height) const {
  Ref<TextLabel> label = Rect(parent, LabelName)->Add<TextLabel>(std::move(text), size, color);
  label->SetAlign(Align::MiddleLeft);
  // Without a positive height the label's size is left to its parent or to the caller.
  if (height > 0) {
    Height(label, height);
  }
  return label;
}

Ref<Node> Factory::Panel(const Ref<Node>& parent, std::string name, Color color, float radius, float margin,
                         float spacing) const {
  Ref<Node> panel = Graphic(parent, std::move(name), VuskShape::Rounded, color)->SetRadius(radius);
  // Children are stretched across the panel but keep their own heights.
  panel->Add<VerticalLayout>()->SetPadding(margin).SetSpacing(spacing).SetExpand(true, false);
  return panel;
}

Ref<Node> Factory::Row(const Ref<Node>& parent, std::string name, float height, float spacing) const {
  const Ref<Node> row = Rect(parent, std::move(name));
  row->Add<HorizontalLayout>()->SetSpacing(spacing).SetExpand(false, false).SetAlign(Align::MiddleCentre);
  return Height(row, height);
}

Ref<VuskGraphic> Factory::Graphic(const Ref<Node>& parent, std::string name, VuskShape shape, Color color) const {
  return Rect(parent, std::move(name))->Add<VuskGraphic>(shape, color);
}

Ref<VuskGraphic> Factory::Graphic(const Ref<Node>& parent, std::string name, VuskShape shape, Color color, float side,
                                  Vec2 position) const {
  Ref<VuskGraphic> graphic = Graphic(parent, std::move(name), shape, color);
  Centre(graphic, side, side, position);
  return graphic;
}

Ref<ScrollView> Factory::Scroll(const Ref<Node>& parent, std::string name) const {
  const Ref<Node> frame = Rect(parent, std::move(name));
  const Ref<Node> viewport = Stretch(Rect(frame, "Viewport"));
  viewport->Add<RectMask>();
  // Invisible, but it gives the pointer something to hit in the gaps between items, so a drag can
  // start there.
  viewport->Add<Image>(Color::Clear)->SetRaycastTarget();

  const Ref<Node> content = TopLabel(Rect(viewport, "Content"), 0, 0);
  content->Add<VerticalLayout>()->SetSpacing(8).SetExpandHeight(false);
  // The content grows with its children, and whatever exceeds the masked viewport can be scrolled
  // to.
  content->Add<ContentFitter>(Axis::Vertical);
  return frame->Add<ScrollView>(viewport, content);
}

Ref<Button> Factory::TextButton(const Ref<Node>& parent, const std::string& title, Action action, Color ink, Color fill,
                                float width) const {
  // The title becomes part of the node's name, so lookups by name depend on the wording, and equal
  // titles give equal names.
  Ref<Button> button =
      MakePressable(Graphic(parent, "Button " + title, VuskShape::Rounded, fill)->SetRadius(10), std::move(action));
  button->tints.pressed = {0.88F, 0.88F, 0.88F, 1};
  button->tints.disabled = Color::White.WithAlpha(0.45F);
  Height(button, ButtonHeight);
  // A width of zero leaves the button to the parent's layout.
  if (width > 0) {
    Width(button, width);
  }
  Stretch(Label(button, title, 14, ink)->SetAlign(Align::MiddleCentre), 5);
  return button;
}

Ref<Button> Factory::OptionButton(const Ref<Node>& parent, const std::string& title, Action action, bool chosen) const {
  // The choice only picks the colours at creation; a later change of choice needs a new button or
  // new colours.
  return TextButton(parent, title, std::move(action), chosen ? palette.textColor : palette.muted,
                    chosen ? palette.goalSoft : palette.boardColor);
}

Ref<Button> Factory::IconButton(const Ref<Node>& parent, VuskShape shape, Action action, Color fill, Color ink,
                                float side) const {
  const std::string name = "IconButton " + std::string(NameOf(shape));
  Ref<Button> button = MakePressable(Graphic(parent, name, VuskShape::Circle, fill), std::move(action));
  Element(button).SetWidth(side).SetHeight(side);
  // The icon takes 45% of the side: 18 in a button of 40.
  Graphic(button, "Icon", shape, ink, side * 0.45F);
  return button;
}

Ref<InputField> Factory::Input(const Ref<Node>& parent, const std::string& value, std::string placeholder,
                               int limit) const {
  const Ref<Node> frame = Height(Rect(parent, "Input"), 46);
  frame->Add<Image>(palette.boardColor);
  const Ref<TextLabel> text = Label(frame, value, 16, palette.textColor);
  const Ref<TextLabel> prompt = Label(frame, std::move(placeholder), 16, palette.muted);
  // Text and prompt occupy the same area, so the prompt sits exactly where typing will appear.
  Stretch(text, FieldInset);
  Stretch(prompt, FieldInset);

  Ref<InputField> field = frame->Add<InputField>(text, prompt);
  field->SetCharacterLimit(limit).SetText(value);
  // Comes after SetText, because the clear button's first visibility depends on the text, and
  // after Stretch, whose right inset it replaces.
  ConfigureMobileInput(field);
  return field;
}

void Factory::ConfigureMobileInput(const Ref<InputField>& field) const {
  field->hideMobileInput = true;
  field->caret = {
      .color = palette.accent, .width = 2, .blinksPerSecond = 0.85F, .selection = palette.accent.WithAlpha(0.35F)};
  const Ref<Node> placeholder = field->Placeholder();
  // A field may have no placeholder, which leaves a null entry for the loop to skip.
  for (const Ref<TextLabel>& label : {field->Label(), placeholder ? placeholder->Get<TextLabel>() : nullptr}) {
    if (label) {
      // With rich text off, markup typed by the player appears as it is. The right inset grows
      // from 10 to 48.
      label->SetRichText(false).SetTruncate().GetNode().SetOffsetMax({-ClearButtonRoom, -FieldInset});
    }
  }

  const auto emptyField = [field] {
    // Activating the field again lets the player go on typing after pressing the button.
    field->SetText("").Activate();
    field->SetCaretPosition(0);
  };
  const Ref<Node> clear = TextButton(field, "×", emptyField, palette.muted, palette.boardColor, 44);
  // The starting state is set by hand, since the handler below is attached after the initial text
  // and hears only later changes.
  Pin(clear, Anchor::Right, {44, 44}, {-23, 0}).SetName("ClearInput").SetActive(!field->Text().empty());
  field->OnChange([clear](const std::string& text) { clear->SetActive(!text.empty()); });
}

Ref<Node> Factory::EconomyIcon(const Ref<Node>& parent, std::string name, const std::string& resource,
                               float side) const {
  Ref<Node> icon = Centre(Rect(parent, std::move(name)), side, side);
  const auto mentions = [&](const char* text) { return resource.find(text) != std::string::npos; };
  // A name with a slash is taken as a full path, while "Coin" becomes "Art/Coin". If no texture
  // loads, a drawn shape stands in, chosen by whether the name contains "Hint".
  if (auto texture = resources.LoadTexture(mentions("/") ? resource : "Art/" + resource)) {
    icon->Add<RawImage>(std::move(texture));
  } else {
    icon->Add<VuskGraphic>(mentions("Hint") ? VuskShape::Quelt : VuskShape::Circle, palette.accent);
  }
  return icon;
}

Ref<Button> Factory::MakePressable(const Ref<VuskGraphic>& background, Action action) const {
  Node& node = background->GetNode();
  Ref<Button> button = node.Add<Button>(std::move(action));
  button->SetContentFades();
  // The feedback sits on the button's own node, so it scales the background and everything inside
  // it together.
  node.Add<VuskPressFeedback>(button, reducedMotion);
  return button;
}

Ref<TextLabel> CaptionOf(const Ref<Button>& button) {
  // Inactive labels count too, so a hidden caption can still be changed.
  return button->GetNode().First<TextLabel>(Search::IncludeInactive);
}

Ref<VuskGraphic> BackgroundOf(const Ref<Node>& node) {
  // Looks at the node itself and not its children, so an icon button gives its circle, not its
  // icon.
  return node->Get<VuskGraphic>();
}

}  // namespace Vusk::UI
