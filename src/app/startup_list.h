#pragma once

#include "core/shell.h"
#include "core/startup_list.h"

namespace vantorel {

// A code of the start-up list is a place in this list.
inline constexpr Application kStartupApplications[kStartupCodes] = {
    Application::Mail,     Application::People,   Application::Companies,
    Application::Contacts, Application::Courrier, Application::PTM};

}  // namespace vantorel
