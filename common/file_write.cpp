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
#include "common/file_open.hpp"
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

FileWrite::Fault& Fault() {
    static FileWrite::Fault fault;
    return fault;
}

// The step's injected failure, or 0.
int Injected(FileWrite::Step step, std::size_t bytes) { return Fault() ? Fault()(step, bytes) : 0; }

// The system's calls of a commit, each answering as the system would when
// a test makes it fail (-1 and errno), so that the checks of their results
// are the ones tested.
int FlushToDisk(int fd) {
    if (const int injected = Injected(FileWrite::Step::Flush, 0); injected != 0) {
        errno = injected;
        return -1;
    }
    return ::fsync(fd);
}

int CloseFile(int fd) {
    const int injected = Injected(FileWrite::Step::Close, 0);
    const int result = ::close(fd);
    if (injected != 0) {
        errno = injected;
        return -1;
    }
    return result;
}

int RenameFile(const char* from, const char* to) {
    if (const int injected = Injected(FileWrite::Step::Rename, 0); injected != 0) {
        errno = injected;
        return -1;
    }
    return ::rename(from, to);
}

// The file a chain of symbolic links leads to (the name itself when it is
// none); a chain too long is refused as the system refuses it.
fs::path Followed(const fs::path& target, const std::string& what) {
    fs::path file = target;
    for (int k = 0; k < 40; ++k) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
        std::error_code ec;
        const fs::path link = fs::read_symlink(file, ec);
        if (ec) throw Error::Coded("file_unwritable", CannotWriteText(what, target, ec.value()));
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    throw Error::Coded("file_unwritable", CannotWriteText(what, target, ELOOP));
}

// The PID namespace of this process (the inode of /proc/self/ns/pid), 0
// where it cannot be told.
unsigned long long PidNamespace() noexcept {
    static const unsigned long long ns = [] {
        struct stat st {};
        return ::stat("/proc/self/ns/pid", &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0ULL;
    }();
    return ns;
}

// The start of a file name, at most `bytes` long, cut on a whole UTF-8
// character.
std::string NameStart(const std::string& name, std::size_t bytes) { return name.substr(0, Utf8CutLength(name, bytes)); }

}  // namespace

std::string CannotWriteText(const std::string& what, const fs::path& file, int error) {
    return Fill(ZUN_TR("Files", "%1 cannot be written: %2"), {FileNamed(what, file), SystemErrorText(error)});
}

void FileWrite::SetFault(Fault fault) { zun::Fault() = std::move(fault); }

void FileWrite::SetWriteFault(WriteFault fault) {
    if (!fault) {
        zun::Fault() = {};
        return;
    }
    zun::Fault() = [fault = std::move(fault)](Step step, std::size_t bytes) {
        return step == Step::Write ? fault(bytes) : 0;
    };
}

FileWrite::FileWrite(const fs::path& target, std::string what) : target_(target), what_(std::move(what)) {
    if (target.empty() || target.filename().empty())
        throw Error::Coded("file_unwritable",
                           Fill(ZUN_TR("Files", "%1 has no file name"), {Translate("Files", what_.c_str())}));
    file_ = Followed(target, what_);
    struct stat st {};
    const bool exists = ::stat(file_.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) throw Error::Coded("file_unwritable", CannotWriteText(what_, target, EISDIR));
    if (exists && (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        // Written in place: a rename would put a plain file where the pipe
        // or device was. A pipe that nobody reads is refused, not waited on.
        inPlace_ = true;
        fd_ = ::open(file_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            const int error = errno;
            if (error == ENXIO) {
                throw Error::Coded(
                    "file_unwritable",
                    Fill(ZUN_TR("Files", "%1 cannot be written: nothing reads the pipe"), {FileNamed(what_, target)}));
            }
            throw Error::Coded("file_unwritable", CannotWriteText(what_, target, error));
        }
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
        return;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        throw Error::Coded("file_unwritable", Fill(ZUN_TR("Files",
                                                          "%1 cannot be written: it is a special file (a "
                                                          "socket or block device), not a file"),
                                                   {FileNamed(what_, target)}));
    }
    const fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
    RemoveStaleTemporaryFiles(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = kPrefix + std::to_string(::getpid()) + "." + std::to_string(PidNamespace()) + "-" +
                                 std::to_string(g_counter++) + "-" +
                                 NameStart(file_.filename().string(), kNameBytesKept);
        temporary_ = folder / name;
        // Known to the signal handler before it exists: a signal at any
        // moment after the file is made finds it.
        slot_ = Register(temporary_.string());
        // 0666 less the umask, as an editor or a shell creates a file.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        const int error = errno;
        Unregister(slot_);
        slot_ = -1;
        if (error != EEXIST) {
            temporary_.clear();
            throw Error::Coded("file_unwritable", CannotWriteText(what_, target_, error));
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        throw Error::Coded("file_unwritable", CannotWriteText(what_, target_, EEXIST));
    }
    if (const int injected = Injected(Step::Create, 0); injected != 0) Fail(injected);
    // A file replaced keeps who may read it.
    if (exists) ::fchmod(fd_, st.st_mode & 07777);
}

FileWrite::~FileWrite() { Abandon(); }

bool FileWrite::Write(const void* data, std::size_t size) noexcept {
    if (error_ != 0 || fd_ < 0) {
        if (error_ == 0) error_ = EBADF;
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        if (const int injected = Injected(Step::Write, size); injected != 0) {
            error_ = injected;
            return false;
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
    throw Error::Coded("file_unwritable", CannotWriteText(what_, target_, error));
}

void FileWrite::ThrowIfFailed() {
    if (error_ != 0) Fail(error_);
}

void FileWrite::Commit() {
    if (fd_ < 0 && temporary_.empty()) throw Error::Coded("file_unwritable", CannotWriteText(what_, target_, EBADF));
    if (error_ != 0) Fail(error_);
    if (inPlace_) {
        const int fd = fd_;
        fd_ = -1;
        if (CloseFile(fd) != 0 && errno != EINTR) Fail(errno);
        return;
    }
    if (FlushToDisk(fd_) != 0 && errno != EINVAL) Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (CloseFile(fd) != 0 && errno != EINTR) Fail(errno);
    if (RenameFile(temporary_.c_str(), file_.c_str()) != 0) Fail(errno);
    Unregister(slot_);
    slot_ = -1;
    temporary_.clear();
    // The rename itself reaches the disk with the folder.
    const fs::path folder = file_.parent_path().empty() ? fs::path(".") : file_.parent_path();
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
            // "PID.NS": the process number and its PID namespace; a file of
            // another namespace is another machine's as far as PIDs go.
            long pid = 0;
            unsigned long long ns = 0;
            bool digits = true, inNamespace = false, hasNamespace = false;
            for (std::size_t k = start; k < dash; ++k) {
                if (name[k] == '.' && !inNamespace) {
                    inNamespace = hasNamespace = true;
                    continue;
                }
                digits = digits && name[k] >= '0' && name[k] <= '9';
                if (!digits) break;
                if (inNamespace) {
                    if (ns < 1000000000000ULL) ns = ns * 10 + static_cast<unsigned>(name[k] - '0');
                } else if (pid < 100000000) {
                    pid = pid * 10 + (name[k] - '0');
                }
            }
            if (!digits || pid <= 0) continue;
            if (hasNamespace && ns != PidNamespace()) continue;
            if (pid == ::getpid()) continue;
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
