#include "core/password.h"

#include <sodium.h>

#include "base/error.h"

namespace vantorel {
namespace {

void StartSodium() {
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

}  // namespace vantorel
