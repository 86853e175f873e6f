// Reads and writes records (structs with a VUSK_FIELDS list) as JSON.
//
// A field is a bool, a signed integer, a float or double, a string, a record, or a vector or optional of these. A
// missing or null key keeps the field's default, null list entries are dropped, and an empty optional writes no key.
// A list entry in which any value has the wrong type is dropped whole.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/fields.hpp"
#include "base/json.hpp"

namespace Vusk {

template <class T>
concept Record = requires { typename T::IsRecord; };

namespace RecordDetail {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

/// Takes the first key off a comma-separated field list.
std::string_view TakeKey(std::string_view& fieldList);

class Reader {
 public:
  /// `nullIsMismatch`: a key that is there with null, for a field that is not optional, counts as the wrong type.
  explicit Reader(bool nullIsMismatch = false) : nullMismatches(nullIsMismatch) {}

  /// False, with the target untouched, when the value is null or of another type.
  template <class T>
  bool Read(JsonValue value, T& target) {
    if (value.IsNull()) {
      return false;
    }
    const bool matched = Convert(value, target);
    mismatch = mismatch || !matched;
    return matched;
  }

  [[nodiscard]] bool SawMismatch() const { return mismatch; }

 private:
  template <class From, class To>
  static bool Assign(const std::optional<From>& value, To& target) {
    if (value) {
      target = static_cast<To>(*value);
    }
    return value.has_value();
  }

  static bool Convert(JsonValue value, bool& target) { return Assign(value.AsBool(), target); }
  static bool Convert(JsonValue value, std::string& target) { return Assign(value.AsString(), target); }
  static bool Convert(JsonValue value, std::floating_point auto& target) { return Assign(value.AsNumber(), target); }

  template <std::signed_integral T>
  static bool Convert(JsonValue value, T& target) {
    const auto number = value.AsInteger();
    return number && std::in_range<T>(*number) && Assign(number, target);
  }

  template <class T>
  bool Convert(JsonValue value, std::optional<T>& target) {
    T inner{};
    if (!Convert(value, inner)) {
      return false;
    }
    target = std::move(inner);
    return true;
  }

  template <class T>
  bool Convert(JsonValue value, std::vector<T>& target) {
    if (!value.IsArray()) {
      return false;
    }
    target.clear();
    const bool mismatchBefore = mismatch;
    bool damaged = false;
    for (const JsonValue item : value.Items()) {
      mismatch = false;
      T entry{};
      // An entry with any value that could not be read is dropped whole, never kept with a default in its place: a
      // best result whose moves are damaged must not read as a perfect one.
      if (Read(item, entry) && !mismatch) {
        target.push_back(std::move(entry));
      }
      damaged = damaged || mismatch;
    }
    mismatch = mismatchBefore || damaged;
    return true;
  }

  template <Record T>
  bool Convert(JsonValue value, T& target) {
    if (!value.IsObject()) {
      return false;
    }
    target.VisitFields([&](std::string_view keys, auto&... fields) { (ReadKey(value[TakeKey(keys)], fields), ...); });
    return true;
  }

  template <class T>
  void ReadKey(JsonValue value, T& field) {
    if (nullMismatches && !IsOptional<T> && value.Exists() && value.IsNull()) {
      mismatch = true;
      return;
    }
    Read(value, field);
  }

  bool nullMismatches;
  bool mismatch = false;
};

template <class T>
void Write(JsonWriter& writer, const T& value);

template <class T>
void WriteField(JsonWriter& writer, std::string_view key, const T& value) {
  if constexpr (IsOptional<T>) {
    if (value) {
      WriteField(writer, key, *value);
    }
  } else {
    writer.Key(key);
    Write(writer, value);
  }
}

template <class T>
void Write(JsonWriter& writer, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::signed_integral<T>) {
    writer.Integer(value);
  } else if constexpr (std::floating_point<T>) {
    writer.Number(value);
  } else if constexpr (std::same_as<T, std::string>) {
    writer.String(value);
  } else if constexpr (Record<T>) {
    writer.BeginObject();
    value.VisitFields(
        [&](std::string_view keys, const auto&... fields) { (WriteField(writer, TakeKey(keys), fields), ...); });
    writer.EndObject();
  } else {
    writer.BeginArray();
    for (const auto& entry : value) {
      Write(writer, entry);
    }
    writer.EndArray();
  }
}

}  // namespace RecordDetail

/// What to do about a value of the wrong type. `Strict` fails on a null for a known key too, unless its field is
/// optional: for the requests that the server checks, where a null is no password and no colour. Stored records keep
/// their defaults for a null.
enum class OnMismatch { KeepDefault, Fail, Strict };

/// Nothing when the text is not a JSON object.
template <Record T>
std::optional<T> FromJson(std::string_view text, OnMismatch onMismatch = OnMismatch::KeepDefault) {
  const auto document = JsonDocument::Parse(text);
  RecordDetail::Reader reader(onMismatch == OnMismatch::Strict);
  T record{};
  if (!document || !reader.Read(document->Root(), record) ||
      (onMismatch != OnMismatch::KeepDefault && reader.SawMismatch())) {
    return std::nullopt;
  }
  return record;
}

/// The JSON text of a record or a list.
template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
  JsonWriter writer(style);
  RecordDetail::Write(writer, value);
  return writer.Take();
}

}  // namespace Vusk
