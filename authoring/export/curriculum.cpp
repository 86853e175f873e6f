/*
 * Parses line-based text into sections of lessons. The start of a line decides what it is: a
 * heading opens a section, an indented row belongs to the last lesson, and other text is a new
 * lesson in the last section. Complaints are thrown without a place; ParseSections puts the line
 * number before them and ReadSections the path, so the message grows on its way out.
 */
#include "authoring/export/curriculum.hpp"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "authoring/generator/layout.hpp"
#include "base/files.hpp"
#include "base/text.hpp"

namespace Vusk::Authoring {
namespace {

void Require(bool condition, const std::string& complaint) {
  if (!condition) {
    throw std::invalid_argument(complaint);
  }
}

std::vector<std::string> Columns(std::string_view line) {
  std::vector<std::string> columns = Split(line, '|');
  std::ranges::transform(columns, columns.begin(), Trim);
  return columns;
}

void AddDemand(Recipe& recipe, const std::string& word) {
  if (const auto mechanic = MechanicNamed(word)) {
    recipe.mechanics.insert(*mechanic);
  } else if (word == "detour") {
    recipe.detour = true;
  } else if (word == "single") {
    recipe.single = true;
  } else {
    // Splitting gives empty words too, as for the space before the first demand, and these pass.
    Require(word.empty(), "unknown word " + word);
  }
}

Recipe ParseRecipe(const std::string& text) {
  // The \1 makes the board square: "5x5" fits, "5x4" does not. With "drawn", groups 1 and 2 stay
  // unmatched, and the size keeps the 0 by which a drawn level is known.
  static const std::regex Form(R"((?:drawn|([3-7])x\1 +([2-8]) chips) +par +([1-9][0-9]?)( .*)?)");
  std::smatch match;
  Require(std::regex_match(text, match, Form), "expected a recipe such as \"5x5 4 chips par 6 walls\"");
  Recipe recipe{.par = std::stoi(match[3])};
  if (match[1].matched) {
    recipe.size = std::stoi(match[1]);
    recipe.chips = std::stoi(match[2]);
    Require(recipe.chips <= MostChips(recipe.size), "too many chips for the board");
  }
  for (const std::string& word : Split(match[4].str(), ' ')) {
    AddDemand(recipe, word);
  }
  return recipe;
}

void ParseLine(std::string_view line, std::vector<Section>& sections) {
  // Only a # in the first column starts a comment. The rows of a drawing are indented, so a wall
  // at the start of one is still read as a cell.
  if (IsBlank(line) || line.starts_with('#')) {
    return;
  }
  if (line.starts_with('=')) {
    sections.push_back({.heading = Columns(line.substr(1))});
    return;
  }
  Require(!sections.empty(), "expected a heading first");
  std::vector<Lesson>& lessons = sections.back().lessons;
  if (line.starts_with(' ')) {
    Require(!lessons.empty() && lessons.back().recipe.size == 0, "a drawing must follow a \"drawn\" level");
    lessons.back().drawing.push_back(Trim(line));
    return;
  }
  const std::vector<std::string> columns = Columns(line);
  Require(columns.size() == 3, "expected recipe | title | subtitle");
  lessons.push_back({.recipe = ParseRecipe(columns[0]), .title = columns[1], .subtitle = columns[2]});
}

std::vector<Section> ReadSections(const Files& files, const std::string& path) {
  try {
    return ParseSections(files.Read(path));
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format("{}, {}", path, error.what()));
  }
}

}  // namespace

std::vector<Section> ParseSections(std::string_view text) {
  std::vector<Section> sections;
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++number;
    try {
      ParseLine(line, sections);
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return sections;
}

Curriculum ReadCurriculum(const Files& files, const std::string& folder) {
  Curriculum curriculum{.albums = ReadSections(files, JoinPath(folder, "expeditions.txt")),
                        .dailies = ReadSections(files, JoinPath(folder, "dailies.txt"))};
  // The order in which List gives the files becomes the order of the chapters, and so decides the
  // ids of the campaign levels.
  for (const std::string& path : files.List(JoinPath(folder, "campaign"), "")) {
    std::ranges::move(ReadSections(files, path), std::back_inserter(curriculum.chapters));
  }
  return curriculum;
}

}  // namespace Vusk::Authoring
