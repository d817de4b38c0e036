#include "harness/office.h"

#include "core/private_folder.h"
#include "core/records.h"
#include "dataset/text.h"
#include "engine/table_services.h"
#include "setup/installation.h"

namespace vantorel::test {
namespace {

void SetAll(Table& table, const Values& values) {
  for (const auto& [field, value] : values) table[field].Set(value);
}

}  // namespace

Office::Office() {
  CreateFolders(program_dir_);
  Install({root_, program_dir_, {}});
  // For looking at the windows in another language or colour.
  if (qEnvironmentVariableIsSet("VANTOREL_TEST_LANGUAGE")) {
    ChangeUser("ADMIN", {{"S_LANG", qEnvironmentVariableIntValue("VANTOREL_TEST_LANGUAGE")}});
  }
  if (qEnvironmentVariableIsSet("VANTOREL_TEST_TEAL")) ChangeUser("ADMIN", {{"S_FRMCOLOR", {}}});
}

AppContext& Office::LogIn(const QString& login) {
  AppContext& user = *users_.emplace_back(std::make_unique<AppContext>(root_));
  user.Now = [this] { return Now; };
  const Record row = Table(user.Users()).Lookup("S_LOGIN", {login});
  if (!row) throw Error("There is no user " + login.toStdString());
  user.User = CurrentUser::From(row);
  user.AssignFiles(DatabaseKind::Shared);
  return user;
}

RecordId Office::AddUser(const QString& login, const QString& name, const Values& values) {
  AppContext installer(root_);
  const Path private_dir = root_ / "USERS" / ToPath(login);
  CreatePrivateFolder(installer.Folders.SystemDir, private_dir);
  Table users(installer.Users(), "S_LOGIN");
  users.FindKey({"ADMIN"});
  Values row;
  for (const Field* field : users.Fields()) row.emplace_back(field->Name(), field->Value());
  row.insert(row.end(), {{"S_LOGIN", login},
                         {"S_USERNAME", name},
                         {"S_ADMIN", "0"},
                         {"S_INUSE", "0"},
                         {"S_PPATH", FromPath(private_dir)}});
  row.insert(row.end(), values.begin(), values.end());
  return AddRecord(installer, installer.Users(), "S_USER_ID", row);
}

void Office::ChangeUser(const QString& login, const Values& values) {
  AppContext installer(root_);
  Table users(installer.Users(), "S_LOGIN");
  if (!users.FindKey({login})) throw Error("There is no user " + login.toStdString());
  users.Update([&] { SetAll(users, values); });
}

void AddRow(const TableRef& table, const Values& values) {
  Table rows(table);
  rows.Add([&] { SetAll(rows, values); });
}

RecordId AddRecord(AppContext& user, const TableRef& table, const std::string& id_field,
                   Values values) {
  const bool in_database = table.path.parent_path() == user.CurrentDataDir();
  const TableRef counters =
      in_database ? user.DatabaseCounters() : user.At(table.path.parent_path() / "SYSTEM.DBF");
  const RecordId id = IdCounterTable(user, counters).GetNewID(Table(table));
  values.emplace_back(id_field, id);
  AddRow(table, values);
  return id;
}

void DropFields(const TableRef& table, const std::vector<std::string>& dropped) {
  const auto names_dropped = [&](const QString& text) {
    return std::ranges::any_of(
        dropped, [&](const std::string& field) { return text.contains(field.c_str()); });
  };
  std::vector<engine::FieldDef> fields;
  Table old(table);
  for (const Field* field : old.Fields()) {
    if (std::ranges::count(dropped, field->Name()) == 0)
      fields.push_back({field->Name(), field->Type(), size_t(field->Size()), field->Decimals()});
  }
  old.Close();
  std::vector<engine::TagDef> tags;
  for (engine::TagDef tag : engine::ReadTagDefinitions(table.path)) {
    QStringList key = QString::fromStdString(tag.key).split('+');
    key.removeIf(names_dropped);
    tag.key = key.join('+').toStdString();
    if (!key.isEmpty()) tags.push_back(tag);
  }
  engine::CreateTable(*table.session, table.path, engine::Schema(fields), tags);
}

std::vector<Record> RowsOf(const TableRef& table, const std::string& tag) {
  return Table(table).Select(tag, {});
}

std::vector<std::string> Lines(const TableRef& table, std::initializer_list<const char*> fields) {
  std::vector<std::string> lines;
  for (const Record& row : RowsOf(table)) {
    QStringList texts;
    for (const char* field : fields) texts << row[field].AsString();
    lines.push_back(texts.join('/').toStdString());
  }
  return lines;
}

}  // namespace vantorel::test
