#pragma once

#include <functional>
#include <utility>

namespace vantorel {

using Handler = std::function<void()>;

// Calls an event's handler, if it has one.
template <typename... Parameters, typename... Arguments>
void Fire(const std::function<void(Parameters...)>& handler, Arguments&&... arguments) {
  if (handler) handler(std::forward<Arguments>(arguments)...);
}

}  // namespace vantorel
