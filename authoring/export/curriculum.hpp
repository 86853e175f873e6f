// The curriculum: the text files in authoring/curriculum/ that say what every level is to be. Their format is
// described in authoring/curriculum/README.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/generator/recipe.hpp"

namespace Vusk {
class Files;
}

namespace Vusk::Authoring {

/// One level, or one batch of daily templates.
struct Lesson {
  /// A drawn board has no size or chip count here.
  Recipe recipe;
  /// The rows of a board drawn by hand; empty when the generator is to find one.
  std::vector<std::string> drawing;
  /// For daily templates, how many to make.
  std::string title;
  std::string subtitle;
};

/// A chapter, an album or a kind of daily.
struct Section {
  std::vector<std::string> heading;
  std::vector<Lesson> lessons;
};

struct Curriculum {
  std::vector<Section> chapters;
  std::vector<Section> albums;
  std::vector<Section> dailies;
};

/// Throws std::invalid_argument with the number of the first line that makes no sense.
std::vector<Section> ParseSections(std::string_view text);
Curriculum ReadCurriculum(const Files& files, const std::string& folder);

}  // namespace Vusk::Authoring
