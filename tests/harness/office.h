#pragma once

#include <memory>

#include "core/app_context.h"
#include "files/temp_folder.h"

namespace vantorel::test {

using Values = std::vector<std::pair<std::string, Datum>>;

// A fresh installation in a temporary folder, with one clock for all its users.
class Office {
 public:
  Office();

  const Path& Root() const { return root_; }
  const Path& ProgramDir() const { return program_dir_; }

  // A user as after his login, in his shared database. He lives as long as the office.
  AppContext& LogIn(const QString& login);
  // A colleague who can log in, with ADMIN's preferences and a private folder; `values` override.
  RecordId AddUser(const QString& login, const QString& name, const Values& values = {});
  void ChangeUser(const QString& login, const Values& values);

  QDateTime Now{{2026, 3, 10}, {10, 20}};  // a Tuesday

 private:
  TempFolder folder_;
  Path root_ = folder_ / "office";
  Path program_dir_ = folder_ / "program";
  std::vector<std::unique_ptr<AppContext>> users_;
};

// Stores a row as it is given, past every rule.
void AddRow(const TableRef& table, const Values& values);
// The same with the next id from the counter table beside it, which is returned.
RecordId AddRecord(AppContext& user, const TableRef& table, const std::string& id_field,
                   Values values);
// Makes the table anew, empty and without these fields, as an older installation may have it. Its
// tags lose the parts of their keys that name them.
void DropFields(const TableRef& table, const std::vector<std::string>& dropped);
// The live rows, in record order or in that of a tag.
std::vector<Record> RowsOf(const TableRef& table, const std::string& tag = {});
// The texts of these fields of the live rows, joined by "/", a line for each row.
std::vector<std::string> Lines(const TableRef& table, std::initializer_list<const char*> fields);

}  // namespace vantorel::test
