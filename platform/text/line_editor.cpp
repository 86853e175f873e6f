/*
 * Edits a line of code points between a caret and an anchor, which coincide when nothing is
 * selected. Movement goes through MoveTo, which keeps the caret within the text, and deletion goes
 * through EraseSelection. Erasing a single character therefore first selects it. Insert filters
 * the text before it touches the line, then applies the limit.
 */
#include "platform/text/line_editor.hpp"

#include "base/text.hpp"

namespace Vusk {
namespace {

bool IsDigit(char32_t codePoint) {
  return codePoint >= U'0' && codePoint <= U'9';
}

bool IsLatinLetter(char32_t codePoint) {
  return (codePoint >= U'a' && codePoint <= U'z') || (codePoint >= U'A' && codePoint <= U'Z');
}

}  // namespace

std::string LineEditor::SelectedText() const {
  return EncodeUtf8(codePoints.substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void LineEditor::MoveTo(std::size_t position, bool extend) {
  caret = std::min(position, codePoints.size());
  if (!extend) {
    anchor = caret;
  }
}

void LineEditor::MoveLeft(bool extend) {
  if (HasSelection() && !extend) {
    MoveTo(SelectionStart());
  } else {
    MoveTo(caret > 0 ? caret - 1 : 0, extend);
  }
}

void LineEditor::MoveRight(bool extend) {
  // With a selection and no extending, the caret goes to its end, not one further. MoveTo clamps
  // caret + 1 at the end of the text.
  MoveTo(HasSelection() && !extend ? SelectionEnd() : caret + 1, extend);
}

void LineEditor::SelectAll() {
  anchor = 0;
  caret = codePoints.size();
}

bool LineEditor::Allows(char32_t codePoint) const {
  switch (contentType) {
    case ContentType::Alphanumeric:
      return IsDigit(codePoint) || IsLatinLetter(codePoint);
    case ContentType::Integer:
      return IsDigit(codePoint);
    default:
      return !IsControl(codePoint);
  }
}

void LineEditor::Insert(std::string_view text) {
  std::u32string accepted = DecodeUtf8(text);
  std::erase_if(accepted, [this](char32_t codePoint) { return !Allows(codePoint); });
  // Input with nothing acceptable leaves the selection alone. Replace has already emptied the line
  // by then.
  if (accepted.empty()) {
    return;
  }
  // Erased before measuring, so that the replaced text gives its room to the new one.
  EraseSelection();
  if (limit > 0) {
    // The line can be longer than a limit that was set later. With a limit of 5 and 7 units in
    // use, min gives 5 and so no room, where 5 - 7 would wrap around.
    const std::size_t used = std::min(limit, Utf16Length(EncodeUtf8(codePoints)));
    accepted = DecodeUtf8(TruncateUtf16(EncodeUtf8(accepted), limit - used));
  }
  codePoints.insert(caret, accepted);
  MoveTo(caret + accepted.size());
}

void LineEditor::Replace(std::string_view text) {
  SelectAll();
  EraseSelection();
  Insert(text);
}

void LineEditor::EraseSelection() {
  codePoints.erase(SelectionStart(), SelectionEnd() - SelectionStart());
  MoveTo(SelectionStart());
}

void LineEditor::EraseBackward() {
  if (!HasSelection()) {
    // At the start of the line this selects nothing, and the erase below removes nothing.
    MoveLeft(true);
  }
  EraseSelection();
}

void LineEditor::EraseForward() {
  if (!HasSelection()) {
    MoveRight(true);
  }
  EraseSelection();
}

}  // namespace Vusk
