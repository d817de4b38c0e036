#pragma once

#include <QString>
#include <string>

namespace vantorel {

// A salted Argon2id hash, as ASCII text of at most 127 characters.
std::string HashPassword(const QString& password);

// Exact and case-sensitive. No password matches a text that is not a hash.
bool VerifyPassword(const std::string& hash, const QString& password);

}  // namespace vantorel
