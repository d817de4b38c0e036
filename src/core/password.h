#pragma once

#include <QString>
#include <string>

#include "core/app_context.h"

namespace vantorel {

// A salted Argon2id hash, as ASCII text of at most 127 characters.
std::string HashPassword(const QString& password);

// Exact and case-sensitive. No password matches a text that is not a hash.
bool VerifyPassword(const std::string& hash, const QString& password);

// For a row of the user table: checked against its hash or, while it has none, its clear password.
bool IsPasswordOf(const Record& user, const QString& password);

// Into the row of the user table that is being edited. Refuses with Msg::NoPasswordField when the
// table has no room for a hash: a password is never stored in clear.
void SetPassword(AppContext& context, Table& users, const QString& password);

}  // namespace vantorel
