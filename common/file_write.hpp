#pragma once
// Files written whole or not at all. The text goes to a temporary file
// beside the target; every write is checked, the file is flushed to disk
// and closed, and only then renamed over the target. A symbolic link is
// followed: the file it leads to is replaced whole, the link stays. A pipe
// or character device (/dev/null) is written in place; other special files
// are refused. A file replaced keeps its permission bits. Any failure removes
// the temporary file, leaves an existing target untouched and raises an
// Error with the system's reason. Files are created with the mode the
// user's umask gives, as the user's other files are.
//
// Temporary files are named ".zun-tmp-PID.NS-N-NAME" (NS the PID
// namespace, NAME cut to fit); only those of this PID namespace are swept. A
// process removes its own on SIGINT and SIGTERM (RemoveTemporaryFiles, safe
// in a signal handler), and the first write into a folder removes those
// left there by processes of this program that no longer run (killed with
// SIGKILL, or a machine that stopped).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace zun {

class FileWrite {
public:
    // Creates the temporary file for `target`; `what` names the file in
    // messages ("The report", "The output"). Raises an Error when the
    // temporary file cannot be made.
    FileWrite(const std::filesystem::path& target, std::string what);
    ~FileWrite();  // removes the temporary file unless committed
    FileWrite(const FileWrite&) = delete;
    FileWrite& operator=(const FileWrite&) = delete;

    // Writes all `size` bytes; false after the first failure (the reason
    // is kept for Commit). Never throws, so that C callbacks can call it.
    bool Write(const void* data, std::size_t size) noexcept;
    // Flushes, closes and renames into place; raises an Error naming the
    // file and the system's reason when anything failed. The temporary file
    // is gone afterwards either way.
    void Commit();
    // Raises the Error of a failed write, if one failed, and removes the
    // temporary file; does nothing otherwise.
    void ThrowIfFailed();
    // Gives up: removes the temporary file now.
    void Abandon() noexcept;

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporary() const { return temporary_; }

    // For tests: called at each step (right after the temporary file is
    // created; before every write with its byte count; before the flush, the
    // close and the rename with 0); returning an errno value other than 0
    // makes that step fail with it.
    enum class Step { Create, Write, Flush, Close, Rename };
    using Fault = std::function<int(Step, std::size_t)>;
    static void SetFault(Fault fault);
    // The same for the writes alone.
    using WriteFault = std::function<int(std::size_t)>;
    static void SetWriteFault(WriteFault fault);

private:
    [[noreturn]] void Fail(int error);

    std::filesystem::path target_;
    std::filesystem::path file_;  // the file written: the target, or the file its symbolic links lead to
    bool inPlace_ = false;        // a pipe or character device, written as it is
    std::string what_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    int error_ = 0;
    int slot_ = -1;
};

// The message of a file that could not be written: `what` "name" cannot be
// written: reason.
std::string CannotWriteText(const std::string& what, const std::filesystem::path& file, int error);

// Removes every temporary file this process has open. Async-signal-safe.
void RemoveTemporaryFiles() noexcept;

// Removes, once per folder and process, the temporary files that processes
// no longer running left in `folder`.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) noexcept;

// The longest file name the folder takes, in bytes (255 where unknown).
std::size_t MaxFileNameBytes(const std::filesystem::path& folder) noexcept;

}  // namespace zun
