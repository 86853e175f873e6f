// A thin face over the JSON library, whose header is too costly to include widely.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vusk {

/// A value inside a JsonDocument, valid while the document lives. Asking for the wrong type gives nothing.
class JsonValue {
 public:
  [[nodiscard]] bool IsNull() const;
  /// False only for the member that an object lacks, which reads as null.
  [[nodiscard]] bool Exists() const { return node != nullptr; }
  [[nodiscard]] bool IsObject() const;
  [[nodiscard]] bool IsArray() const;

  [[nodiscard]] std::optional<bool> AsBool() const;
  /// Whole numbers only, exact over the whole 64-bit range.
  [[nodiscard]] std::optional<std::int64_t> AsInteger() const;
  [[nodiscard]] std::optional<double> AsNumber() const;
  [[nodiscard]] std::optional<std::string_view> AsString() const;

  /// The member of an object; null when there is none.
  [[nodiscard]] JsonValue operator[](std::string_view key) const;
  /// The entries of an array; none for any other value.
  [[nodiscard]] std::vector<JsonValue> Items() const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const void* value) : node(value) {}

  const void* node;
};

/// A parsed JSON text.
class JsonDocument {
 public:
  static constexpr int MaxDepth = 64;

  /// Nothing when the text is not JSON or nests deeper than MaxDepth. A byte-order mark is skipped.
  static std::optional<JsonDocument> Parse(std::string_view text);

  [[nodiscard]] JsonValue Root() const { return JsonValue(root.get()); }

 private:
  explicit JsonDocument(std::shared_ptr<const void> value) : root(std::move(value)) {}

  std::shared_ptr<const void> root;
};

enum class JsonStyle { Compact, Indented };

/// Writes JSON text in the order of the calls. Invalid UTF-8 is replaced, so the result always parses.
class JsonWriter {
 public:
  explicit JsonWriter(JsonStyle jsonStyle = JsonStyle::Compact) : style(jsonStyle) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);

  void Null() { Literal("null"); }
  void Bool(bool value) { Literal(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  void Number(double value);
  void Number(float value);
  void String(std::string_view value);

  [[nodiscard]] std::string Take() { return std::move(text); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Literal(std::string_view literal);
  void BeginValue();
  void BreakLine();

  JsonStyle style;
  std::string text;
  int depth = 0;
  bool containerEmpty = true;
  bool afterKey = false;
};

}  // namespace Vusk
