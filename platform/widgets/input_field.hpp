// A control for typing one line of text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/text/line_editor.hpp"
#include "platform/widgets/control.hpp"
#include "platform/widgets/text_label.hpp"

namespace Vusk {

struct CaretStyle {
  Color color = Color::Black;
  float width = 1;
  float blinksPerSecond = 0.85F;
  Color selection{0.66F, 0.81F, 1, 0.75F};
};

/// Shows its text in one label, and another graphic while it is empty. Both are children of its node.
class InputField final : public Control {
 public:
  explicit InputField(Ref<TextLabel> textLabel, Ref<Graphic> placeholderGraphic = {});

  CaretStyle caret;
  /// Asks a phone not to show its own input line above the keyboard.
  bool hideMobileInput = false;

  const std::string& Text() const { return text; }
  /// Held to the limit and the content type, like typed text.
  InputField& SetText(std::string_view value);
  /// In UTF-16 units; 0 for none.
  int CharacterLimit() const { return static_cast<int>(editor.limit); }
  InputField& SetCharacterLimit(int value);
  ContentType GetContentType() const { return editor.contentType; }
  InputField& SetContentType(ContentType value);
  /// Adds a handler for every change of the text, typed or set.
  InputField& OnChange(std::function<void(const std::string&)> handler);

  const Ref<TextLabel>& Label() const { return label; }
  const Ref<Graphic>& Placeholder() const { return placeholder; }

  bool IsEditing() const { return editing; }
  /// Selects the field and starts editing, with the caret at the end. Nothing while it takes no input.
  void Activate();
  void Deactivate();
  /// In code points.
  int CaretPosition() const { return static_cast<int>(editor.Caret()); }
  void SetCaretPosition(int position);

 private:
  void OnAttach() override;
  void OnDisable() override;
  void LateUpdate(const FrameTime& time) override;
  void OnPointerDown(Vec2 position) override;
  bool TakesDrag(Vec2 travel) const override;
  void OnDrag(Vec2 position) override;
  void OnDeselect() override { Deactivate(); }
  bool TakesText() const override { return editing; }
  void OnText(const TextInput& input) override;
  void OnKey(const KeyPress& press) override;

  void Apply(const KeyPress& press);
  void Copy() const;
  void Paste();
  /// Shows the editor's state and tells the handlers when the text is new.
  void Commit();
  std::u32string ShownCodePoints() const;
  void Show();
  void ScrollToCaret();
  void ShowMark();
  float CaretX(std::size_t position) const;
  std::size_t PositionAt(Vec2 pixel) const;

  Ref<TextLabel> label;
  Ref<Graphic> placeholder;
  Ref<Graphic> mark;  ///< The caret or the selection.
  LineEditor editor;
  std::string text;
  std::vector<std::function<void(const std::string&)>> handlers;
  std::vector<float> stops{0};  ///< The x of every caret position in the whole shown text.
  std::size_t firstShown = 0;
  std::size_t endShown = 0;
  float shownWidth = 0;
  double blinkStart = 0;
  bool editing = false;
};

}  // namespace Vusk
