// The path helpers of the stored files: a path split into its folder and its name, and put
// together again.
#pragma once

#include <string>
#include <string_view>

namespace storage {

// The folder joined with a file name; an empty folder is the current one.
std::string JoinPath(const std::string& folder, std::string_view name);

// The folder part of path, "." when it has none, "/" for a file at the root.
std::string FolderOf(const std::string& path);

// The part of path after its last "/".
std::string NameOf(const std::string& path);

}  // namespace storage
