/*
 * Logs the user in by reading his row into the context, checking his private folder and then
 * marking the row as in use. The row is found by login once; later writes go through UpdateOwnRow,
 * which needs the CurrentUserId that GetLoginParams has stored. They all share one open table, so
 * WorkAlone has to open it again after `work`.
 */
#include "core/attendance.h"

#include "core/failure_text.h"

namespace vantorel {

Attendance::Attendance(AppContext& context)
    : context_(context), SharedSetupTable(context.Users(), "S_USER_ID") {
  try {
    GetLoginParams();
  } catch (const Error&) {
    context.Refuse(Msg::LoginParametersInvalid);
  }
  const CurrentUser& user = context.User;
  if (user.PrivateDir.empty()) {
    throw Error(user.CurrentLogin.toStdString() + " has no private folder.", Fault::MissingValue);
  }
  if (!Exists(user.PrivateDir / "SAVE")) context.Refuse(Msg::PrivatePathInvalid);
  try {
    UpdateOwnRow([this] {
      SharedSetupTable["S_INUSE"].Set("1");
      SharedSetupTable["S_LOG_DATE"].Set(context_.Today());
    });
  } catch (const Error& error) {
    context.Refuse(Msg::UserFileNotUpdated, "\n\n" + FailureText(context, error));
  }
}

void Attendance::GetLoginParams() {
  const Record row = SharedSetupTable.Lookup("S_LOGIN", {context_.User.CurrentLogin});
  if (!row) context_.Refuse(Msg::OwnUserRowMissing);
  context_.User = CurrentUser::From(row);
  context_.AssignFiles(context_.User.DbKind);
  // Compared before the constructor writes today's date to S_LOG_DATE; after that write the two
  // would be equal.
  first_login_today_ = row["S_LOG_DATE"].AsDate() != context_.Today();
}

void Attendance::StoreDefaultDatabase(DatabaseKind kind, const QString& name) {
  UpdateOwnRow([&] {
    SharedSetupTable[kind == DatabaseKind::Shared ? "S_DB_SDATA" : "S_DB_PDATA"].Set(name);
  });
}

void Attendance::Leave() {
  UpdateOwnRow([this] { SharedSetupTable["S_INUSE"].Set("0"); });
  SharedSetupTable.Close();
}

// By his id, since an administrator may change his login meanwhile.
void Attendance::UpdateOwnRow(const Handler& change) {
  if (!SharedSetupTable.FindKey({context_.User.CurrentUserId}))
    context_.Refuse(Msg::OwnUserRowMissing);
  SharedSetupTable.Update(change);
}

void Attendance::WorkAlone(const Handler& work) {
  // Declared outside the try block so that the hold lasts past the reopening of the table.
  std::optional<engine::ExclusiveUse> hold;
  try {
    hold = context_.Session.HoldExclusively(context_.Users().path);
  } catch (const Error& error) {
    if (error.Kind() != Fault::InUse) throw;
    context_.Refuse(Msg::OthersLoggedIn);
  }
  // Closed because `work` may replace the file; opened again whether `work` returns or throws,
  // since UpdateOwnRow and Leave rely on it.
  SharedSetupTable.Close();
  try {
    work();
  } catch (...) {
    SharedSetupTable.Open(context_.Users(), "S_USER_ID");
    throw;
  }
  SharedSetupTable.Open(context_.Users(), "S_USER_ID");
}

}  // namespace vantorel
