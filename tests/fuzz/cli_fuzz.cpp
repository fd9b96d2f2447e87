// zun-size run in process on arguments cut from arbitrary bytes: the exit
// status is 0, 1 or 2, and JSON output parses with no value lost to NaN.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/cli_support.hpp"
#include "fuzz_support.hpp"

namespace {

// NaN and infinity are written as null; only these keys may be null (a
// headroom's "beyond" is null when no model lies beyond its limit).
void CheckNoLostNumbers(const nlohmann::json& j, const std::string& key) {
    if (j.is_null()) {
        zun::fuzz::Check(key == "model" || key == "pattern" || key == "beyond", "null at '" + key + "'");
    }
    if (j.is_number_float()) zun::fuzz::CheckFinite(j.get<double>(), key);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) CheckNoLostNumbers(it.value(), it.key());
    }
    if (j.is_array()) {
        for (const auto& item : j) CheckNoLostNumbers(item, key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = zun::fuzz::Fields(data, size);
    bool json = false;
    for (const std::string& a : args) {
        // Files named by the input could be anything on this machine (a
        // terminal, a pipe that never ends, standard input): tables come
        // from the usual place, and nothing is read or written by name.
        if (a.find("table") != std::string::npos || a.find("report") != std::string::npos ||
            a.find("output") != std::string::npos || a.find("batch") != std::string::npos ||
            (!a.empty() && a[0] == '@')) {
            return 0;
        }
        json = json || a == "--json";
    }
    args.insert(args.begin(), "zun-size");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = zun::cli::Run(static_cast<int>(argv.size()), argv.data(), out, err);
    zun::fuzz::Check(status == 0 || status == 1 || status == 2, "exit status " + std::to_string(status));
    if (json && status == 0 && out.str().rfind("{", 0) == 0) {
        std::istringstream lines(out.str());
        std::string line;
        while (std::getline(lines, line)) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            zun::fuzz::Check(!j.is_discarded(), "JSON that does not parse: " + line);
            CheckNoLostNumbers(j, "");
        }
    }
    return 0;
}
