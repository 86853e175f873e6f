#include <gtest/gtest.h>

#include "base/counted.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

TEST(Counted, AgreesWithTheNumber) {
  const NounForms stars{"звезда", "звезды", "звёзд"};
  const struct {
    long long count;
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

}  // namespace
}  // namespace Vusk::UI
