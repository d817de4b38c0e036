#pragma once

#include <QString>
#include <QTime>

#include "core/folders.h"
#include "dataset/record.h"

namespace vantorel {

// A colour as the user table keeps it: red + 256 x green + 65536 x blue.
using ColorValue = uint32_t;
inline constexpr ColorValue kTeal = 0x00808000;

// Who is logged in, and his preferences. Read at login; the preferences dialog changes some.
struct CurrentUser {
  // From his row of the user table. Throws when a value cannot be read.
  static CurrentUser From(const Record& row);
  // From the same row after the preferences dialog: what need not wait for the next login.
  void TakePreferences(const Record& row);

  QString CurrentLogin;
  RecordId CurrentUserId = 0;
  bool IsAdmin = false;

  Path PrivateDir;
  QString PrivateDbName;
  QString SharedDbName;
  DatabaseKind DbKind = DatabaseKind::Shared;  // as chosen at login, or in the New or Open dialog
  QString StartupApps;

  RecordId DefaultCourierId = 0;
  RecordId DefaultCountryId = 0;
  QTime DayStart{9, 0};
  QTime DayEnd{17, 0};
  int TimeSlotIndex = 1;  // 0 to 4: an hour, 30, 15, 10 or 5 minutes
  QString ReportFontName = "MS Sans Serif";
  int MailTimerMinutes = 5;
  bool AutoEdit = true;
  ColorValue FormColor = kTeal;
  int LanguageIndex = 0;
};

}  // namespace vantorel
