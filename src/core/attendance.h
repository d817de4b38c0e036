#pragma once

#include "core/app_context.h"

namespace vantorel {

// A user's stay in the system. It keeps the user table open, which is how others know that he is
// there even when his row says otherwise, and how they know that he is gone after a crash.
class Attendance {
 public:
  // Reads the row of the context's CurrentLogin into the context and marks it as in use. A failure
  // is worded for the user, except Fault::MissingValue: a row without a private folder.
  explicit Attendance(AppContext& context);

  bool FirstLoginToday() const { return first_login_today_; }
  // The database of this kind that he gets from his next login on.
  void StoreDefaultDatabase(DatabaseKind kind, const QString& name);
  // Marks his row as free and lets go of the table.
  void Leave();

  // Runs `work` while nobody else is logged in or can log in, even if it replaces the user table.
  // Refuses with Msg::OthersLoggedIn.
  void WorkAlone(const Handler& work);

 private:
  void GetLoginParams();
  void UpdateOwnRow(const Handler& change);

  AppContext& context_;
  Table SharedSetupTable;
  bool first_login_today_ = false;
};

}  // namespace vantorel
