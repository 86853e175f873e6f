/*
 * Loads a face from disk or memory and shapes text with it, keeping the results apart for regular
 * and bold. Both cuts start from the same face, so bold text can be shaped before SetBold is
 * called. A change to a cut's faces drops what it remembers, since those texts were shaped with
 * the old list. A shaped text already handed out stays valid, for it holds its own copy of the
 * faces.
 */
#include "platform/text/font.hpp"

#include <algorithm>
#include <iterator>

#include "base/files.hpp"
#include "platform/text/face.hpp"
#include "platform/text/shaped_text.hpp"

namespace Vusk {
namespace {

/// Far more than any screen shows; a ticking clock fills it in time, and then it starts afresh.
constexpr std::size_t RememberedTexts = 2048;

}  // namespace

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& path) {
  std::shared_ptr<const MappedFile> file;
  try {
    file = std::make_shared<const MappedFile>(path);
  } catch (const FileError&) {
    return nullptr;
  }
  // Mapped, the pages of glyphs that are never drawn are never read.
  const std::string_view bytes = file->Bytes();
  // The view is taken before the pointer is moved from; the move leaves the mapped file itself
  // where it is.
  std::shared_ptr<Face> face = Face::Open(std::move(file), bytes);
  return face ? std::make_shared<Font>(path.stem().string(), std::move(face)) : nullptr;
}

std::shared_ptr<Font> Font::FromBytes(std::string name, std::string bytes) {
  std::shared_ptr<Face> face = Face::Open(std::move(bytes));
  return face ? std::make_shared<Font>(std::move(name), std::move(face)) : nullptr;
}

// Members initialise in the order of their declaration, so regularCut copies the face before
// boldCut moves it away.
Font::Font(std::string fontName, std::shared_ptr<Face> face)
    : name(std::move(fontName)), regularCut{{face}}, boldCut{{std::move(face)}} {}

void Font::SetBold(const std::shared_ptr<Font>& bold) {
  if (bold) {
    boldCut.faces.front() = bold->regularCut.faces.front();
    boldCut.shaped.clear();
  }
}

void Font::AddFallback(const std::shared_ptr<Font>& fallback) {
  if (fallback) {
    regularCut.Append(fallback->regularCut.faces);
    boldCut.Append(fallback->boldCut.faces);
  }
}

void Font::Cut::Append(std::vector<std::shared_ptr<Face>> more) {
  std::ranges::move(more, std::back_inserter(faces));
  shaped.clear();
}

float Font::Ascent() const {
  return regularCut.faces.front()->Ascent();
}

float Font::Descent() const {
  return regularCut.faces.front()->Descent();
}

std::shared_ptr<const ShapedText> Font::Shape(const std::string& text, bool bold) {
  Cut& cut = bold ? boldCut : regularCut;
  if (const auto known = cut.shaped.find(text); known != cut.shaped.end()) {
    return known->second;
  }
  if (cut.shaped.size() >= RememberedTexts) {
    cut.shaped.clear();
  }
  // The right side is evaluated first, so a constructor that throws leaves no null entry behind.
  return cut.shaped[text] = std::make_shared<const ShapedText>(text, cut.faces);
}

}  // namespace Vusk
