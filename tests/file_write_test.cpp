// Files written whole or not at all: a failed write at any point (a full
// disk) leaves no file and no temporary one, an existing file untouched,
// and an error with the system's reason; files get the umask's mode;
// temporaries of killed runs are swept; a pipe named as the table does not
// hang.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "cases/case_file.hpp"
#include "common/file_write.hpp"
#include "error_of.hpp"
#include "report/sizing_report.hpp"
#include "support/pdf_tools.hpp"
#include "support/worked_examples.hpp"
#include "support/zun_size_run.hpp"
#include "table_fixture.hpp"

namespace zun {
namespace {

namespace fs = std::filesystem;

const fs::path kTable = fs::path(ZUN_SOURCE_DIR) / "data" / "bked.txt";

// Every name in the folder.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The write numbered `failAt` (from 1) fails with ENOSPC, as on a full disk.
class FullDiskAt {
public:
    explicit FullDiskAt(int failAt) {
        FileWrite::SetWriteFault([this, failAt](std::size_t) { return ++writes_ >= failAt ? ENOSPC : 0; });
    }
    ~FullDiskAt() { FileWrite::SetWriteFault({}); }
    int writes() const { return writes_; }

private:
    int writes_ = 0;
};

// The ways a report or output is made, each with the file it writes to.
struct Writer {
    const char* name;
    std::function<std::string(const fs::path& target)> write;  // the error text, or "" when it was written
};

// The error a call raises, or "" when it raises none.
std::string FailureOf(const auto& call) {
    const std::string error = test::ErrorOf(call);
    return error == "(no error)" ? std::string() : error;
}

std::vector<Writer> Writers() {
    const auto simple = CalculateSimpleSelection(examples::SimpleDuty(), FileTableSource(kTable));
    const auto elevator = CalculateElevator(examples::Elevator(), FileTableSource(kTable));
    return {
        {"simple report",
         [=](const fs::path& f) { return FailureOf([&] { WriteSimpleReport(f, examples::SimpleDuty(), simple); }); }},
        {"elevator report",
         [=](const fs::path& f) { return FailureOf([&] { WriteElevatorReport(f, examples::Elevator(), elevator); }); }},
        {"zun-size --report",
         [](const fs::path& f) {
             const auto r = test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20",
                                              "--temperature", "45", "--time", "10", "--period", "40", "--table",
                                              kTable.string(), "--report", f.string()});
             return r.status == 0 ? std::string() : r.err;
         }},
        {"zun-size batch --output",
         [](const fs::path& f) {
             const fs::path csv = f.parent_path().parent_path() / "in.csv";
             std::string text = "name,current,temperature,continuous,voltage,condition\n";
             for (int k = 0; k < 6000; ++k) text += "lift " + std::to_string(k) + ",20,45,yes,380,dc\n";
             std::ofstream(csv) << text;
             const auto r = test::RunZunSize(
                 {"batch", "simple", csv.string(), "--table", kTable.string(), "--output", f.string()});
             return r.status == 0 ? std::string() : r.err;
         }},
    };
}

TEST(WholeOrAbsent, AFailedWriteAnywhereLeavesNothingAndSaysWhy) {
    for (const Writer& w : Writers()) {
        // How many writes the whole file takes.
        int total = 0;
        {
            test::TempDir dir;
            fs::create_directory(dir.path() / "out");
            FullDiskAt never(1 << 30);
            ASSERT_EQ(w.write(dir.path() / "out" / "f"), "") << w.name;
            total = never.writes();
        }
        ASSERT_GT(total, 0) << w.name;
        for (int failAt : {1, (total + 1) / 2, total}) {
            test::TempDir dir;
            const fs::path out = dir.path() / "out";
            fs::create_directory(out);
            FullDiskAt full(failAt);
            const std::string error = w.write(out / "f");
            EXPECT_NE(error.find("\"" + (out / "f").string() + "\" cannot be written: No space left on device"),
                      std::string::npos)
                << w.name << " failing at write " << failAt << " of " << total << ": " << error;
            EXPECT_TRUE(Names(out).empty()) << w.name << " left a file failing at write " << failAt;

            // An earlier file of that name stays as it was.
            std::ofstream(out / "f") << "the earlier file";
            FullDiskAt again(failAt);
            EXPECT_NE(w.write(out / "f"), "") << w.name;
            EXPECT_EQ(test::FileBytes(out / "f"), "the earlier file") << w.name;
            EXPECT_EQ(Names(out), std::vector<std::string>{"f"}) << w.name;
        }
    }
}

