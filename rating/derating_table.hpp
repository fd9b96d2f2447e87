#pragma once
// The derating table: the permissible output current of a feedback unit in
// per cent of its rating, by duty class and working time, read from
// "bked.txt" at every calculation.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/said.hpp"

namespace zun {

inline constexpr int kDutyClassCount = 6;
inline constexpr int kTimeSteps = 4000;                        // 0.1 s to 400.0 s in steps of 0.1 s
inline constexpr double kMaxTableSeconds = kTimeSteps / 10.0;  // the longest working time the table holds
inline constexpr std::array<int, kDutyClassCount> kDutyClasses{10, 25, 40, 60, 80, 100};
inline constexpr const char* kDeratingFileName = "bked.txt";

// The folder the package installs the shipped table into.
std::filesystem::path InstalledDataDirectory();

struct DeratingTable {
    // rows[r][j]: duty class r, working time (j + 1) × 0.1 s
    std::array<std::array<float, kTimeSteps>, kDutyClassCount> rows{};
    // Said beside every result computed from the table (numbers after the
    // 24,000th, a likely wrong file).
    std::vector<Said> warnings;
};

// A table file larger than this is refused before it is read or hashed;
// the shipped table is about 150 KB.
inline constexpr std::uintmax_t kMaxTableFileBytes = std::uintmax_t{16} * 1024 * 1024;

// "The derating table "x" is 20000000 bytes, more than …": `bytes` is the
// size when it is known, else nothing (a pipe that ran past the bound).
std::string TableTooLargeText(const std::string& name, std::optional<std::uintmax_t> bytes);

// Where "bked.txt" is read from: the working directory first, then beside
// the program, then the installed data folder. Raises an Error naming every
// place looked in when none holds it.
std::filesystem::path FindDeratingFile();
std::filesystem::path FindDeratingFile(const std::filesystem::path& workingDir, const std::filesystem::path& programDir,
                                       const std::filesystem::path& dataDir = InstalledDataDirectory());

// Reads "bked.txt" as FindDeratingFile() locates it.
DeratingTable LoadDeratingTable();

// Reads a table file in chunks: 24,000 numbers separated by any white
// space; what follows the 24,000th number is only counted (a warning says
// how many numbers followed), so memory does not grow with the file. A file
// over kMaxTableFileBytes (refused before reading when its size is known),
// an unreadable file (with the system's reason), a token that is not a
// number, a negative number (named by its duty class, working time and
// line), a number too large for single precision, a byte-order mark or too
// few numbers raise an Error that says what to fix. Quoted tokens show
// non-printing bytes as \xHH.
DeratingTable LoadDeratingTable(const std::filesystem::path& path);

// A table as a calculation read it, with the file it came from.
struct LoadedTable {
    DeratingTable table;
    std::filesystem::path path;
};

// Where a calculation takes its table from, at the moment it reads it: a
// fresh read at every calculation (the program's usual look-up, or a file
// named on the command line or by a test), or one table shared by a batch.
using TableSource = std::function<std::shared_ptr<const LoadedTable>()>;
TableSource SharedTableSource(std::shared_ptr<const LoadedTable> table);
TableSource FoundTableSource();  // "bked.txt" as FindDeratingFile() locates it
TableSource FileTableSource(std::filesystem::path path);

// Parses the text of a table file, handed over in chunks of `chunkBytes`
// as the file reader would; `name` names the file in error texts.
DeratingTable ParseDeratingTable(std::string_view text, const std::string& name,
                                 std::size_t chunkBytes = std::size_t{64} * 1024);

// A token longer than this is not taken for a number.
inline constexpr std::size_t kMaxTableTokenBytes = 4096;

// Permissible current in per cent for duty d (%ED, 0 < d ≤ 100) and time
// index n (1 ≤ n ≤ 4000). Up to 10 %ED the 10 %ED row alone is used, and
// any one duty class alone, rounded to two decimals; between two classes the
// rows are interpolated linearly in the duty. A duty below 1 %ED is thus
// sized as 1 %ED is, on the safe side. Arguments outside those ranges raise
// an Error.
inline constexpr float kLowestTableDuty = 1.0f;
inline constexpr double kShortestTableTime = 0.1;  // s, time index 1

// Said beside a result whose duty lies below 1 %ED, or whose working time
// lies below 0.1 s and is looked up at 0.1 s: "The duty of 0.83 %ED lies
// below the table's 1 %ED; it is sized at 1 %ED, which is on the safe side".
// `what` is "duty", "up-deceleration duty", "working time", ….
Said LightDutyNote(const std::string& what, float duty);
Said ShortTimeNote(const std::string& what, float seconds);
float PermissibleCurrent(const DeratingTable& table, float duty, int timeIndex);

// The equivalent current scales the required current to the unit's rated
// overload of 150 % of its current limit.
inline constexpr double kRatedOverloadPercent = 150.0;

// Required AC current I over permissible current p, times 150, rounded to
// one decimal place.
double EquivalentCurrent(float current, float permissible);

}  // namespace zun
