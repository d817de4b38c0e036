#pragma once

#include <exception>

#include "core/app_context.h"

namespace vantorel {

// A failure in the words of the user's language, where the translation table has them: a damaged
// file is told so, with each sentence of the details that it has a row for. A detail without a row
// keeps its own words, so that a new kind of damage is still told.
QString FailureText(AppContext& context, const std::exception& failure);

}  // namespace vantorel