TEST(WholeOrAbsent, ErrorsOfTheCommandSayZunSize) {
    FullDiskAt full(1);
    test::TempDir dir;
    const auto r =
        test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45",
                          "--continuous", "--table", kTable.string(), "--report", (dir.path() / "r.pdf").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: The report \"" + (dir.path() / "r.pdf").string() +
                         "\" cannot be written: No space left on device.\n");
}

// A real full disk: a 40 KiB tmpfs, where the tests may mount one (root).
TEST(WholeOrAbsent, OnARealFullDiskTheCommandExitsOneAndLeavesNoFile) {
    test::TempDir dir;
    const fs::path disk = dir.path() / "disk";
    fs::create_directory(disk);
    if (::geteuid() != 0 || ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=40k") != 0) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (not root); the write fault above stands for it";
    }
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    const auto elevator = examples::ElevatorOptions(examples::Elevator());
    std::vector<std::string> args = elevator;
    args.insert(args.end(), {"--table", kTable.string(), "--report", (disk / "e.pdf").string()});
    const auto r = test::RunZunSize(args);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.err.find("cannot be written: No space left on device"), std::string::npos) << r.err;
    EXPECT_TRUE(Names(disk).empty());

    // The batch: the rows whose report does not fit say so, the batch goes
    // on, and every report that is there is whole.
    std::ofstream(dir.path() / "in.csv") << "current,temperature,continuous,voltage,condition\n"
                                         << "20,45,yes,380,dc\n20,45,yes,380,dc\n20,45,yes,380,dc\n20,45,yes,380,dc\n";
    const auto b = test::RunZunSize({"batch", "simple", (dir.path() / "in.csv").string(), "--table", kTable.string(),
                                     "--report-dir", (disk / "reports").string()});
    EXPECT_EQ(b.status, 1);
    EXPECT_NE(b.out.find("cannot be written: No space left on device"), std::string::npos) << b.out;
    EXPECT_NE(b.err.find("rows ended in an error"), std::string::npos) << b.err;
    for (const std::string& name : Names(disk / "reports")) {
        const std::string pdf = test::FileBytes(disk / "reports" / name);
        EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n") << name;
    }
}

TEST(WholeOrAbsent, FilesTakeTheModeTheUmaskGives) {
    const auto simple = CalculateSimpleSelection(examples::SimpleDuty(), FileTableSource(kTable));
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
        test::TempDir dir;
        const mode_t before = ::umask(mask);
        WriteSimpleReport(dir.path() / "r.pdf", examples::SimpleDuty(), simple);
        std::ofstream(dir.path() / "in.csv") << "current,temperature,continuous,voltage,condition\n20,45,yes,380,dc\n";
        const auto b = test::RunZunSize({"batch", "simple", (dir.path() / "in.csv").string(), "--table",
                                         kTable.string(), "--output", (dir.path() / "out.csv").string()});
        ::umask(before);
        EXPECT_EQ(b.status, 0) << b.err;
        for (const char* name : {"r.pdf", "out.csv"}) {
            struct stat info {};
            ASSERT_EQ(::stat((dir.path() / name).c_str(), &info), 0) << name;
            EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << name << " under umask " << std::oct << mask;
        }
    }
}

