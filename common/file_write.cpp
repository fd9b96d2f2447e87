#include "common/file_write.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <set>

#include "common/error.hpp"
#include "common/text.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = ".zun-tmp-";
constexpr std::size_t kNameBytesKept = 100;  // of the target's name, in the temporary name

// The temporary files open in this process, for the signal handler: a
// fixed table of paths, a slot in use while its flag is set.
constexpr int kSlots = 16;
char g_paths[kSlots][PATH_MAX];
std::atomic<bool> g_claimed[kSlots];  // a slot taken by a writer
std::atomic<bool> g_ready[kSlots];    // its path is whole and may be removed
std::atomic<unsigned> g_counter{0};

int Register(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int k = 0; k < kSlots; ++k) {
        bool expected = false;
        if (!g_claimed[k].compare_exchange_strong(expected, true)) continue;
        std::memcpy(g_paths[k], path.c_str(), path.size() + 1);
        g_ready[k].store(true);
        return k;
    }
    return -1;  // more at once than the table holds: the stale sweep finds it
}

void Unregister(int slot) {
    if (slot < 0) return;
    g_ready[slot].store(false);
    g_claimed[slot].store(false);
}

FileWrite::WriteFault& Fault() {
    static FileWrite::WriteFault fault;
    return fault;
}

// The start of a file name, at most `bytes` long, cut on a whole UTF-8
// character.
std::string NameStart(const std::string& name, std::size_t bytes) { return name.substr(0, Utf8CutLength(name, bytes)); }

}  // namespace

std::string CannotWriteText(const std::string& what, const fs::path& file, int error) {
    return what + " \"" + PrintableText(file.string()) + "\" cannot be written: " + std::strerror(error);
}

void FileWrite::SetWriteFault(WriteFault fault) { Fault() = std::move(fault); }

FileWrite::FileWrite(const fs::path& target, std::string what) : target_(target), what_(std::move(what)) {
    if (target.empty() || target.filename().empty()) throw Error(what_ + " has no file name");
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    RemoveStaleTemporaryFiles(folder);
    std::error_code ec;
    if (fs::is_directory(target, ec)) throw Error(CannotWriteText(what_, target, EISDIR));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = kPrefix + std::to_string(::getpid()) + "-" + std::to_string(g_counter++) + "-" +
                                 NameStart(target.filename().string(), kNameBytesKept);
        temporary_ = folder / name;
        // 0666 less the umask, as an editor or a shell creates a file.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        if (errno != EEXIST) {
            const int error = errno;
            temporary_.clear();
            throw Error(CannotWriteText(what_, target_, error));
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        throw Error(CannotWriteText(what_, target_, EEXIST));
    }
    slot_ = Register(temporary_.string());
}

FileWrite::~FileWrite() { Abandon(); }

bool FileWrite::Write(const void* data, std::size_t size) noexcept {
    if (error_ != 0 || fd_ < 0) {
        if (error_ == 0) error_ = EBADF;
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (Fault()) {
            if (const int injected = Fault()(size); injected != 0) {
                error_ = injected;
                return false;
            }
        }
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        if (n == 0) {
            error_ = EIO;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void FileWrite::Fail(int error) {
    Abandon();
    throw Error(CannotWriteText(what_, target_, error));
}

void FileWrite::ThrowIfFailed() {
    if (error_ != 0) Fail(error_);
}

void FileWrite::Commit() {
    if (fd_ < 0 && temporary_.empty()) throw Error(CannotWriteText(what_, target_, EBADF));
    if (error_ != 0) Fail(error_);
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    Unregister(slot_);
    slot_ = -1;
    temporary_.clear();
    // The rename itself reaches the disk with the folder.
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void FileWrite::Abandon() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    Unregister(slot_);
    slot_ = -1;
}

void RemoveTemporaryFiles() noexcept {
    for (int k = 0; k < kSlots; ++k) {
        if (g_ready[k].load()) ::unlink(g_paths[k]);
    }
}

void RemoveStaleTemporaryFiles(const fs::path& folder) noexcept {
    static std::mutex mutex;
    static std::set<std::string> swept;
    try {
        std::error_code ec;
        const fs::path key = fs::weakly_canonical(folder, ec);
        {
            const std::lock_guard lock(mutex);
            if (!swept.insert(ec ? folder.string() : key.string()).second) return;
        }
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(kPrefix, 0) != 0) continue;
            const std::size_t start = std::strlen(kPrefix);
            const std::size_t dash = name.find('-', start);
            if (dash == std::string::npos || dash == start) continue;
            long pid = 0;
            bool digits = true;
            for (std::size_t k = start; k < dash; ++k) {
                digits = digits && name[k] >= '0' && name[k] <= '9';
                if (digits && pid < 100000000) pid = pid * 10 + (name[k] - '0');
            }
            if (!digits || pid <= 0 || pid == ::getpid()) continue;
            // Only the files of a process that is gone.
            if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
            std::error_code ignored;
            if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
        }
    } catch (...) {
        // A folder that cannot be listed keeps what it holds.
    }
}

std::size_t MaxFileNameBytes(const fs::path& folder) noexcept {
    errno = 0;
    const long n = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : 255;
}

}  // namespace zun
