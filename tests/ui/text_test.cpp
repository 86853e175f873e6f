/*
 * Checks text on its way to the screen: Russian nouns that agree with a number, and names from the
 * server made harmless to show. Angle brackets become look-alike characters, marks that change the
 * direction of text are dropped, and a long name is then cut to a limit. The tests are tables of
 * input and expected output.
 */
#include <gtest/gtest.h>

#include "base/counted.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

TEST(Counted, AgreesWithTheNumber) {
  const NounForms stars{"звезда", "звезды", "звёзд"};
  const struct {
    long long count;
    // The last two digits go before the last one: 11, 12, 14 and 111 take the third form, though
    // 21, 22 and 101 follow their last digit. The sign plays no part.
    const char* text;
  } cases[] = {{0, "0 звёзд"},    {1, "1 звезда"},   {2, "2 звезды"},     {4, "4 звезды"},    {5, "5 звёзд"},
               {11, "11 звёзд"},  {12, "12 звёзд"},  {14, "14 звёзд"},    {21, "21 звезда"},  {22, "22 звезды"},
               {25, "25 звёзд"},  {71, "71 звезда"}, {111, "111 звёзд"},  {112, "112 звёзд"}, {101, "101 звезда"},
               {-1, "-1 звезда"}, {-3, "-3 звезды"}, {1000, "1000 звёзд"}};
  for (const auto& [count, text] : cases) {
    EXPECT_EQ(Counted(count, stars), text) << count;
  }
}

TEST(NeutralServerText, TurnsMarkupIntoPlainText) {
  EXPECT_EQ(NeutralServerText("Бот <b>1</b>"), "Бот ‹b›1‹/b›");
  EXPECT_EQ(NeutralServerText("<color=#FF0000>x"), "‹color=#FF0000›x");
  EXPECT_EQ(NeutralServerText("Игрок"), "Игрок");
}

TEST(NeutralServerText, TakesOutTheMarksThatTurnTextAround) {
  const struct {
    // Neighbours of the removed marks, such as U+2065 and U+206A, have to stay, and so do the
    // first bytes of a mark that breaks off at the end of the text.
    const char *sent, *shown;
  } cases[] = {{"Анна\u202Eгниртс", "Аннагниртс"},
               {"\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069", ""},
               {"a\u2065b\u206Ac\u200D\u2030", "a\u2065b\u206Ac\u200D\u2030"},
               {"\xE2\x80\xAE<b>", "‹b›"},
               {"\xE2\x80", "\xE2\x80"},
               {"\xD8\x9C\xD8", "\xD8"}};
  for (const auto& [sent, shown] : cases) {
    EXPECT_EQ(NeutralServerText(sent), shown) << sent;
  }
  EXPECT_EQ(ShortServerName("\u202EАнна", 4), "Анна");
}

TEST(ShortServerName, IsNeutralAndCutOnlyWhereItIsTooLong) {
  const struct {
    const char* name;
    std::size_t limit;
    const char* shown;
  } cases[] = {{"Анна", 4, "Анна"},
               {"Анна", 3, "Ан…"},
               {"<b>Бот</b>", 20, "‹b›Бот‹/b›"},
               {"<b>Бот</b>", 4, "‹b›…"},
               {"😀😀", 3, "😀…"}};
  for (const auto& [name, limit, shown] : cases) {
    EXPECT_EQ(ShortServerName(name, limit), shown) << name << " " << limit;
  }
}

}  // namespace
}  // namespace Vusk::UI