// Every step after the writes can fail too (on NFS the error may come only
// at close): each leaves the earlier file as it was and no temporary file.
TEST(WholeOrAbsent, AFailedFlushCloseOrRenameLeavesTheEarlierFile) {
    for (const FileWrite::Step failing : {FileWrite::Step::Flush, FileWrite::Step::Close, FileWrite::Step::Rename}) {
        test::TempDir dir;
        const fs::path target = dir.Write("case.zun", "the earlier file");
        FileWrite::SetFault([&](FileWrite::Step step, std::size_t) { return step == failing ? EIO : 0; });
        const std::string error = test::ErrorOf([&] {
            FileWrite out(target, "The case file");
            out.Write("new", 3);
            out.Commit();
        });
        FileWrite::SetFault({});
        EXPECT_EQ(error, "The case file \"" + target.string() + "\" cannot be written: Input/output error")
            << static_cast<int>(failing);
        EXPECT_EQ(test::FileBytes(target), "the earlier file");
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"case.zun"});
    }
}

// A file replaced keeps its permission bits (a 0600 case stays private).
TEST(WholeOrAbsent, AReplacedFileKeepsItsMode) {
    test::TempDir dir;
    const fs::path target = dir.Write("private.zun", "old");
    ::chmod(target.c_str(), 0600);
    WriteCaseFile(target, SizingCase::FromSimple(examples::SimpleDuty()));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Targets that are not plain files: a symbolic link is followed and its
// file replaced whole (the link stays); a pipe or /dev/null is written in
// place and stays what it is; a socket is refused.
TEST(SpecialFiles, LinksPipesAndDevicesAsTargets) {
    test::TempDir dir;
    const fs::path real = dir.Write("real.zun", "old");
    const fs::path link = dir.path() / "link.zun";
    fs::create_symlink("real.zun", link);
    WriteCaseFile(link, SizingCase::FromSimple(examples::SimpleDuty()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadCaseFile(real).SimpleInputs().currentText, "20");

    // A null device of the test's own, so that a fault never replaces the
    // machine's /dev/null (making one needs root).
    const fs::path null = dir.path() / "null";
    if (::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        WriteCaseFile(null, SizingCase::FromSimple(examples::SimpleDuty()));
        EXPECT_TRUE(fs::is_character_file(null));
        const auto n =
            test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature",
                              "45", "--continuous", "--table", kTable.string(), "--report", null.string()});
        EXPECT_EQ(n.status, 0) << n.err;
        EXPECT_TRUE(fs::is_character_file(null));
    }
    const auto twice =
        test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", "20", "--temperature", "45",
                          "--continuous", "--table", kTable.string(), "--report", (dir.path() / "same").string(),
                          "--save-case", (dir.path() / "./same").string()});
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err, "zun-size: --report and --save-case name the same file " + (dir.path() / "./same").string() +
                             ": give each its own\n");
    EXPECT_FALSE(fs::exists(dir.path() / "same"));

    const fs::path fifo = dir.path() / "out.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_NE(test::ErrorOf([&] {
                  WriteCaseFile(fifo, SizingCase::FromSimple(examples::SimpleDuty()));
              }).find("cannot be written: nothing reads the pipe"),
              std::string::npos);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteCaseFile(fifo, SizingCase::FromSimple(examples::SimpleDuty()));
    char bytes[64] = {};
    EXPECT_GT(::read(reader, bytes, sizeof bytes - 1), 0);
    EXPECT_EQ(std::string(bytes).substr(0, 2), "{\n");
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A file size limit (ulimit -f) is a failed write with its reason, not the
// end of the program by SIGXFSZ.
TEST(WholeOrAbsent, AFileSizeLimitIsReported) {
    test::TempDir dir;
    const std::string report = (dir.path() / "r.pdf").string();
    const std::string command = "ulimit -f 1; '" ZUN_SIZE_PROGRAM
                                "' simple --voltage 380 --condition dc --current 20 "
                                "--temperature 45 --continuous --table '" +
                                kTable.string() + "' --report '" + report + "' 2>&1; echo \"exit $?\"";
    const std::string out = test::CommandOutput(command);
    EXPECT_NE(out.find("cannot be written: File too large"), std::string::npos) << out;
    EXPECT_NE(out.find("exit 1"), std::string::npos) << out;
    EXPECT_TRUE(Names(dir.path()).empty());
}

