/*
 * Turns a row of the user table into a CurrentUser. From starts with the defaults of the struct
 * and lets a null field keep them where a default matters, while numbers used as an index are
 * forced into their range. TakePreferences reads the whole row the same way but takes over only a
 * part.
 */
#include "core/current_user.h"

#include "base/error.h"
#include "dataset/formats.h"
#include "dataset/text.h"

namespace vantorel {
namespace {

// Only a null field gives `otherwise`; a text that is no time throws, so a damaged value is not
// taken for the default.
QTime ReadTime(const Datum& hhnn, QTime otherwise) {
  if (hhnn.IsNull()) return otherwise;
  const QTime time = FromHourMinuteText(hhnn.AsString());
  if (!time.isValid()) throw Error("'" + hhnn.AsString().toStdString() + "' is not a valid time.");
  return time;
}

}  // namespace

CurrentUser CurrentUser::From(const Record& row) {
  const auto value_or = [&](std::string_view field, const Datum& otherwise) {
    return row[field].IsNull() ? otherwise : row[field];
  };
  CurrentUser user;
  user.CurrentLogin = row["S_LOGIN"].AsString();
  user.CurrentUserId = row["S_USER_ID"].AsInteger();
  user.IsAdmin = row["S_ADMIN"].AsInteger() == 1;
  if (!row["S_PPATH"].IsNull()) user.PrivateDir = Resolve(ToPath(row["S_PPATH"].AsString()));
  // Cut to seven characters, so that with the one-character prefix of DatabaseFileSet a table's
  // name has at most eight before the extension.
  user.PrivateDbName = row["S_DB_PDATA"].AsString().left(7);
  user.SharedDbName = row["S_DB_SDATA"].AsString().left(7);
  // A null counts as 1 and leaves the shared kind; any other number, such as 0 or 2, means
  // private.
  if (value_or("S_PRVSHARE", 1).AsInteger() != 1) user.DbKind = DatabaseKind::Private;
  user.StartupApps = row["S_APPLICAT"].AsString();
  user.DefaultCourierId = row["S_COU_ID"].AsInteger();
  user.DefaultCountryId = row["S_COUNTRY"].AsInteger();
  user.DayStart = ReadTime(row["S_T_HSTART"], user.DayStart);
  user.DayEnd = ReadTime(row["S_T_HEND"], user.DayEnd);
  // A stored 9 becomes 4 and a -1 becomes 0; a null stays at the default 1.
  user.TimeSlotIndex = std::clamp(value_or("S_T_TIMEIN", user.TimeSlotIndex).AsInteger(), 0, 4);
  user.ReportFontName = value_or("S_REP_FONT", user.ReportFontName).AsString();
  user.MailTimerMinutes = value_or("S_M_TIMER", user.MailTimerMinutes).AsInteger();
  user.AutoEdit = value_or("S_AUTOEDIT", user.AutoEdit).AsBoolean();
  user.FormColor = value_or("S_FRMCOLOR", static_cast<int>(user.FormColor)).AsInteger();
  user.LanguageIndex = std::clamp(row["S_LANG"].AsInteger(), 0, 3);
  return user;
}

void CurrentUser::TakePreferences(const Record& row) {
  // Read in full before the first assignment, so a value that throws leaves the present
  // preferences as they were. Login, rights, databases, colour and language are not taken over.
  const CurrentUser stored = From(row);
  DefaultCourierId = stored.DefaultCourierId;
  DefaultCountryId = stored.DefaultCountryId;
  DayStart = stored.DayStart;
  DayEnd = stored.DayEnd;
  TimeSlotIndex = stored.TimeSlotIndex;
  ReportFontName = stored.ReportFontName;
  MailTimerMinutes = stored.MailTimerMinutes;
  AutoEdit = stored.AutoEdit;
}

}  // namespace vantorel
