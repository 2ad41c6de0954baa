#pragma once
// Writes to files the user would lose work in. Each returns an empty text on
// success, otherwise why it failed, in words for a message box; a failure
// leaves the file as it was and no temporary file behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace lagwell {

// Replaces the file's content atomically: a temporary file in the target's
// folder, flushed to disk, then renamed over the old one. A symbolic link is
// followed, so its target is replaced and the link stays; the old file's
// permissions are kept. A file without write permission is not replaced,
// nor is a folder or anything else that is not an ordinary file.
std::string ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes);

// Appends the bytes at the end of the file (created when missing). A write
// that fails part-way cuts the file back to its old size.
std::string AppendToFile(const std::filesystem::path& file, std::string_view bytes);

// A file-size limit then fails a write instead of killing the program; the
// program calls this once at start-up.
void IgnoreFileSizeSignal();

}  // namespace lagwell
