// The words that the program was started with, less its own name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vusk {

class LaunchArguments {
 public:
  LaunchArguments() = default;
  explicit LaunchArguments(std::vector<std::string> words) : all(std::move(words)) {}

  [[nodiscard]] const std::vector<std::string>& All() const { return all; }
  /// Whether an argument equals the flag as a whole.
  [[nodiscard]] bool Has(std::string_view flag) const;
  /// What follows the prefix, such as "--vusk-save=", in each argument that begins with it.
  [[nodiscard]] std::vector<std::string> Values(std::string_view prefix) const;
  [[nodiscard]] std::optional<std::string> First(std::string_view prefix) const;
  [[nodiscard]] std::optional<std::string> Last(std::string_view prefix) const;
  /// The first argument that is not an option: the link that the game was opened with. "" when there is none.
  [[nodiscard]] std::string Link() const;

 private:
  std::vector<std::string> all;
};

}  // namespace Vusk
