#pragma once

#include "core/app_context.h"

// What a row of the user table must be like.
namespace vantorel {

// S_USERNAME is the surname and, when there is a first name, a comma and that.
struct UserName {
  static UserName Split(const QString& stored) {
    return {stored.section(',', 0, 0), stored.section(',', 1)};
  }
  QString Joined() const {
    return surname.isEmpty() || first_name.isEmpty() ? surname : surname + ',' + first_name;
  }

  QString surname;
  QString first_name;
};

// Gives the row that is being saved its name, checks it, and prepares the login of a user who has
// one. Refuses with the message of the first thing that is wrong.
void CompleteUser(AppContext& context, Table& users, const UserName& name);
// Refuses with Msg::LastAdministrator when nobody else could administer without the current row.
void CheckUserMayGo(AppContext& context, const Table& users);

// Into the row that is being saved, as many of them as fit.
void StoreUserGroups(Table& users, std::vector<RecordId> groups);
// False when the row's position or start-up list makes no sense.
bool IsUserReadable(const Record& user);

}  // namespace vantorel
