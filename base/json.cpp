/*
 * Wraps the JSON library for reading and builds JSON text by hand for writing. Parsing checks the
 * nesting depth first, then keeps the tree behind a shared pointer. The values handed out are bare
 * pointers into that tree. Writing appends to one string, and two flags, `containerEmpty` and
 * `afterKey`, decide before each value whether a comma or line break is due.
 */
#include "base/json.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/text.hpp"

namespace Vusk {
namespace {

using Tree = nlohmann::json;

constexpr int IndentWidth = 4;

// One shared null tree stands in for a missing member, so look-ups can be chained through absent
// keys without a check at each step.
const Tree& TreeOf(const void* node) {
  static const Tree null;
  return node != nullptr ? *static_cast<const Tree*>(node) : null;
}

// Runs before the parser, on raw bytes. Brackets inside strings do not count: `["[["]` has depth
// 1. Depth 64 passes and the 65th open bracket fails.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString && c == '\\') {
      // Skips the escaped character, so that `\"` does not end the string.
      ++i;
    } else if (c == '"') {
      inString = !inString;
    } else if (!inString && (c == '{' || c == '[')) {
      if (++depth > JsonDocument::MaxDepth) {
        return true;
      }
    } else if (!inString && (c == '}' || c == ']')) {
      --depth;
    }
  }
  return false;
}

void AppendEscaped(std::string& text, char c) {
  constexpr std::string_view Special = "\"\\\b\f\n\r\t";
  constexpr std::string_view Escapes = "\"\\bfnrt";
  // The two tables run in parallel: a line feed is at index 4 of `Special`, and index 4 of
  // `Escapes` is `n`.
  if (const std::size_t index = Special.find(c); index != std::string_view::npos) {
    text += '\\';
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
    // would be escaped as control characters.
    text += Escapes[index];
  } else if (static_cast<unsigned char>(c) < ' ') {
    text += fmt::format("\\u{:04x}", static_cast<int>(c));
  } else {
    text += c;
  }
}

}  // namespace

bool JsonValue::IsNull() const {
  return TreeOf(node).is_null();
}

bool JsonValue::IsObject() const {
  return TreeOf(node).is_object();
}

bool JsonValue::IsArray() const {
  return TreeOf(node).is_array();
}

std::optional<bool> JsonValue::AsBool() const {
  const Tree& tree = TreeOf(node);
  return tree.is_boolean() ? std::optional(tree.get<bool>()) : std::nullopt;
}

std::optional<std::int64_t> JsonValue::AsInteger() const {
  constexpr double LargestExactDouble = 9007199254740992.0;
  const Tree& tree = TreeOf(node);
  // Such a number would turn negative in the conversion below.
  if (tree.is_number_unsigned() && tree.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
    return std::nullopt;
  }
  if (tree.is_number_integer()) {
    return tree.get<std::int64_t>();
  }
  const auto number = AsNumber();
  // Accepts whole numbers written as fractions or with exponents: 1e3 gives 1000, 2.5 gives
  // nothing. Above 2^53 a double can no longer tell neighbouring integers apart.
  if (number && std::trunc(*number) == *number && std::abs(*number) <= LargestExactDouble) {
    return static_cast<std::int64_t>(*number);
  }
  return std::nullopt;
}

std::optional<double> JsonValue::AsNumber() const {
  const Tree& tree = TreeOf(node);
  return tree.is_number() ? std::optional(tree.get<double>()) : std::nullopt;
}

std::optional<std::string_view> JsonValue::AsString() const {
  const Tree& tree = TreeOf(node);
  if (!tree.is_string()) {
    return std::nullopt;
  }
  return tree.get_ref<const std::string&>();
}

JsonValue JsonValue::operator[](std::string_view key) const {
  const Tree& tree = TreeOf(node);
  // On anything but an object, `find` returns the end, so the result is a missing member.
  const auto member = tree.find(key);
  return JsonValue(member == tree.end() ? nullptr : &*member);
}

std::vector<JsonValue> JsonValue::Items() const {
  std::vector<JsonValue> items;
  if (const Tree& tree = TreeOf(node); tree.is_array()) {
    items.reserve(tree.size());
    for (const Tree& item : tree) {
      items.push_back(JsonValue(&item));
    }
  }
  return items;
}

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text) {
  if (NestsTooDeep(text)) {
    return std::nullopt;
  }
  Tree tree = Tree::parse(text, nullptr, /*allow_exceptions=*/false);
  if (tree.is_discarded()) {
    return std::nullopt;
  }
  return JsonDocument(std::make_shared<const Tree>(std::move(tree)));
}

void JsonWriter::Key(std::string_view key) {
  String(key);
  text += style == JsonStyle::Indented ? ": " : ":";
  // Set only after `String`, whose own `BeginValue` must still place the comma before the key.
  afterKey = true;
}

void JsonWriter::Integer(std::int64_t value) {
  Literal(fmt::format_int(value).c_str());
}

void JsonWriter::Number(double value) {
  // JSON has no notation for infinity or NaN.
  Literal(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void JsonWriter::Number(float value) {
  Literal(std::isfinite(value) ? fmt::to_string(value) : "null");
}

void JsonWriter::String(std::string_view value) {
  if (!IsValidUtf8(value)) {
    // The re-encoded text is valid, so this recurses only once.
    String(EncodeUtf8(DecodeUtf8(value)));
    return;
  }
  Literal("\"");
  for (const char c : value) {
    AppendEscaped(text, c);
  }
  text += '"';
}

void JsonWriter::Open(char bracket) {
  // Must come before the flag is reset, since it still needs the state of the enclosing container.
  BeginValue();
  text += bracket;
  ++depth;
  containerEmpty = true;
}

void JsonWriter::Close(char bracket) {
  --depth;
  if (!containerEmpty) {
    BreakLine();
  }
  text += bracket;
  // The enclosing container now holds at least this one.
  containerEmpty = false;
}

void JsonWriter::Literal(std::string_view literal) {
  BeginValue();
  text += literal;
}

void JsonWriter::BeginValue() {
  // The exchange comes first so that the flag is cleared at any depth.
  if (std::exchange(afterKey, false) || depth == 0) {
    return;
  }
  if (!std::exchange(containerEmpty, false)) {
    text += ',';
  }
  BreakLine();
}

void JsonWriter::BreakLine() {
  if (style == JsonStyle::Indented) {
    text += '\n';
    text.append(depth * IndentWidth, ' ');
  }
}

}  // namespace Vusk
