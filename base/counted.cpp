/*
 * Picks a Russian noun form from a number's last two digits.
 */
#include "base/counted.hpp"

#include <fmt/format.h>

namespace Vusk {

std::string_view AgreeingForm(long long count, NounForms forms) {
  // Negating as unsigned keeps the lowest long long from overflowing.
  const unsigned long long magnitude = count < 0 ? 0ULL - static_cast<unsigned long long>(count) : count;
  const unsigned long long lastDigit = magnitude % 10;
  // 111 % 100 / 10 is 1, so 111 takes `many` although it ends in 1.
  const bool teen = magnitude % 100 / 10 == 1;
  if (!teen && lastDigit == 1) {
    return forms.one;
  }
  if (!teen && lastDigit >= 2 && lastDigit <= 4) {
    return forms.few;
  }
  return forms.many;
}

std::string Counted(long long count, NounForms forms) {
  return fmt::format("{} {}", count, AgreeingForm(count, forms));
}

}  // namespace Vusk
