// Whole-file reads, and writes that replace a file as one step.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tandoro {

// What failed, as an errno value, with the step it failed in; Error 0 is success.
struct FileError {
    enum class Step { None, Write, Replace };
    int Error = 0;
    Step At = Step::None;
};

// ReadWholeFile's answer for a path that names no regular file: a FIFO, a device, a folder,
// a socket. Reading one could block for ever or never end, so none is read.
constexpr int NotARegularFile = -1;

// Reads the whole file, opened without blocking. Returns 0, the errno of the failed call
// (ENOENT for a missing file), NotARegularFile, or EFBIG for a file larger than limit bytes,
// of which nothing is kept.
int ReadWholeFile(const std::filesystem::path& path, std::string& contents, std::size_t limit);

// Why ReadWholeFile failed, for a person to read.
std::string ReadErrorText(int error, std::size_t limit);

// Writes contents to a temporary file beside path (mode 0600), checks that every write took
// its full length, flushes it, renames it over path and flushes the folder. On failure path is
// as it was and the temporary file is gone. A write past the process's file-size limit fails
// with EFBIG instead of ending the process.
FileError ReplaceFile(const std::filesystem::path& path, std::string_view contents);

// Writes contents to a new file at path (mode 0600), which must not exist yet; EEXIST if it does.
// The contents are written and flushed under a temporary name first, in path's folder and
// beginning with temporaryPrefix, so path never names a file cut short, even when the process
// is killed meanwhile.
int WriteNewFile(const std::filesystem::path& path, std::string_view contents,
                 std::string_view temporaryPrefix);

// The name start that ReplaceFile's temporary files of path have, in path's folder.
std::string TemporaryNamePrefix(const std::filesystem::path& path);

}  // namespace tandoro
