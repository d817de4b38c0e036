#include "admin/user_rules.h"

#include "core/named_databases.h"
#include "core/private_folder.h"
#include "core/startup_list.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

RecordId IdOf(const Record& user) { return user["S_USER_ID"].AsInteger(); }

bool CanAdminister(const Record& user) {
  return user["S_ADMIN"].AsString() == "1" && !user["S_LOGIN"].IsNull() &&
         !user["S_PPATH"].IsNull();
}

void RequireAnotherAdministrator(AppContext& context, const Table& users, RecordId leaving) {
  const auto another = [&](const Record& user) {
    return IdOf(user) != leaving && CanAdminister(user);
  };
  if (std::ranges::none_of(users.Select("S_LOGIN", {}), another))
    context.Refuse(Msg::LastAdministrator);
}

void CheckRequiredValues(AppContext& context, const Record& user) {
  if (user["S_USERNAME"].IsNull()) context.Refuse(Msg::UserNeedsName);
  if (user["S_USER_FL"].AsBoolean()) {
    if (user["S_LOGIN"].IsNull() || user["S_PPATH"].IsNull())
      context.Refuse(Msg::UserNeedsLoginAndPath);
  } else if (user["S_C_OCCUP"].AsInteger() == 0) {
    context.Refuse(Msg::UserNeedsPosition);
  }
}

void CheckLoginIsFree(AppContext& context, const Table& users) {
  const Record& user = users.Current();
  if (user["S_LOGIN"].IsNull()) return;
  for (const Record& other : users.Select("S_LOGIN", {user["S_LOGIN"]})) {
    if (other["S_LOGIN"] == user["S_LOGIN"] && other.Number() != user.Number())
      context.Refuse(Msg::LoginTaken);
  }
}

void WithdrawLogin(Table& users) {
  for (const char* name : {"S_LOGIN", "S_PASSWD", "S_PWHASH"}) {
    if (Field* field = users.FindField(name)) field->Clear();
  }
}

void CreateFoldersOf(AppContext& context, const Record& user) {
  const Path folder = Resolve(ToPath(user["S_PPATH"].AsString()));
  if (!folder.is_absolute()) context.Refuse(Msg::PrivatePathNotFull);
  CreatePrivateFolder(context.Folders.SystemDir, folder);
}

void PrepareLogin(AppContext& context, Table& users, const Record& stored) {
  if (users["S_DB_SDATA"].IsNull()) users["S_DB_SDATA"].Set(context.User.SharedDbName);
  for (const char* field : {"S_DB_PDATA", "S_DB_SDATA"}) {
    if (!users[field].IsNull())
      CheckDatabaseName(context, users[field].AsString().left(kDatabaseNameLength));
  }
  try {
    CreateFoldersOf(context, users.Current());
  } catch (const Error&) {
    // A path that has been in use may lie on the user's own workstation, out of our reach.
    if (!stored["S_USER_FL"].AsBoolean() || stored["S_PPATH"] != users["S_PPATH"].Value()) throw;
  }
}

}  // namespace

void CompleteUser(AppContext& context, Table& users, const UserName& name) {
  if (name.Joined().size() > users["S_USERNAME"].Size()) context.Refuse(Msg::UserNameTooLong);
  users["S_USERNAME"].Set(name.Joined());
  CheckRequiredValues(context, users.Current());

  const Record stored =
      users.IsInserting() ? Record() : users.Lookup("S_USER_ID", {IdOf(users.Current())});
  const bool logs_in = users["S_USER_FL"].AsBoolean();
  const bool loses_login = stored["S_USER_FL"].AsBoolean() && !logs_in;
  if (CanAdminister(stored) && (loses_login || !CanAdminister(users.Current())))
    RequireAnotherAdministrator(context, users, IdOf(stored));
  if (loses_login) WithdrawLogin(users);
  CheckLoginIsFree(context, users);
  if (logs_in) PrepareLogin(context, users, stored);
}

void CheckUserMayGo(AppContext& context, const Table& users) {
  if (CanAdminister(users.Current()))
    RequireAnotherAdministrator(context, users, IdOf(users.Current()));
}

void StoreUserGroups(Table& users, std::vector<RecordId> groups) {
  Field& list = users["S_T_GROUP"];
  while (FormatUserGroupList(groups).size() > list.Size()) groups.pop_back();
  list.Set(FormatUserGroupList(groups));
}

bool IsUserReadable(const Record& user) {
  const QString applications = user["S_APPLICAT"].AsString();
  return QStringList{"", "0", "1", "2"}.contains(user["S_C_OCCUP"].AsString().trimmed()) &&
         std::ssize(ParseStartupList(applications)) ==
             applications.split(',', Qt::SkipEmptyParts).size();
}

}  // namespace vantorel
