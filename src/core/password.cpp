/*
 * Hashes and checks passwords with libsodium. The hash text carries its own salt and cost limits,
 * so VerifyPassword needs nothing else, and hashes made under other limits stay valid.
 * IsPasswordOf falls back to the clear S_PASSWD for a row without a hash, until SetPassword gives
 * it one.
 */
#include "core/password.h"

#include <sodium.h>

#include "base/error.h"

namespace vantorel {
namespace {

void StartSodium() {
  // A repeated call returns 1, which is no failure, so each entry point may call this.
  if (sodium_init() < 0) throw Error("The password library cannot be started.");
}

}  // namespace

std::string HashPassword(const QString& password) {
  StartSodium();
  const std::string utf8 = password.toStdString();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(hash, utf8.data(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw Error("There is not enough memory to protect the password.");
  }
  return hash;
}

bool VerifyPassword(const std::string& hash, const QString& password) {
  StartSodium();
  const std::string utf8 = password.toStdString();
  return crypto_pwhash_str_verify(hash.c_str(), utf8.data(), utf8.size()) == 0;
}

bool IsPasswordOf(const Record& user, const QString& password) {
  if (!user) return false;
  const QString hash = user.Has("S_PWHASH") ? user["S_PWHASH"].AsString() : QString();
  if (hash.isEmpty()) return user["S_PASSWD"].AsString() == password;
  return VerifyPassword(hash.toStdString(), password);
}

void SetPassword(AppContext& context, Table& users, const QString& password) {
  const std::string hash = HashPassword(password);
  Field* field = users.FindField("S_PWHASH");
  // A hash cut to fit a short field would never verify, so its length is checked before anything
  // is set.
  if (field == nullptr || std::cmp_less(field->Size(), hash.size()))
    context.Refuse(Msg::NoPasswordField);
  field->Set(hash.c_str());
  users["S_PASSWD"].Clear();
}

}  // namespace vantorel
