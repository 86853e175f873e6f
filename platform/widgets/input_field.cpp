/*
 * Edits go to the LineEditor first and then through Commit, which restarts the blink, redraws with
 * Show and tells the handlers if the text came out different. Show measures the whole line into
 * stops, lets ScrollToCaret choose the range from firstShown to endShown that fits the label, and
 * places the mark. CaretX and PositionAt read that same state, so a change to the editor must be
 * followed by Show before they are used again.
 */
#include "platform/widgets/input_field.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "platform/scene/scene.hpp"
#include "platform/text/font.hpp"
#include "platform/text/shaped_text.hpp"
#include "platform/widgets/image.hpp"

namespace Vusk {
namespace {

constexpr char32_t MaskCharacter = U'•';

}  // namespace

InputField::InputField(Ref<TextLabel> textLabel, Ref<Graphic> placeholderGraphic)
    : label(std::move(textLabel)), placeholder(std::move(placeholderGraphic)) {}

void InputField::OnAttach() {
  Control::OnAttach();
  // The field scrolls a single line, so it must not wrap. With markup off, typed tags stay visible
  // and the label's characters keep matching the stops.
  label->SetWrap(false).SetRichText(false);
  mark = label->GetNode().AddChild("Caret")->SetPivot({0, 0}).Add<Image>();
  Show();
}

InputField& InputField::SetText(std::string_view value) {
  // An equal value leaves the caret and the blink alone. A different one may still be cut back to
  // the present text by the editor, and then Commit tells nobody.
  if (value != text) {
    editor.Replace(value);
    Commit();
  }
  return *this;
}

InputField& InputField::SetCharacterLimit(int value) {
  editor.limit = std::max(value, 0);
  // Puts the present text through the new limit, so lowering it can shorten the text and call the
  // handlers.
  editor.Replace(text);
  Commit();
  return *this;
}

InputField& InputField::SetContentType(ContentType value) {
  editor.contentType = value;
  editor.Replace(text);
  Commit();
  return *this;
}

InputField& InputField::OnChange(std::function<void(const std::string&)> handler) {
  handlers.push_back(std::move(handler));
  return *this;
}

void InputField::Activate() {
  if (editing || !IsRunning() || !AcceptsInput()) {
    return;
  }
  GetScene().Select(GetNode());
  // Set after Select, so that a deselection during that call cannot end the editing that starts
  // here.
  editing = true;
  editor.MoveTo(editor.CodePoints().size());
  Commit();
}

void InputField::Deactivate() {
  editing = false;
  Show();
}

void InputField::SetCaretPosition(int position) {
  editor.MoveTo(std::max(position, 0));
  Commit();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Deactivate();
}

void InputField::LateUpdate(const FrameTime& time) {
  Control::LateUpdate(time);
  if (editing && !AcceptsInput()) {
    Deactivate();
  }
  // The width compared below must be this frame's. While editing, Show runs every frame to keep
  // the mark blinking.
  GetScene().UpdateLayout();
  if (editing || label->GetNode().Width() != shownWidth) {
    Show();
  }
}

void InputField::OnPointerDown(Vec2 position) {
  Control::OnPointerDown(position);
  if (!AcceptsInput()) {
    return;
  }
  // Set before Commit, because ScrollToCaret follows the caret only while editing and otherwise
  // shows the start of the line.
  editing = true;
  editor.MoveTo(PositionAt(position));
  Commit();
}

bool InputField::TakesDrag(Vec2 travel) const {
  // Sideways it selects; up and down is left to the sheet around the field.
  return editing && std::abs(travel.x) > std::abs(travel.y);
}

void InputField::OnDrag(Vec2 position) {
  editor.MoveTo(PositionAt(position), true);
  Commit();
}

void InputField::OnText(const TextInput& input) {
  if (editing && AcceptsInput()) {
    editor.Insert(input.text);
    Commit();
  }
}

void InputField::OnKey(const KeyPress& press) {
  if (editing && AcceptsInput()) {
    Apply(press);
    Commit();
  }
}

void InputField::Apply(const KeyPress& press) {
  switch (press.key) {
    case Key::Left:
      return editor.MoveLeft(press.shift);
    case Key::Right:
      return editor.MoveRight(press.shift);
    case Key::Home:
      return editor.MoveTo(0, press.shift);
    case Key::End:
      return editor.MoveTo(editor.CodePoints().size(), press.shift);
    case Key::Backspace:
      return editor.EraseBackward();
    case Key::Delete:
      return editor.EraseForward();
    case Key::Enter:
      return Deactivate();
    case Key::SelectAll:
      return editor.SelectAll();
    case Key::Copy:
      return Copy();
    case Key::Cut:
      // Copies before the selection is gone. For a password nothing is copied, but the selection
      // is still erased.
      Copy();
      return editor.EraseSelection();
    case Key::Paste:
      return Paste();
  }
}

void InputField::Copy() const {
  const auto& write = GetScene().clipboard.write;
  if (write && editor.HasSelection() && editor.contentType != ContentType::Password) {
    write(editor.SelectedText());
  }
}

void InputField::Paste() {
  if (const auto& read = GetScene().clipboard.read) {
    editor.Insert(read());
  }
}

void InputField::Commit() {
  blinkStart = GetScene().Time().now;
  Show();
  const std::string edited = EncodeUtf8(editor.CodePoints());
  if (edited == text) {
    return;
  }
  // Stored before the handlers run, so Text() gives them the new value and setting that value
  // again does nothing.
  text = edited;
  // A handler may add handlers, destroy the field, or set a newer text of which the rest have then already heard.
  for (const auto& handler : std::vector(handlers)) {
    if (!IsDestroyed() && text == edited) {
      handler(edited);
    }
  }
}

std::u32string InputField::ShownCodePoints() const {
  const std::u32string& typed = editor.CodePoints();
  // One mask character for each code point keeps caret positions valid for the shown text.
  return editor.contentType == ContentType::Password ? std::u32string(typed.size(), MaskCharacter) : typed;
}

void InputField::Show() {
  if (!label) {
    return;
  }
  const std::u32string shown = ShownCodePoints();
  const std::shared_ptr<Font>& font = label->GetFont();
  // There is one stop more than there are code points, for the caret after the last. Without a
  // font all are zero, but indexing still works.
  stops = font ? font->Shape(EncodeUtf8(shown), label->IsBold())->stops : std::vector<float>(shown.size() + 1);
  for (float& stop : stops) {
    stop *= static_cast<float>(label->FontSize());
  }
  ScrollToCaret();
  label->SetText(EncodeUtf8(shown.substr(firstShown, endShown - firstShown)));
  if (placeholder) {
    placeholder->SetEnabled(shown.empty());
  }
  ShowMark();
}

// With stops 0, 10, 20, 30, 40, a width of 25 and the caret at 4, firstShown moves from 0 to 2 and
// the range is 2 to 4. Moving the caret to 1 then gives 1 to 3.
void InputField::ScrollToCaret() {
  shownWidth = label->GetNode().Width();
  const auto fits = [this](std::size_t begin, std::size_t end) { return stops[end] - stops[begin] <= shownWidth; };
  const std::size_t length = stops.size() - 1;
  const std::size_t focus = editing ? editor.Caret() : 0;
  firstShown = std::min(firstShown, focus);
  while (firstShown < focus && !fits(firstShown, focus)) {
    ++firstShown;
  }
  // Brings earlier text back once the whole rest of the line fits, as after erasing at the end.
  while (firstShown > 0 && fits(firstShown - 1, length)) {
    --firstShown;
  }
  endShown = focus;
  while (endShown < length && fits(firstShown, endShown + 1)) {
    ++endShown;
  }
}

void InputField::ShowMark() {
  const auto blinks = static_cast<float>(GetScene().Time().now - blinkStart) * caret.blinksPerSecond;
  const bool selecting = editor.HasSelection();
  // A selection shows steadily; a caret shows for the first half of each blink, about 0.59 seconds
  // at 0.85 blinks a second.
  mark->SetActive(editing && (selecting || Repeat(blinks, 1) < 0.5F));
  if (!editing) {
    return;
  }
  const Rect line = label->DrawnBounds();
  const float left = CaretX(editor.SelectionStart());
  const float width = selecting ? CaretX(editor.SelectionEnd()) - left : caret.width;
  mark->SetColor(selecting ? caret.selection : caret.color);
  mark->GetNode().SetSize({width, line.height}).SetLocalPosition({left, line.Bottom()});
}

float InputField::CaretX(std::size_t position) const {
  // A selection end outside the shown range is drawn at the range's edge.
  return label->DrawnBounds().Left() + stops[std::clamp(position, firstShown, endShown)] - stops[firstShown];
}

std::size_t InputField::PositionAt(Vec2 pixel) const {
  // Converts to the x of the whole line: 12 units into a label whose first stop is 20 gives 32,
  // and the nearest stop wins.
  const float x = label->GetNode().ToLocal(pixel).x - label->DrawnBounds().Left() + stops[firstShown];
  return std::ranges::min_element(stops, {}, [x](float stop) { return std::abs(stop - x); }) - stops.begin();
}

}  // namespace Vusk
