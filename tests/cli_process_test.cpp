// zun-size as a process: what its surroundings can do to it (a removed
// working directory, an output that cannot be written) ends in an exit
// status and a message, never in an abort.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "table_fixture.hpp"

namespace zun {
namespace {

struct ProcessRun {
    int status;
    std::string err;
};

// Runs a shell command line in which $ZUN_SIZE names the program; stderr is kept.
ProcessRun Shell(const test::TempDir& dir, const std::string& commandLine) {
    const auto errFile = dir.path() / "stderr.txt";
    const std::string command =
        "ZUN_SIZE='" ZUN_SIZE_PROGRAM "'; export ZUN_SIZE; (" + commandLine + ") 2>'" + errFile.string() + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(errFile);
    std::stringstream err;
    err << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), err.str()};
}

const std::string kSimple =
    "\"$ZUN_SIZE\" simple --voltage 380 --condition dc --current 20 --temperature 45 "
    "--time 10 --period 40";

TEST(ZunSizeProcess, RemovedWorkingDirectoryCountsAsOneWithoutTheTable) {
    test::TempDir dir;
    // The table beside the program is found instead.
    auto r = Shell(dir, "mkdir '" + dir.path().string() + "/d' && cd '" + dir.path().string() +
                            "/d' && rmdir ../d && " + kSimple + " >/dev/null");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // With a table path, it is read as given.
    r = Shell(dir, "mkdir '" + dir.path().string() + "/e' && cd '" + dir.path().string() + "/e' && rmdir ../e && " +
                       kSimple + " --table bked.txt >/dev/null");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zun-size: The derating table \"bked.txt\" cannot be read: No such file or directory.\n");
}

TEST(ZunSizeProcess, OutputThatCannotBeWrittenExitsOne) {
    test::TempDir dir;
    for (const char* redirect : {">/dev/full", ">&-"}) {
        const auto r = Shell(dir, kSimple + " " + redirect);
        EXPECT_EQ(r.status, 1) << redirect;
        EXPECT_EQ(r.err, "zun-size: writing the output failed\n") << redirect;
    }
    const auto help = Shell(dir, "\"$ZUN_SIZE\" --help >/dev/full");
    EXPECT_EQ(help.status, 1);
}

}  // namespace
}  // namespace zun

namespace zun {
namespace {

// A batch read from a pipe on purpose keeps every byte of its header.
TEST(ZunSizeProcess, ABatchFromAPipeKeepsItsFirstBytes) {
    test::TempDir dir;
    const auto r = Shell(dir, "cat '" ZUN_SOURCE_DIR
                              "/examples/duties.csv' | \"$ZUN_SIZE\" batch simple /dev/stdin "
                              "--table '" ZUN_SOURCE_DIR "/data/bked.txt' --output '" +
                                  (dir.path() / "out.csv").string() + "'");
    EXPECT_EQ(r.status, 1) << r.err;  // the example's broken row
    std::ifstream out(dir.path() / "out.csv");
    std::string header;
    std::getline(out, header);
    EXPECT_EQ(header.substr(0, 13), "name,voltage,") << header;
}

}  // namespace
}  // namespace zun
