/*
 * Answers questions about the launch arguments by scanning the whole list each time. First and
 * Last build on Values, so they give nothing for an absent prefix but an empty string for one with
 * nothing after it.
 */
#include "platform/host/launch_arguments.hpp"

#include "base/lists.hpp"

namespace Vusk {

bool LaunchArguments::Has(std::string_view flag) const {
  return Contains(all, flag);
}

std::vector<std::string> LaunchArguments::Values(std::string_view prefix) const {
  std::vector<std::string> values;
  for (const std::string& argument : all) {
    if (argument.starts_with(prefix)) {
      // With the prefix "--size=", the argument "--size=7" gives "7".
      values.push_back(argument.substr(prefix.size()));
    }
  }
  return values;
}

std::optional<std::string> LaunchArguments::First(std::string_view prefix) const {
  const std::vector<std::string> values = Values(prefix);
  return values.empty() ? std::nullopt : std::optional(values.front());
}

std::optional<std::string> LaunchArguments::Last(std::string_view prefix) const {
  const std::vector<std::string> values = Values(prefix);
  return values.empty() ? std::nullopt : std::optional(values.back());
}

std::string LaunchArguments::Link() const {
  // An argument without a leading dash passes for the link, whatever it holds.
  const std::string* link = FindIf(all, [](const std::string& argument) { return !argument.starts_with('-'); });
  return link ? *link : "";
}

}  // namespace Vusk
