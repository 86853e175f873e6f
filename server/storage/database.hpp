// The server's SQLite database: literal statements, prepared once, with bound parameters and typed results.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace Vusk::Server {

/// The text of a statement. Only a constant converts to it, so no input can ever become SQL.
struct Sql {
  consteval Sql(const char* constant) : text(constant) {}

  const char* text;
};

/// Parameters are integers, bools and strings; columns are read as the same. A NULL reads as 0 or "".
class Database {
 public:
  /// Opens or creates the file, private to the user.
  explicit Database(const std::string& path);
  ~Database();

  /// Brings a feature's tables up to date by running the steps that this file has not seen. Only ever append steps.
  void Migrate(std::string_view feature, std::initializer_list<Sql> steps);

  /// The number of rows changed.
  template <class... Args>
  int Run(Sql sql, const Args&... args) {
    return Change(sql, {Bind(args)...});
  }

  /// `for (const auto& [id, moves] : database.Rows<int, int>("SELECT ...", accountId))`.
  template <class... Columns, class... Args>
  std::vector<std::tuple<Columns...>> Rows(Sql sql, const Args&... args) {
    std::vector<Cell> cells = Select(sql, {Bind(args)...}, sizeof...(Columns));
    std::vector<std::tuple<Columns...>> rows;
    for (auto cell = cells.begin(); cell != cells.end();) {
      rows.push_back(std::tuple<Columns...>{Take<Columns>(*cell++)...});
    }
    return rows;
  }

  /// The first row, if any.
  template <class... Columns, class... Args>
  std::optional<std::tuple<Columns...>> Row(Sql sql, const Args&... args) {
    auto rows = Rows<Columns...>(sql, args...);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

  /// The only column of every row.
  template <class Column, class... Args>
  std::vector<Column> Values(Sql sql, const Args&... args) {
    std::vector<Column> values;
    for (Cell& cell : Select(sql, {Bind(args)...}, 1)) {
      values.push_back(Take<Column>(cell));
    }
    return values;
  }

  /// The only column of the first row, if any.
  template <class Column, class... Args>
  std::optional<Column> Value(Sql sql, const Args&... args) {
    std::vector<Cell> cells = Select(sql, {Bind(args)...}, 1);
    return cells.empty() ? std::nullopt : std::optional(Take<Column>(cells.front()));
  }

  /// Whether the query gives any row: `database.Exists("SELECT 1 FROM ...")`.
  template <class... Args>
  bool Exists(Sql sql, const Args&... args) {
    return Value<int>(sql, args...).has_value();
  }

 private:
  friend class Transaction;
  using Parameter = std::variant<std::int64_t, std::string_view>;
  using Cell = std::variant<std::monostate, std::int64_t, std::string>;
  struct Connection;

  static Parameter Bind(std::integral auto number) { return static_cast<std::int64_t>(number); }
  static Parameter Bind(std::string_view text) { return text; }

  template <class T>
  static T Take(Cell& cell) {
    if (std::holds_alternative<std::monostate>(cell)) {
      return T{};
    }
    if constexpr (std::integral<T>) {
      return static_cast<T>(std::get<std::int64_t>(cell));
    } else {
      return std::get<std::string>(std::move(cell));
    }
  }

  int Change(Sql sql, std::initializer_list<Parameter> parameters);
  /// The cells of all rows, row by row.
  std::vector<Cell> Select(Sql sql, std::initializer_list<Parameter> parameters, int columns);

  std::unique_ptr<Connection> connection;
};

/// Undoes every change made while it lives, unless committed. One that changed nothing writes nothing. One made inside
/// another undoes only its own changes, and commits into the outer one.
class Transaction {
 public:
  explicit Transaction(Database& target);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database;
  bool nested;
  bool committed = false;
};

}  // namespace Vusk::Server
