#include "server/storage/database.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <unordered_map>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "base/files.hpp"
#include "base/scope_exit.hpp"

namespace Vusk::Server {
namespace {

/// How long to wait for another process, such as `vusk-server grant`, to finish its transaction.
constexpr int BusyTimeoutMillis = 5000;

/// SQLite would make the file readable by everyone; its companion files copy the mode of this one.
std::string CreatedPrivately(const std::string& path) {
  DiskFiles files;
  if (!files.Exists(path)) {
    files.CreateFolder(FolderOf(path));
    files.Append(path, "");
  }
  return path;
}

/// Copying the write-ahead log back into the database flushes both files to disk, which on a busy disk takes hundreds
/// of milliseconds. A thread of its own does it, so that no request waits for it.
class Checkpointer {
 public:
  explicit Checkpointer(const std::string& path)
      : thread([this, path](const std::stop_token& stop) { Run(path, stop); }) {}

 private:
  static constexpr std::chrono::milliseconds Interval{500};

  void Run(const std::string& path, const std::stop_token& stop) {
    std::optional<SQLite::Database> file;
    std::mutex mutex;
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait_for(lock, stop, Interval, [] { return false; });
      if (stop.stop_requested()) {
        return;
      }
      try {
        if (!file) {
          file.emplace(path, SQLite::OPEN_READWRITE, BusyTimeoutMillis);
        }
        // A passive checkpoint never waits for the writer, and copies what it can; the rest waits for the next turn.
        file->exec("PRAGMA wal_checkpoint(PASSIVE)");
      } catch (const SQLite::Exception&) {
        file.reset();  // The writer's own checkpoints go on regardless, so nothing but time is lost.
      }
    }
  }

  std::condition_variable_any wake;
  std::jthread thread;  // Last, so that it has stopped before what it uses goes.
};

/// The writer checkpoints only when the thread above falls far behind, so that the log cannot grow without bound.
constexpr int WriterCheckpointPages = 16'000;

}  // namespace

struct Database::Connection {
  explicit Connection(const std::string& path)
      : file(CreatedPrivately(path), SQLite::OPEN_READWRITE, BusyTimeoutMillis) {}

  SQLite::Statement& Prepare(Sql sql, std::initializer_list<Parameter> parameters) {
    SQLite::Statement& statement = statements.try_emplace(sql.text, file, sql.text).first->second;
    if (std::cmp_not_equal(statement.getBindParameterCount(), parameters.size())) {
      throw std::logic_error(fmt::format("Wrong number of parameters for: {}", sql.text));
    }
    int index = 0;
    for (const Parameter& parameter : parameters) {
      if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        statement.bind(++index, std::string(*text));
      } else {
        statement.bind(++index, std::get<std::int64_t>(parameter));
      }
    }
    return statement;
  }

  static Cell Read(const SQLite::Column& column) {
    if (column.isNull()) {
      return {};
    }
    return column.isInteger() ? Cell(column.getInt64()) : Cell(column.getString());
  }

  SQLite::Database file;
  int transactions = 0;
  std::unordered_map<const char*, SQLite::Statement> statements;
  std::optional<Checkpointer> checkpointer;  // Last, so that it stops before the connection closes.
};

Database::Database(const std::string& path) : connection(std::make_unique<Connection>(path)) {
  // With a write-ahead log, NORMAL keeps every commit when the process dies and stays consistent when the power fails,
  // without a flush to disk for each move of each player.
  connection->file.exec(R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS schema_versions (feature TEXT PRIMARY KEY, steps INTEGER NOT NULL) STRICT)");
  connection->file.exec(fmt::format("PRAGMA wal_autocheckpoint = {}", WriterCheckpointPages));
  connection->checkpointer.emplace(path);
}

Database::~Database() = default;

void Database::Migrate(std::string_view feature, std::initializer_list<Sql> steps) {
  Transaction transaction(*this);
  const auto done = Value<std::size_t>("SELECT steps FROM schema_versions WHERE feature = ?", feature).value_or(0);
  if (done > steps.size()) {
    throw std::runtime_error(fmt::format("The tables of \"{}\" were written by a newer server", feature));
  }
  for (std::size_t step = done; step < steps.size(); ++step) {
    connection->file.exec(std::data(steps)[step].text);
    Run("REPLACE INTO schema_versions VALUES (?, ?)", feature, step + 1);
  }
  transaction.Commit();
}

int Database::Change(Sql sql, std::initializer_list<Parameter> parameters) {
  SQLite::Statement& statement = connection->Prepare(sql, parameters);
  const ScopeExit reset([&] { statement.tryReset(); });
  return statement.exec();
}

std::vector<Database::Cell> Database::Select(Sql sql, std::initializer_list<Parameter> parameters, int columns) {
  SQLite::Statement& statement = connection->Prepare(sql, parameters);
  const ScopeExit reset([&] { statement.tryReset(); });
  if (statement.getColumnCount() != columns) {
    throw std::logic_error(fmt::format("Wrong number of columns for: {}", sql.text));
  }
  std::vector<Cell> cells;
  while (statement.executeStep()) {
    for (int column = 0; column < columns; ++column) {
      cells.push_back(Connection::Read(statement.getColumn(column)));
    }
  }
  return cells;
}

Transaction::Transaction(Database& target) : database(target), nested(database.connection->transactions > 0) {
  // Taking the write lock first means that another process can never invalidate what a rule has already read.
  database.Run(nested ? Sql("SAVEPOINT nested") : Sql("BEGIN IMMEDIATE"));
  ++database.connection->transactions;
}

Transaction::~Transaction() {
  --database.connection->transactions;
  if (!committed) {
    // Fails only when an error has already rolled back.
    database.connection->file.tryExec(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
  }
}

void Transaction::Commit() {
  database.Run(nested ? Sql("RELEASE nested") : Sql("COMMIT"));
  committed = true;
}

}  // namespace Vusk::Server