// A batch whose project could not be opened again is refused before its
// first row: more rows than a project holds.
TEST(WholeOrAbsent, AProjectTooLargeToReadIsRefusedBeforeTheFirstRow) {
    test::TempDir dir;
    std::string text = "current,temperature,continuous,voltage,condition\n";
    for (std::size_t k = 0; k <= kMaxProjectCases; ++k) text += "20,45,yes,380,dc\n";
    const fs::path in = dir.Write("in.csv", text);
    const auto r =
        test::RunZunSize({"batch", "simple", in.string(), "--table", kTable.string(), "--output",
                          (dir.path() / "out.csv").string(), "--save-project", (dir.path() / "p.zunproj").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("has more than 100000 rows, more than a project holds"), std::string::npos) << r.err;
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"in.csv"});
}

TEST(WholeOrAbsent, TemporariesOfRunsThatAreGoneAreSweptOthersKept) {
    test::TempDir dir;
    // pid_max is at most 4194304: no process has this number.
    const auto stale = dir.Write(".zun-tmp-99999999-0-old.pdf", "half a report");
    // The test's own parent runs: its file is kept.
    const auto live = dir.Write(".zun-tmp-" + std::to_string(::getppid()) + "-0-busy.pdf", "being written");
    const auto other = dir.Write(".zun-tmp-notanumber-x.pdf", "not ours");
    // A writer in another PID namespace (a container sharing the folder):
    // its process number says nothing here.
    const auto elsewhere = dir.Write(".zun-tmp-99999999.1-0-theirs.pdf", "another namespace's");
    struct stat ns {};
    ASSERT_EQ(::stat("/proc/self/ns/pid", &ns), 0);
    const auto staleHere = dir.Write(".zun-tmp-99999999." + std::to_string(ns.st_ino) + "-0-old.pdf", "ours, dead");
    FileWrite write(dir.path() / "new.pdf", "The report");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_FALSE(fs::exists(staleHere));
    EXPECT_EQ(write.temporary().filename().string().rfind(".zun-tmp-" + std::to_string(::getpid()) + ".", 0), 0u);
    write.Commit();
    EXPECT_TRUE(fs::exists(dir.path() / "new.pdf"));
}

TEST(WholeOrAbsent, AFolderAsTheTargetIsRefusedBeforeAnyRow) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "out");
    fs::create_directory(dir.path() / "reports");
    std::ofstream(dir.path() / "in.csv") << "current,temperature,continuous,voltage,condition\n20,45,yes,380,dc\n";
    const auto r =
        test::RunZunSize({"batch", "simple", (dir.path() / "in.csv").string(), "--table", kTable.string(), "--output",
                          (dir.path() / "out").string(), "--report-dir", (dir.path() / "reports").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "zun-size: The output \"" + (dir.path() / "out").string() + "\" cannot be written: Is a directory.\n");
    EXPECT_TRUE(Names(dir.path() / "reports").empty());  // no row was sized
}

// A pipe named bked.txt with nothing writing to it: refused at once, in the
// core (window and command alike) and in the command's process.
TEST(SpecialFiles, APipeWithoutWriterIsRefusedNotWaitedFor) {
    test::TempDir dir;
    const fs::path fifo = dir.path() / "bked.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(test::ErrorOf([&] { LoadDeratingTable(fifo); }),
              "The derating table \"" + fifo.string() +
                  "\" is not a file: it is a pipe or device that gives no data (nothing writes to it)");
    const std::string command = "cd '" + dir.path().string() +
                                "' && timeout 20 '" ZUN_SIZE_PROGRAM
                                "' simple --voltage 380 --condition dc --current 20 --temperature 45 --continuous "
                                ">/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);  // 124 would be the timeout
}

