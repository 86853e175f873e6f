// A number before a noun, in the Russian form that agrees with it.
#pragma once

#include <string>
#include <string_view>

namespace Vusk::UI {

/// The three forms of a noun after a number: "звезда" (1, 21), "звезды" (2–4, 22–24), "звёзд" (0, 5–20, 25).
struct NounForms {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

/// The form that agrees with the number; negative numbers agree by their absolute value.
std::string_view AgreeingForm(long long count, NounForms forms);
/// "1 звезда", "3 звезды", "71 звезда".
std::string Counted(long long count, NounForms forms);

}  // namespace Vusk::UI
