/*
 * Setters that affect the shape of the text go through Change, which drops the cached TextBlock
 * and marks the layout dirty. The next measurement or paint builds a new block from font, text and
 * style. Preferred sizes need only the block, while everything about the drawn result first
 * arranges it in the node's rectangle.
 */
#include "platform/widgets/text_label.hpp"

#include <algorithm>

#include "platform/scene/scene.hpp"
#include "platform/text/text_block.hpp"

namespace Vusk {

TextLabel::TextLabel(std::string content, int size, Color ink)
    : text(std::move(content)), style{.fontSize = std::max(size, 1)} {
  SetColor(ink);
}

// Defined here because unique_ptr needs the complete TextBlock to delete it, and the header only
// declares that class.
TextLabel::~TextLabel() = default;

void TextLabel::OnAttach() {
  Graphic::OnAttach();
  GetNode().MarkLayoutDirty();
}

template <class T>
TextLabel& TextLabel::Change(T& field, T value) {
  // Setting the same value again costs no new block and no layout pass.
  if (field != value) {
    field = std::move(value);
    block.reset();
    GetNode().MarkLayoutDirty();
  }
  return *this;
}

TextLabel& TextLabel::SetText(std::string value) {
  return Change(text, std::move(value));
}

TextLabel& TextLabel::SetColor(Color value) {
  // Does not go through Change: the colour is handed to the block at each paint and alters no
  // measurement.
  Graphic::SetColor(value);
  return *this;
}

const std::shared_ptr<Font>& TextLabel::GetFont() const {
  return font ? font : GetScene().defaultFont;
}

TextLabel& TextLabel::SetFont(std::shared_ptr<Font> value) {
  return Change(font, std::move(value));
}

TextLabel& TextLabel::SetFontSize(int value) {
  return Change(style.fontSize, std::max(value, 1));
}

TextLabel& TextLabel::SetBold(bool value) {
  return Change(style.bold, value);
}

TextLabel& TextLabel::SetAlign(Align value) {
  return Change(style.align, value);
}

TextLabel& TextLabel::SetLineSpacing(float value) {
  return Change(style.lineSpacing, value);
}

TextLabel& TextLabel::SetWrap(bool value) {
  return Change(style.wrap, value);
}

TextLabel& TextLabel::SetTruncate(bool value) {
  return Change(style.truncate, value);
}

TextLabel& TextLabel::SetBestFit(int minSize, int maxSize) {
  return Change(style.bestFitMin, minSize).Change(style.bestFitMax, maxSize);
}

TextLabel& TextLabel::SetRichText(bool value) {
  return Change(style.richText, value);
}

TextBlock* TextLabel::Block() {
  if (!block && GetFont()) {
    block = std::make_unique<TextBlock>(*GetFont(), text, style);
  }
  return block.get();
}

TextBlock* TextLabel::ArrangedBlock() {
  if (Block() != nullptr) {
    // Arranged on every call, since the rectangle can change without a setter running and so
    // without the block being dropped.
    block->Arrange(GetNode().LocalRect());
  }
  return block.get();
}

float TextLabel::PreferredWidth() {
  return Block() != nullptr ? block->PreferredWidth() : 0;
}

float TextLabel::PreferredHeight() {
  // Depends on the node's present width, so the width has to be settled before the height is asked
  // for.
  return Block() != nullptr ? block->PreferredHeight(GetNode().Width()) : 0;
}

float TextLabel::PreferredExtent(Axis axis) {
  return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

int TextLabel::DrawnFontSize() {
  return ArrangedBlock() != nullptr ? block->FontSize() : style.fontSize;
}

std::vector<std::string> TextLabel::DrawnLines() {
  return ArrangedBlock() != nullptr ? block->Lines() : std::vector<std::string>();
}

Rect TextLabel::DrawnBounds() {
  return ArrangedBlock() != nullptr ? block->Bounds() : Rect();
}

void TextLabel::Paint(Painter& painter) {
  if (ArrangedBlock() != nullptr) {
    block->Paint(painter, GetColor());
  }
}

}  // namespace Vusk
