/*
 * Pins down how structs with declared fields turn into JSON and back. Writing follows the order of
 * the fields. Reading is lenient by default: a bad value leaves its field at the default, and a
 * bad list entry is dropped. With OnMismatch::Fail the same input gives no result at all. Most
 * checks compare JSON text, so one comparison covers all fields.
 */
#include "base/record.hpp"

#include <gtest/gtest.h>

namespace Vusk {
namespace {

struct Inner {
  int n = 7;
  VUSK_FIELDS(n)
};

struct Sample {
  std::string name = "гость";
  // The underscore avoids the C++ keyword; the JSON key is "public" without it.
  bool public_ = true;
  std::int64_t at = 0;
  float share = 0.1f;
  std::vector<Inner> list;
  std::optional<Inner> extra;
  VUSK_FIELDS(name, public_, at, share, list, extra)
};

TEST(Record, WritesKeysInOrderAndReadsThemBackExactly) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the round trip fails if integers
  // pass through one. The name mixes a quote, a backslash, a line break and a control byte to
  // cover escaping.
  const Sample sample{.name = "«a\"\\\n\x01»", .at = 9007199254740993, .list = {{1}, {2}}, .extra = Inner{}};
  const std::string text = ToJson(sample);
  EXPECT_EQ(text, R"({"name":"«a\"\\\n\u0001»","public":true,"at":9007199254740993,"share":0.1,)"
                  R"("list":[{"n":1},{"n":2}],"extra":{"n":7}})");
  EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), text);
  EXPECT_EQ(ToJson(FromJson<Sample>(ToJson(sample, JsonStyle::Indented)).value()), text);
}

TEST(Record, IndentsNestedValuesAndKeepsEmptyListsOnOneLine) {
  const std::vector<std::vector<Inner>> lists = {{}, {{1}}};
  EXPECT_EQ(ToJson(lists, JsonStyle::Indented),
            "[\n    [],\n    [\n        {\n            \"n\": 1\n        }\n    ]\n]");
}

TEST(Record, KeepsDefaultsForMissingNullAndMistypedValues) {
  const struct {
    const char* text;
    bool wellTyped;
  } cases[] = {
      {"\xef\xbb\xbf{}", true},
      {R"({"name":null,"list":[null],"extra":null,"unknown":1})", true},
      {R"({"name":5,"public":"no","list":{},"extra":[]})", false},
      {R"({"at":9223372036854775808})", false},
      {R"({"at":1.5,"list":[3]})", false},
  };
  for (const auto& [text, wellTyped] : cases) {
    // All five texts end up equal to the defaults, whatever is wrong in them. The flag tells the
    // cases apart: a byte order mark, null and unknown keys are no mismatch, while wrong types,
    // fractions and overflow are.
    EXPECT_EQ(ToJson(FromJson<Sample>(text).value()), ToJson(Sample{})) << text;
    EXPECT_EQ(FromJson<Sample>(text, OnMismatch::Fail).has_value(), wellTyped) << text;
  }
  // One more than the largest 32-bit int, so the field keeps its 7 instead of wrapping around.
  EXPECT_EQ(FromJson<Inner>(R"({"n":2147483648})")->n, 7);
}

struct Group {
  std::vector<Inner> list;
  VUSK_FIELDS(list)
};

struct Groups {
  std::vector<Group> groups;
  Inner single;
  VUSK_FIELDS(groups, single)
};

TEST(Record, DropsAListEntryWithAnyValueItCannotRead) {
  const std::string text = R"({"groups":[{"list":[{"n":1},{"n":"2"}]},{"list":[{"n":3},{"n":1e30},{"n":4.5},{}]}],)"
                           R"("single":{"n":"5"}})";
  const Groups read = FromJson<Groups>(text).value();
  // Both groups contain an unreadable number, so each is dropped whole. "single" is a field and
  // not a list entry, so it stays and falls back to 7.
  EXPECT_EQ(ToJson(read), R"({"groups":[],"single":{"n":7}})") << "a damaged entry takes the entry that holds it along";
  EXPECT_FALSE(FromJson<Groups>(text, OnMismatch::Fail));

  const Group kept = FromJson<Group>(R"({"list":[{"n":"2"},{"n":3},null,{},{"n":2147483648}]})").value();
  // Here the group is the root, so it survives and loses only its bad entries. Of the five, 3 is
  // kept and {} becomes the default 7; the string, the null and the overflow go.
  EXPECT_EQ(ToJson(kept), R"({"list":[{"n":3},{"n":7}]})");
}

TEST(Record, RefusesWhatIsNotAnObjectOrNestsTooDeep) {
  // A parser that recursed once per bracket could exhaust the stack on this text; it has to be
  // refused instead.
  const std::string deep = R"({"list":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  for (const std::string& text : std::vector<std::string>{"", "null", "[]", R"({"name":"cut)", deep}) {
    EXPECT_FALSE(FromJson<Sample>(text)) << text.substr(0, 20);
  }
  // Brackets inside a string are not nesting. The escaped quote before them must not be taken for
  // the end of the string.
  EXPECT_TRUE(FromJson<Sample>(R"({"name":"\")" + std::string(100, '[') + "\"}"));
}

TEST(Record, ReplacesInvalidTextSoThatItParsesAgain) {
  // The byte 0xD0 opens a two-byte UTF-8 sequence that never finishes, so it is written as U+FFFD.
  EXPECT_EQ(FromJson<Sample>(ToJson(Sample{.name = "a\xd0"})).value().name, "a\ufffd");
}

}  // namespace
}  // namespace Vusk
