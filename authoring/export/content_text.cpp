/*
 * Puts together the JSON of the content by hand around records that ToJson writes, so that the
 * line breaks fall between records.
 */
#include "authoring/export/content_text.hpp"

#include <fmt/format.h>

#include "base/record.hpp"
#include "base/text.hpp"

namespace Vusk::Authoring {
namespace {

template <Record T>
std::string ListText(std::string_view key, const std::vector<T>& records) {
  std::vector<std::string> lines;
  lines.reserve(records.size());
  for (const T& record : records) {
    lines.push_back(ToJson(record));
  }
  return fmt::format("\"{}\":[\n{}\n]", key, Join(lines, ",\n"));
}

}  // namespace

std::string ContentText(const Core::ContentDocument& content) {
  // Doubled braces are fmt's escape for single ones. The order of the arguments is the order of
  // the lists in the text.
  return fmt::format("{{\"version\":{},\n{},\n{},\n{},\n{},\n{}}}\n", content.version,
                     ListText("campaign", content.campaign), ListText("expeditions", content.expeditions),
                     ListText("groups", content.groups), ListText("dailyTemplates", content.dailyTemplates),
                     ListText("earlierBoards", content.earlierBoards));
}

}  // namespace Vusk::Authoring
