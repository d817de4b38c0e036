#pragma once

#include <sqlite3.h>

#include <QString>
#include <memory>
#include <string>

#include "base/error.h"
#include "base/paths.h"

// The yardstick, flushed at every commit (synchronous FULL). By default it keeps a rollback
// journal, which is what a shared network folder allows; a write-ahead log needs memory that all
// its users share, so only one computer's.
namespace vantorel::bench {

class Sqlite {
 public:
  enum class Journal { Rollback, WriteAhead };

  explicit Sqlite(const Path& file, Journal journal = Journal::Rollback) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    Check(result);
    Run(journal == Journal::WriteAhead ? "PRAGMA journal_mode = WAL"
                                       : "PRAGMA journal_mode = DELETE");
    Run("PRAGMA synchronous = FULL");
  }

  void Run(const std::string& sql) {
    Check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
  }

 private:
  friend class Statement;

  static void Check(int result) {
    if (result != SQLITE_OK) throw Error(std::string("SQLite: ") + sqlite3_errstr(result));
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

class Statement {
 public:
  Statement(Sqlite& database, const std::string& sql) {
    sqlite3_stmt* prepared = nullptr;
    Sqlite::Check(
        sqlite3_prepare_v2(database.connection_.get(), sql.c_str(), -1, &prepared, nullptr));
    statement_.reset(prepared);
  }

  // Parameters and columns count from 0. A bound text must live until the statement has run.
  void Bind(int parameter, int number) { sqlite3_bind_int(Handle(), parameter + 1, number); }
  void Bind(int parameter, const std::string& text) {
    sqlite3_bind_text(Handle(), parameter + 1, text.data(), static_cast<int>(text.size()), nullptr);
  }

  // False after the last row; the statement can then run again.
  bool Step() {
    if (sqlite3_step(Handle()) == SQLITE_ROW) return true;
    Reset();
    return false;
  }
  void Reset() { Sqlite::Check(sqlite3_reset(Handle())); }

  int Integer(int column) { return sqlite3_column_int(Handle(), column); }
  QString Text(int column) {
    return reinterpret_cast<const char*>(sqlite3_column_text(Handle(), column));
  }

 private:
  sqlite3_stmt* Handle() { return statement_.get(); }

  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace vantorel::bench
