#pragma once
// Opening a file to read without waiting on it: a pipe that nothing writes
// to (a FIFO given as a case file or batch input) is refused at once with
// a message, instead of blocking the program; a pipe read on purpose
// (/dev/stdin) still works and may take its time.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zun {

using InputFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Opens `path` for reading; raises an Error "`what` "name" cannot be read:
// reason" or "… is not a file: it is a pipe or device that gives no data".
// A file as a message names it: its noun in the language of the moment
// ("The case file") and its name, quoted and printable.
std::string FileNamed(const std::string& what, const std::filesystem::path& file);

InputFile OpenInputFile(const std::filesystem::path& path, const std::string& what);

}  // namespace zun
