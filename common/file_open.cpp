/*
 * Opens files for reading and builds the translated, quoted name that messages give them.
 * OpenInputFile opens without blocking so that a FIFO with no writer ends in a coded Error instead
 * of a hang. It refuses folders, probes a pipe or device for one byte and puts it back, then
 * restores blocking reads before returning the stream.
 */
#include "common/file_open.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/error.hpp"
#include "common/text.hpp"

namespace zun {

namespace {

// The files the program reads and writes, as its messages name them.
[[maybe_unused]] constexpr const char* kFileNouns[] = {
    ZUN_TR_NOOP("Files", "The file"),         ZUN_TR_NOOP("Files", "The CSV file"),
    ZUN_TR_NOOP("Files", "The batch file"),   ZUN_TR_NOOP("Files", "The case file"),
    ZUN_TR_NOOP("Files", "The project file"), ZUN_TR_NOOP("Files", "The derating table"),
    ZUN_TR_NOOP("Files", "The report"),       ZUN_TR_NOOP("Files", "The trace"),
    ZUN_TR_NOOP("Files", "The picture"),
};

}  // namespace

std::string FileNamed(const std::string& what, const std::filesystem::path& file) {
    return Fill(ZUN_TR("Files", "%1 \"%2\""), {Translate("Files", what.c_str()), PrintableText(file.string())});
}

InputFile OpenInputFile(const std::filesystem::path& path, const std::string& what) {
    const std::string named = FileNamed(what, path);
    auto cannotRead = [&](int error) {
        return Error::Coded("file_unreadable",
                            Fill(ZUN_TR("Files", "%1 cannot be read: %2"), {named, SystemErrorText(error)}));
    };
    // With O_NONBLOCK, opening a FIFO does not wait for a writer; the flag is cleared below once
    // the file has been checked.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw cannotRead(errno != 0 ? errno : ENOENT);
    InputFile file(::fdopen(fd, "rb"), &std::fclose);
    // fdopen failed, so the stream does not own the descriptor and it is closed here; errno is
    // saved first because close may change it.
    if (!file) {
        const int error = errno;
        ::close(fd);
        throw cannotRead(error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw cannotRead(errno);
    if (S_ISDIR(info.st_mode)) throw cannotRead(EISDIR);
    int first = EOF;
    if (!S_ISREG(info.st_mode)) {
        // A pipe or device must give data or have a writer: its first byte
        // is read without waiting, then put back.
        unsigned char byte = 0;
        ssize_t n;
        do {
            n = ::read(fd, &byte, 1);
        } while (n < 0 && errno == EINTR);
        // A read of 0 bytes is end of file: no process holds the pipe open for writing.
        if (n == 0) {
            throw Error::Coded("file_unreadable", Fill(ZUN_TR("Files",
                                                              "%1 is not a file: it is a pipe or device that "
                                                              "gives no data (nothing writes to it)"),
                                                       {named}));
        }
        // EAGAIN or EWOULDBLOCK means a writer exists but has sent nothing yet, which is accepted;
        // later reads block until data arrives.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) throw cannotRead(errno);
        if (n == 1) first = byte;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Puts back the byte taken by the probe, so the caller's first read sees it.
    if (first != EOF) std::ungetc(first, file.get());
    return file;
}

}  // namespace zun
