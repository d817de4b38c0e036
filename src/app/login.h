#pragma once

#include "core/app_context.h"

namespace vantorel {

struct Credentials {
  QString login;
  QString password;
};

enum class LoginResult { Accepted, Cancelled, Denied };

// Tries the given pair, then asks at most three times. Sets the context's CurrentLogin when
// somebody is accepted. Throws when the user table cannot be read.
LoginResult Login(AppContext& context, Credentials given);

}  // namespace vantorel
