#pragma once
// File names for the reports of a batch, made from the rows' names.
#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace zun::cli {

// A name made safe as a file name: letters, digits, '-', '_' and '.', and
// the characters beyond ASCII; other ASCII characters and bytes that are
// not UTF-8 become '_'; control and format characters (bidirectional
// overrides, zero widths) are dropped; leading dots too.
std::string SafeFileName(const std::string& name);

// Report file names, each given once: a repeated name gets "-2", "-3", ...
// and a name too long for the folder keeps its start and a hash of the
// whole name, so that it fits with its count and ".pdf".
class ReportNames {
public:
    // `existing`: the names of the folder's files before this run, which no
    // report replaces (a report takes the next count instead).
    explicit ReportNames(std::size_t maxNameBytes, std::set<std::string> existing = {});
    // The next file name ("name.pdf") for a safe name.
    std::string Next(const std::string& wanted);
    // How many reports took another name than they would have in an empty folder.
    long avoided() const { return avoided_; }

private:
    std::size_t maxBytes_;
    std::set<std::string> given_;
    std::map<std::string, long> nextCount_;
    std::set<std::string> existing_;
    long avoided_ = 0;
};

}  // namespace zun::cli
