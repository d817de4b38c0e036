#pragma once

#include <QString>
#include <filesystem>

namespace vantorel {

struct InstallationOptions {
  std::filesystem::path root;
  std::filesystem::path program_dir;
  // Stored in capitals, as the login dialog delivers it. When it is empty, no password at all lets
  // the administrator in.
  QString admin_password;
};

// True when the folder is a server root, that is, has a user table.
bool IsInstalled(const std::filesystem::path& root);

// Lays out a new server root with the administrator ADMIN, or joins one that exists without
// overwriting anything in it; then points the program folder at the root. A new root appears whole
// or not at all. Every failure is an Error.
void Install(const InstallationOptions& options);

}  // namespace vantorel
