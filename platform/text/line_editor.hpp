// One line of text with a caret and a selection. Positions count code points.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace Vusk {

enum class ContentType {
  Standard,
  Password,      ///< Shown masked, and never copied.
  Alphanumeric,  ///< Latin letters and digits.
  Integer,       ///< Digits.
};

class LineEditor {
 public:
  /// In UTF-16 units; 0 for none.
  std::size_t limit = 0;
  ContentType contentType = ContentType::Standard;

  const std::u32string& CodePoints() const { return codePoints; }
  std::size_t Caret() const { return caret; }
  std::size_t SelectionStart() const { return std::min(caret, anchor); }
  std::size_t SelectionEnd() const { return std::max(caret, anchor); }
  bool HasSelection() const { return caret != anchor; }
  std::string SelectedText() const;

  /// With `extend` the selection reaches from where it began to the new position.
  void MoveTo(std::size_t position, bool extend = false);
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void SelectAll();

  /// Replaces the selection with as much of the text as the content type and the limit allow.
  void Insert(std::string_view text);
  /// Likewise for the whole line.
  void Replace(std::string_view text);
  void EraseSelection();
  void EraseBackward();
  void EraseForward();

 private:
  bool Allows(char32_t codePoint) const;

  std::u32string codePoints;
  std::size_t caret = 0;
  std::size_t anchor = 0;
};

}  // namespace Vusk