// A pipe with nothing writing to it, given as a case file or a batch file:
// refused at once with a message, never waited for.
TEST(SpecialFiles, APipeAsACaseOrBatchFileIsRefusedNotWaitedFor) {
    test::TempDir dir;
    const fs::path fifo = dir.path() / "in.zunproj";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(test::ErrorOf([&] { ReadProjectFile(fifo); }),
              "The file \"" + fifo.string() +
                  "\" is not a file: it is a pipe or device that gives no data (nothing writes to it)");
    for (const std::string& args : {"case '" + fifo.string() + "'", "batch simple '" + fifo.string() + "'"}) {
        const std::string command =
            "timeout 20 '" ZUN_SIZE_PROGRAM "' " + args + " --table '" + kTable.string() + "' >/dev/null 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << args;
        EXPECT_NE(WEXITSTATUS(raw), 124) << args << " waited for the pipe";
        EXPECT_NE(WEXITSTATUS(raw), 0) << args;
    }
}

TEST(SpecialFiles, APipeReadOnPurposeStillWorks) {
    const std::string command = "cat '" + kTable.string() +
                                "' | '" ZUN_SIZE_PROGRAM
                                "' simple --voltage 380 --condition dc --current 20 --temperature 45 --time 10 "
                                "--period 40 --table /dev/stdin --json";
    const std::string out = test::CommandOutput(command);
    EXPECT_NE(out.find("\"model\":\"ZUN-H02\""), std::string::npos) << out;
}

// A batch stopped by SIGTERM or SIGINT while writing reports: exit 143 or
// 130 and no temporary file left.
// A stop signal at any step of a write, the moment after the temporary
// file is made included, leaves neither it nor a half-written target.
TEST(Interrupted, ASignalAtEveryStepOfAWriteLeavesNoTemporaryFile) {
    using Step = FileWrite::Step;
    for (const Step at : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Rename}) {
        test::TempDir dir;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct sigaction action {};
            action.sa_handler = [](int signal) {
                RemoveTemporaryFiles();
                ::_exit(128 + signal);
            };
            ::sigaction(SIGTERM, &action, nullptr);
            FileWrite::SetFault([at](Step step, std::size_t) {
                if (step == at) ::raise(SIGTERM);
                return 0;
            });
            FileWrite out(dir.path() / "out.txt", "The output");
            out.Write("text", 4);
            out.Commit();
            ::_exit(0);
        }
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 128 + SIGTERM) << static_cast<int>(at);
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{}) << static_cast<int>(at);
    }
}

TEST(Interrupted, AStoppedBatchLeavesNoTemporaryFile) {
    for (const int signal : {SIGTERM, SIGINT}) {
        test::TempDir dir;
        std::string text = "current,temperature,continuous,voltage,condition\n";
        for (int k = 0; k < 3000; ++k) text += "20,45,yes,380,dc\n";
        dir.Write("in.csv", text);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setpgid(0, 0);
            const std::string out = (dir.path() / "out.csv").string();
            const std::string in = (dir.path() / "in.csv").string();
            const std::string reports = (dir.path() / "reports").string();
            const int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 2);
            // A shell's background job ignores SIGINT; this one is in the foreground.
            ::signal(SIGINT, SIG_DFL);
            ::execl(ZUN_SIZE_PROGRAM, "zun-size", "batch", "simple", in.c_str(), "--table", kTable.c_str(), "--output",
                    out.c_str(), "--report-dir", reports.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Until the first reports are there, so that it is mid-way.
        for (int k = 0; k < 400 && (!fs::exists(dir.path() / "reports") || Names(dir.path() / "reports").size() < 3);
             ++k) {
            ::usleep(25'000);
        }
        ::kill(child, signal);
        int raw = 0;
        ASSERT_EQ(::waitpid(child, &raw, 0), child);
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
        EXPECT_EQ(WEXITSTATUS(raw), 128 + signal);
        for (const fs::path& folder : {dir.path(), dir.path() / "reports"}) {
            for (const std::string& name : Names(folder)) {
                EXPECT_EQ(name.find(".zun-tmp-"), std::string::npos) << name << " left after signal " << signal;
            }
        }
        EXPECT_FALSE(fs::exists(dir.path() / "out.csv"));
    }
}

}  // namespace
}  // namespace zun
