#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Paths are UTF-8. Stored ones may use either separator and any letter case.
namespace vantorel {

using Path = std::filesystem::path;

// The file that is meant: each name is replaced by the existing one that differs from it only in
// case. Names that do not exist stay as they are written.
Path Resolve(const Path& path);
bool Exists(const Path& path);

// The name in capitals, for comparing; Latin and Greek letters are folded.
std::string FoldName(std::string_view name);
// "*" stands for any run of characters and "?" for one; case is ignored.
bool MatchesMask(std::string_view name, std::string_view mask);
// The files of a folder that match the mask, in name order. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view mask);

// True for a name that carries no folder and no wildcard, and that every workstation can store.
bool IsPlainFileName(std::string_view name);

// Creates the folder and those above it, where they are missing.
void CreateFolders(const Path& folder);

}  // namespace vantorel
