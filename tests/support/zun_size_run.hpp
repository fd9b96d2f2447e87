#pragma once
// zun-size run in process, as a shell would run it, with what it printed.
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_support.hpp"

namespace zun::test {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Runs zun-size with `args` (without the program's name).
inline CliRun RunZunSize(std::vector<std::string> args, std::ostream* out = nullptr) {
    args.insert(args.begin(), "zun-size");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream captured, err;
    const int status = cli::Run(static_cast<int>(argv.size()), argv.data(), out ? *out : captured, err);
    return {status, captured.str(), err.str()};
}

}  // namespace zun::test
