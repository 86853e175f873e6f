// A typeface with its bold cut and the fonts that stand in for the characters it lacks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vusk {

class Face;
struct ShapedText;

class Font {
 public:
  /// Named after the file's stem. Null when the file is missing or is no font.
  static std::shared_ptr<Font> FromFile(const std::filesystem::path& path);
  /// Null when the bytes are no font.
  static std::shared_ptr<Font> FromBytes(std::string name, std::string bytes);

  Font(std::string fontName, std::shared_ptr<Face> face);

  const std::string& Name() const { return name; }
  /// Takes the other font's regular face for bold text. Null is ignored.
  void SetBold(const std::shared_ptr<Font>& bold);
  /// Appends the other font, with the bold cut and fallbacks that it has now. Null is ignored.
  void AddFallback(const std::shared_ptr<Font>& fallback);

  /// In ems, both positive.
  float Ascent() const;
  float Descent() const;
  /// The glyphs of a text, the same at every size. Recent texts are remembered.
  std::shared_ptr<const ShapedText> Shape(const std::string& text, bool bold);

 private:
  /// One weight: its faces in order of preference, and what was shaped with them.
  struct Cut {
    void Append(std::vector<std::shared_ptr<Face>> more);

    std::vector<std::shared_ptr<Face>> faces;
    std::unordered_map<std::string, std::shared_ptr<const ShapedText>> shaped;
  };

  std::string name;
  Cut regularCut;
  Cut boldCut;
};

}  // namespace Vusk
