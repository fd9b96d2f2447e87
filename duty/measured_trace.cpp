#include "duty/measured_trace.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "common/error.hpp"
#include "common/file_open.hpp"
#include "common/number_text.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The fields of a line; a field in double quotes may hold the separator,
// and "" within it is one quote.
std::vector<std::string> Fields(std::string_view line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (c == '"') {
            if (quoted && k + 1 < line.size() && line[k + 1] == '"') {
                fields.back() += '"';
                ++k;
            } else {
                quoted = !quoted;
            }
        } else if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& f : fields) f = std::string(Trim(f));
    return fields;
}

char SeparatorOf(std::string_view line) {
    std::array<std::size_t, 3> counts{};
    constexpr std::array<char, 3> kSeparators{',', ';', '\t'};
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        for (std::size_t k = 0; k < kSeparators.size(); ++k) counts[k] += c == kSeparators[k];
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < counts.size(); ++k) {
        if (counts[k] > counts[best]) best = k;
    }
    return kSeparators[best];
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number of a trace's cell: the decimal grammar, a ',' for the point
// where the separator is ';' or a tab. The grammar is checked in the one
// pass that finds a decimal comma; only a cell that has one is copied.
std::optional<double> NumberOf(std::string_view text, bool decimalComma) {
    if (!text.empty() && (IsBlank(text.front()) || IsBlank(text.back()))) text = Trim(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = Trim(text.substr(1, text.size() - 2));
    if (text.empty() || text.size() > 64) return std::nullopt;
    // [sign] digits [point digits] [(e|E) [sign] digits], a mantissa digit at least.
    const std::size_t n = text.size();
    std::size_t i = 0, digits = 0, comma = n;
    if (text[i] == '+' || text[i] == '-') ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && (text[i] == '.' || (decimalComma && text[i] == ','))) {
        if (text[i] == ',') comma = i;
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < n && IsDigit(text[i])) ++i, ++exponent;
        if (exponent == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    std::array<char, 64> buffer;  // filled only where it is read
    if (comma != n) {
        std::memcpy(buffer.data(), text.data(), n);
        buffer[comma] = '.';
        text = std::string_view(buffer.data(), n);
    }
    // The reader takes no '+'; the grammar does.
    const double value = number_text::ReadDouble(text.front() == '+' ? text.substr(1) : text);
    if (!std::isfinite(value)) return std::nullopt;  // beyond double precision
    return value;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

std::optional<TimeUnit> UnitOfHeader(std::string_view name) {
    const std::string n = Lowered(Trim(name));
    if (EndsWith(n, "[ms]") || EndsWith(n, "(ms)")) return TimeUnit::Milliseconds;
    if (EndsWith(n, "[us]") || EndsWith(n, "(us)") || EndsWith(n, "[µs]") || EndsWith(n, "(µs)")) {
        return TimeUnit::Microseconds;
    }
    return std::nullopt;
}

double Scale(TimeUnit unit) {
    return unit == TimeUnit::Milliseconds ? 1e-3 : unit == TimeUnit::Microseconds ? 1e-6 : 1.0;
}

std::string SecondsText(double seconds) { return ReadableNumber(seconds) + " s"; }

}  // namespace

TraceParser::TraceParser(const TraceOptions& options) : options_(options) {}

void TraceParser::Feed(std::string_view text) {
    // A UTF-8 byte-order mark before the first line is not part of it.
    if (line_ == 0 && pending_.empty() && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // A line never runs on past a sane length, wherever the pieces end.
    auto bound = [this](std::size_t length) {
        if (length > kMaxTraceLineBytes) {
            throw Error::Coded("trace_invalid",
                               Fill(ZUN_TR("Trace", "Line %1 runs on for more than 1 MiB: this is not a trace"),
                                    {std::to_string(line_ + 1)}));
        }
    };
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            bound(pending_.size() + text.size());
            pending_.append(text);
            return;
        }
        bound(pending_.size() + end);
        if (pending_.empty()) {
            Line(text.substr(0, end));
        } else {
            pending_.append(text.substr(0, end));
            Line(pending_);
            pending_.clear();
        }
        text.remove_prefix(end + 1);
    }
}

void TraceParser::Finish() {
    if (!pending_.empty()) {
        const std::string last = std::move(pending_);
        pending_.clear();
        Line(last);
    }
    if (samples_.size() < 2) {
        throw Error::Coded(
            "trace_invalid",
            Fill(samples_.size() == 1 ? ZUN_TR("Trace", "The trace holds %1 sample: it needs at least two")
                                      : ZUN_TR("Trace", "The trace holds %1 samples: it needs at least two"),
                 {std::to_string(samples_.size())}));
    }
}

void TraceParser::Line(std::string_view line) {
    ++line_;
    if (line_ <= options_.skipLines) return;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') return;
    if (!started_) {
        started_ = true;
        FirstLine(trimmed);
        if (layout_.header) return;
    }
    Sample(trimmed);
}

void TraceParser::FirstLine(std::string_view line) {
    layout_.separator = SeparatorOf(line);
    const bool decimalComma = layout_.separator != ',';
    const std::vector<std::string> fields = Fields(line, layout_.separator);
    // A header holds a field that is neither a number nor empty: empty
    // fields (a separator at the line's end) do not make one.
    layout_.header = std::any_of(fields.begin(), fields.end(),
                                 [&](const std::string& f) { return !f.empty() && !NumberOf(f, decimalComma); });
    if (layout_.header) {
        layout_.names = fields;
    } else {
        for (std::size_t k = 0; k < fields.size(); ++k) layout_.names.push_back(std::to_string(k + 1));
    }
    // A column by its header's name (any case), or by its number from 1.
    auto column = [&](const std::string& given, const char* option) -> std::size_t {
        const std::string wanted = Lowered(Trim(given));
        for (std::size_t k = 0; layout_.header && k < fields.size(); ++k) {
            if (Lowered(fields[k]) == wanted) return k;
        }
        const bool number =
            !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (number && wanted.size() < 6) {
            const std::size_t k = std::stoul(wanted);
            if (k >= 1 && k <= fields.size()) return k - 1;
        }
        std::string names;
        for (const std::string& n : layout_.names) names += (names.empty() ? "" : ", ") + PrintableExcerpt(n, 40);
        throw Error::Coded("trace_column_missing",
                           Fill(ZUN_TR("Trace", "%1 '%2' is not a column of the trace (line %3 has %4)"),
                                {option, PrintableExcerpt(given, 40), std::to_string(line_), names}),
                           option + 2);
    };
    layout_.timeIndex = column(options_.timeColumn, "--time-column");
    layout_.power = options_.powerColumn.has_value();
    layout_.valueIndex = layout_.power ? column(*options_.powerColumn, "--power-column")
                                       : column(options_.currentColumn, "--current-column");
    if (layout_.valueIndex == layout_.timeIndex) {
        throw Error::Coded("trace_invalid",
                           layout_.power
                               ? ZUN_TR("Trace", "The time and the power are the same column of the trace")
                               : ZUN_TR("Trace", "The time and the current are the same column of the trace"));
    }
    const std::optional<TimeUnit> headerUnit = layout_.header ? UnitOfHeader(fields[layout_.timeIndex]) : std::nullopt;
    layout_.timeUnit = options_.timeUnit.value_or(headerUnit.value_or(TimeUnit::Seconds));
    if (layout_.power) {
        layout_.kilowatts = layout_.header && (EndsWith(Lowered(fields[layout_.valueIndex]), "[kw]") ||
                                               EndsWith(Lowered(fields[layout_.valueIndex]), "(kw)"));
        if (!options_.busVoltage || !(*options_.busVoltage > 0) || !std::isfinite(*options_.busVoltage)) {
            throw Error::Coded(
                "trace_bus_voltage_missing",
                ZUN_TR("Trace", "A power column needs the DC-bus voltage it is divided by (--bus-voltage, above 0)"),
                "bus-voltage");
        }
    }
}

namespace {

// The end of the decimal number starting at p (the grammar; a ',' for the
// point with a decimal comma, `comma` then where it is), or nullptr. A
// number of at most 19 digits comes with its digits as a whole number and
// its power of ten (`exact` set), so that most are read without a reader.
struct ScannedDecimal {
    const char* end = nullptr;
    const char* comma = nullptr;
    bool negative = false;
    bool exact = false;
    std::uint64_t digits = 0;
    int power = 0;
};

inline ScannedDecimal ScanDecimal(const char* p, const char* end, bool decimalComma) {
    ScannedDecimal d;
    if (p != end && (*p == '+' || *p == '-')) d.negative = *p++ == '-';
    // Up to 19 digits in all fit a whole number of 64 bits.
    const char* first = p;
    std::uint64_t m = 0;
    while (p != end && IsDigit(*p)) m = m * 10 + static_cast<std::uint64_t>(*p++ - '0');
    std::ptrdiff_t count = p - first;
    if (p != end && (*p == '.' || (decimalComma && *p == ','))) {
        if (*p == ',') d.comma = p;
        const char* fraction = ++p;
        while (p != end && IsDigit(*p)) m = m * 10 + static_cast<std::uint64_t>(*p++ - '0');
        d.power = -static_cast<int>(std::min<std::ptrdiff_t>(p - fraction, 100000));
        count += p - fraction;
    }
    if (count == 0) return d;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        const char* exponent = p;
        int value = 0;
        while (p != end && IsDigit(*p)) {
            if (value < 100000) value = value * 10 + (*p - '0');
            ++p;
        }
        if (p == exponent) return d;
        d.power += negative ? -value : value;
    }
    d.end = p;
    d.exact = count <= 19;
    d.digits = m;
    return d;
}

// Digits and a power of ten that are both exact doubles give the nearest
// double in one multiplication or division, as every correct reader does.
inline std::optional<double> ExactValue(const ScannedDecimal& d) {
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!d.exact || d.digits > (std::uint64_t{1} << 53) || d.power < -22 || d.power > 22) return std::nullopt;
    const double m = static_cast<double>(d.digits);
    const double v = d.power < 0 ? m / kPowers[-d.power] : m * kPowers[d.power];
    return d.negative ? -v : v;
}

}  // namespace

bool TraceParser::PlainCells(std::string_view line, double (&values)[2]) const {
    const char separator = layout_.separator;
    const bool decimalComma = separator != ',';
    const char* p = line.data();
    const char* const end = p + line.size();
    const std::size_t last = std::max(layout_.timeIndex, layout_.valueIndex);
    for (std::size_t field = 0;; ++field) {
        const int w = field == layout_.timeIndex ? 0 : field == layout_.valueIndex ? 1 : -1;
        if (w >= 0) {
            const ScannedDecimal d = ScanDecimal(p, end, decimalComma);
            if (!d.end || (d.end != end && *d.end != separator) || d.end - p > 64) return false;
            if (const std::optional<double> exact = ExactValue(d)) {
                values[w] = *exact;
            } else {
                std::string_view text(p, static_cast<std::size_t>(d.end - p));
                std::array<char, 64> buffer;  // filled only where it is read
                if (d.comma) {
                    std::memcpy(buffer.data(), text.data(), text.size());
                    buffer[static_cast<std::size_t>(d.comma - p)] = '.';
                    text = std::string_view(buffer.data(), text.size());
                }
                if (text.front() == '+') text.remove_prefix(1);  // the reader takes no '+'
                const double value = number_text::ReadDouble(text);
                if (!std::isfinite(value)) return false;
                values[w] = value;
            }
            p = d.end;
        } else {
            const void* next = std::memchr(p, separator, static_cast<std::size_t>(end - p));
            const char* cellEnd = next ? static_cast<const char*>(next) : end;
            if (std::memchr(p, '"', static_cast<std::size_t>(cellEnd - p))) return false;
            p = cellEnd;
        }
        if (field == last) {
            // The rest of the line's cells are counted, not read.
            std::size_t cells = field + 1;
            for (const char* q = p; q != end; ++q) {
                if (*q == '"') return false;
                cells += *q == separator;
            }
            return cells == layout_.names.size();
        }
        if (p == end) return false;
        ++p;
    }
}

void TraceParser::Sample(std::string_view line) {
    const std::size_t wanted[2] = {layout_.timeIndex, layout_.valueIndex};
    auto bad = [&](int w, const std::string& why) {
        const std::size_t index = wanted[w];
        throw Error::Coded("trace_invalid",
                           Fill(ZUN_TR("Trace", "Line %1, column '%2': %3"),
                                {std::to_string(line_), PrintableExcerpt(layout_.names[index], 40), why}),
                           w == 0          ? "time-column"
                           : layout_.power ? "power-column"
                                           : "current-column");
    };
    double values[2];
    if (!PlainCells(line, values)) {
        // The two cells this trace needs, found in one pass (quotes respected).
        const bool decimalComma = layout_.separator != ',';
        std::string_view cells[2];
        std::size_t field = 0, start = 0;
        bool quoted = false;
        for (std::size_t k = 0; k <= line.size(); ++k) {
            if (k < line.size() && line[k] == '"') quoted = !quoted;
            if (k == line.size() || (line[k] == layout_.separator && !quoted)) {
                for (int w = 0; w < 2; ++w) {
                    if (wanted[w] == field) cells[w] = line.substr(start, k - start);
                }
                ++field;
                start = k + 1;
            }
        }
        if (field != layout_.names.size()) CellCountRefused(line, field);
        for (int w = 0; w < 2; ++w) {
            const std::optional<double> v = NumberOf(cells[w], decimalComma);
            if (!v)
                bad(w, Fill(ZUN_TR("Trace", "'%1' is not a number"), {PrintableExcerpt(std::string(cells[w]), 40)}));
            values[w] = *v;
        }
    }
    const double time = values[0] * Scale(layout_.timeUnit);
    if (!samples_.empty() && !(time > lastTime_)) {
        bad(0, Fill(ZUN_TR("Trace", "the time %1 does not rise above the one before (%2)"),
                    {SecondsText(time), SecondsText(lastTime_)}));
    }
    if (samples_.size() == kMaxTraceSamples) {
        throw Error::Coded("trace_too_large", Fill(ZUN_TR("Trace",
                                                          "The trace holds more than %1 samples, more than ZUN_ST "
                                                          "reads: cut it or sample it more coarsely"),
                                                   {std::to_string(kMaxTraceSamples)}));
    }
    double value = values[1];
    if (layout_.power) value = value * (layout_.kilowatts ? 1000.0 : 1.0) / *options_.busVoltage;
    // A current the sizing cannot hold (a power over a bus voltage near 0)
    // is refused where it is read.
    if (!(std::fabs(value) < numerics_detail::kSingleOverflow)) {
        if (layout_.power) {
            throw Error::Coded(
                "trace_invalid",
                Fill(ZUN_TR("Trace",
                            "Line %1: the power %2 W over the bus voltage %3 V is a current "
                            "beyond what ZUN_ST holds (3.4e38 A): check the bus voltage"),
                     {std::to_string(line_), ReadableNumber(values[1] * (layout_.kilowatts ? 1000.0 : 1.0)),
                      ReadableNumber(*options_.busVoltage)}),
                "bus-voltage");
        }
        bad(1,
            Fill(ZUN_TR("Trace", "the current %1 A is beyond what ZUN_ST holds (3.4e38 A)"), {ReadableNumber(value)}));
    }
    const double braking = options_.brakingNegative ? (value < 0 ? -value : 0.0) : (value > 0 ? value : 0.0);
    // Runs of samples whose lines step evenly (a comment or a blank after
    // each sample steps by two) are one mark: skipped lines cost nothing kept.
    bool newRun = lineMarks_.empty();
    if (!newRun) {
        LineMark& run = lineMarks_.back();
        if (samples_.size() - run.sample == 1) {
            run.stride = line_ - run.line;
        } else {
            newRun = line_ != lastLine_ + run.stride;
        }
    }
    if (newRun) lineMarks_.push_back({samples_.size(), line_, 1});
    samples_.push_back({time, braking});
    lastTime_ = time;
    lastLine_ = line_;
}

void TraceParser::CellCountRefused(std::string_view line, std::size_t cells) const {
    const std::size_t wanted = layout_.names.size();
    const std::string at = std::to_string(line_), has = std::to_string(cells), should = std::to_string(wanted);
    // More cells than columns in a comma-separated file of numbers: decimal
    // commas, most likely.
    const bool numbers = std::all_of(line.begin(), line.end(), [](char c) {
        return IsDigit(c) || c == ',' || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E' || IsBlank(c);
    });
    if (layout_.separator == ',' && cells > wanted && numbers) {
        throw Error::Coded("trace_cells",
                           // clang-format off
                           Fill(layout_.header ? ZUN_TR("Trace", "Line %1 has %2 cells where the header has %3: its ',' "
                                                                 "look like decimal commas, which a file separated by "
                                                                 "commas cannot hold; separate its columns with ';' or "
                                                                 "tabs")
                                               : ZUN_TR("Trace", "Line %1 has %2 cells where the first line has %3: its "
                                                                 "',' look like decimal commas, which a file separated "
                                                                 "by commas cannot hold; separate its columns with ';' "
                                                                 "or tabs"),
                                // clang-format on
                                {at, has, should}));
    }
    const char* text = layout_.header
                           ? (cells == 1 ? ZUN_TR("Trace", "Line %1 has 1 cell where the header has %3")
                                         : ZUN_TR("Trace", "Line %1 has %2 cells where the header has %3"))
                           : (cells == 1 ? ZUN_TR("Trace", "Line %1 has 1 cell where the first line has %3")
                                         : ZUN_TR("Trace", "Line %1 has %2 cells where the first line has %3"));
    throw Error::Coded("trace_cells", Fill(text, {at, has, should}));
}

std::size_t TraceParser::LineOfSample(std::size_t index) const {
    auto at = std::upper_bound(lineMarks_.begin(), lineMarks_.end(), index,
                               [](std::size_t i, const LineMark& m) { return i < m.sample; });
    if (at == lineMarks_.begin()) return 0;
    --at;
    return at->line + (index - at->sample) * at->stride;
}

namespace {

// The median of the steps between samples, found exactly in a few passes
// without a copy: the steps are positive doubles, which order as their
// bits do; each pass narrows the bits by 16 (one pass for a trace of at
// most 32 different steps).
double MedianStep(const TraceSamples& s) {
    const std::size_t n = s.size() - 1;
    const std::size_t k = (n - 1) / 2;  // the lower median, from 0
    // Each step's bits, in order (the samples walked, not indexed).
    auto forEachStep = [&s](auto&& use) {
        auto previous = s.begin();
        for (auto at = std::next(previous); at != s.end(); ++at, ++previous) {
            const double step = at->time - previous->time;
            std::uint64_t b;
            std::memcpy(&b, &step, sizeof b);
            use(b);
        }
    };
    // A logger's steps are mostly a few values: while they are at most 32,
    // the first pass counts each as well (a table of 64 places, by a hash
    // of the bits), and the median is read from them.
    struct Slot {
        std::uint64_t bits = 0;
        std::size_t count = 0;
    };
    std::array<Slot, 64> table{};
    std::size_t distinct = 0;
    bool few = true;
    auto countValue = [&](std::uint64_t b) {
        std::size_t at = static_cast<std::size_t>((b * 0x9E3779B97F4A7C15ull) >> 58);
        while (table[at].count != 0 && table[at].bits != b) at = (at + 1) & 63;
        if (table[at].count == 0) {
            if (distinct == 32) {
                few = false;
                return;
            }
            ++distinct;
            table[at].bits = b;
        }
        ++table[at].count;
    };
    std::uint64_t prefix = 0;
    std::size_t below = 0;  // steps known to lie below the prefix's range
    std::vector<std::size_t> counts(1 << 16);
    for (int shift = 48; shift >= 0; shift -= 16) {
        std::fill(counts.begin(), counts.end(), 0);
        if (shift == 48) {
            forEachStep([&](std::uint64_t b) {
                ++counts[b >> 48];
                if (few) countValue(b);
            });
            if (few) {
                std::array<Slot, 32> values;
                std::size_t used = 0;
                for (const Slot& slot : table) {
                    if (slot.count != 0) values[used++] = slot;
                }
                std::sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(used),
                          [](const Slot& a, const Slot& b) { return a.bits < b.bits; });
                std::size_t seen = 0;
                for (std::size_t v = 0; v < used; ++v) {
                    seen += values[v].count;
                    if (seen > k) {
                        double median;
                        std::memcpy(&median, &values[v].bits, sizeof median);
                        return median;
                    }
                }
            }
        } else {
            const std::uint64_t high = prefix >> (shift + 16);
            forEachStep([&](std::uint64_t b) {
                if ((b >> (shift + 16)) == high) ++counts[(b >> shift) & 0xFFFF];
            });
        }
        std::size_t seen = below;
        std::size_t digit = 0;
        for (; digit < counts.size(); ++digit) {
            if (seen + counts[digit] > k) break;
            seen += counts[digit];
        }
        below = seen;
        prefix |= static_cast<std::uint64_t>(digit) << shift;
    }
    double median;
    std::memcpy(&median, &prefix, sizeof median);
    return median;
}

}  // namespace

TraceSummary CondenseTrace(const TraceSamples& s, std::optional<double> period,
                           const std::function<std::size_t(std::size_t)>& lineOfSample) {
    TraceSummary r;
    const std::size_t n = s.size();
    if (n < 2) {
        throw Error::Coded("trace_invalid", Fill(ZUN_TR("Trace", "The trace holds %1 samples: it needs at least two"),
                                                 {std::to_string(n)}));
    }
    r.samples = n;
    r.duration = s.back().time - s.front().time;
    double T = period.value_or(r.duration);
    // A period typed as the duration reads, whichever way its last digit
    // rounds, is the duration.
    if (T > r.duration && T <= r.duration * (1 + 1e-12)) T = r.duration;
    if (!(T > 0) || !(T <= r.duration)) {
        throw Error::Coded("trace_period_invalid",
                           Fill(ZUN_TR("Trace", "The period %1 must lie above 0 and within the trace's %2"),
                                {SecondsText(T), SecondsText(r.duration)}),
                           "period");
    }
    // A period beyond any duty (1e-300 s would be 0 to the sizing).
    if (T < kShortestTracePeriod) {
        throw Error::Coded("trace_period_invalid",
                           Fill(ZUN_TR("Trace",
                                       "The period %1 s is shorter than 1 µs, the shortest ZUN_ST sizes: give a "
                                       "longer period"),
                                {ReadableNumber(T)}),
                           "period");
    }
    r.period = T;
    r.medianStep = MedianStep(s);
    const double gapStep = 10 * r.medianStep;

    // The worst window: each window that starts at a sample time, then
    // each that ends at one, the charge of the whole steps inside it kept
    // as a running sum with its rounding error (Neumaier), plus the part
    // of the step it cuts. The samples are walked by iterators, each step's
    // charge b·Δt taken as the walk reaches it.
    struct Sum {
        double sum = 0, error = 0;
        void Add(double v) {
            const double t = sum + v;
            error += std::fabs(sum) >= std::fabs(v) ? (sum - t) + v : (v - t) + sum;
            sum = t;
        }
        double Value() const { return sum + error; }
    };
    auto charge = [](auto at) { return at->braking * (std::next(at)->time - at->time); };
    const double first = s.front().time, last = s.back().time;
    const auto begin = s.begin(), final = std::prev(s.end());
    double best = -1;
    // Starts at sample i: whole steps i … k−1, then part of step k up to i's time + T.
    {
        Sum whole;
        auto k = begin;
        for (auto i = begin; i != final; ++i) {
            double end = i->time + T;
            // The whole trace's window, T = D, may land a hair beyond the
            // end by rounding; it is still the window from the first sample.
            if (end > last) {
                if (i != begin) break;
                end = last;
            }
            while (k != final && std::next(k)->time <= end) {
                whole.Add(charge(k));
                ++k;
            }
            const double c = whole.Value() + (k != final ? k->braking * (end - k->time) : 0.0);
            if (c > best) {
                best = c;
                r.windowStart = i->time;
                r.windowEnd = end;
            }
            // The next window starts at the next sample: step i leaves the
            // sum (taken in first when the window ended within it).
            if (k == i) {
                whole.Add(charge(k));
                ++k;
            }
            whole.Add(-charge(i));
        }
    }
    // Ends at sample j: part of step k from j's time − T, then whole steps
    // k+1 … j−1. The same walk finds the peak and the gaps, in order.
    // The peak holds for a time: the last sample, which closes the trace,
    // holds for none.
    double peak = begin->braking;
    Sum trace;  // the whole trace's charge, for its energy
    {
        Sum whole;
        auto k = begin;
        std::size_t index = 0;  // of j − 1
        for (auto j = std::next(begin), previous = begin; j != s.end(); ++j, ++previous, ++index) {
            if (j != final) peak = std::max(peak, j->braking);
            const double step = j->time - previous->time;
            if (step > gapStep) {
                ++r.gapCount;
                if (r.gaps.size() < kMaxListedGaps) {
                    const std::size_t line = lineOfSample ? lineOfSample(index) : 0;
                    r.gaps.push_back({line, previous->time, step});
                    r.warnings.push_back(Say(kSaidTraceGap, {std::to_string(line), SecondsText(step),
                                                             SecondsText(previous->time), SecondsText(r.medianStep)}));
                }
            }
            whole.Add(previous->braking * step);
            trace.Add(previous->braking * step);
            double start = j->time - T;
            if (start < first) {
                if (j != final) continue;
                start = first;  // the window to the last sample, a hair before the first by rounding
            }
            // Below j: at times so large that T is below their precision,
            // j's time − T is j's time itself.
            while (std::next(k) != j && std::next(k)->time <= start) {
                whole.Add(-charge(k));
                ++k;
            }
            // Whole steps are now k … j−1; the window starts inside step k.
            const double c = whole.Value() - k->braking * (start - k->time);
            if (c > best) {
                best = c;
                r.windowStart = start;
                r.windowEnd = j->time;
            }
        }
    }
    if (r.gapCount > r.gaps.size()) {
        r.warnings.push_back(Say(kSaidTraceMoreGaps, {std::to_string(r.gapCount - r.gaps.size())}));
    }
    if (!(peak > 0)) throw Error(Say(kSaidNoBraking));
    r.peakCurrent = Store(peak);
    r.wholeAmpereSeconds = Checked(std::max(trace.Value(), 0.0));
    r.averageCurrent = Checked(Div(r.wholeAmpereSeconds, r.duration));
    r.ampereSeconds = Checked(std::max(best, 0.0));
    const double exact = Div(r.ampereSeconds, r.peakCurrent);
    r.workingTime = std::min(RoundTo(exact, 1), T);
    // A pulse shorter than 0.05 s keeps its own figure to the millisecond
    // (at least 1 ms), so that the duty sizes it at 0.1 s by the short-pulse
    // rule and says so, rather than at nothing.
    if (r.workingTime == 0 && r.ampereSeconds > 0) {
        r.shortPulse = true;
        r.workingTime = std::min(std::max(RoundTo(exact, 3), 0.001), T);
    }
    r.timeText = FormatNumber(r.workingTime);
    r.periodText = FormatNumber(T);
    // The single's shortest text, which reads back as the same single.
    r.currentText = FormatSingle(r.peakCurrent);
    return r;
}

MeasuredTrace FinishTrace(TraceParser& parser, const TraceOptions& options) {
    parser.Finish();
    MeasuredTrace t;
    t.layout = parser.layout();
    t.samples = std::move(parser.samples());
    t.summary = CondenseTrace(t.samples, options.period, [&](std::size_t i) { return parser.LineOfSample(i); });
    return t;
}

std::optional<std::string> TraceSizeRefusal(const std::string& name, std::uintmax_t bytes) {
    if (bytes <= kMaxTraceFileBytes) return std::nullopt;
    return Fill(ZUN_TR("Trace", "The trace \"%1\" is %2 bytes, more than the %3 bytes (1 GiB) ZUN_ST reads: cut it"),
                {PrintableText(name), std::to_string(bytes), std::to_string(kMaxTraceFileBytes)});
}

MeasuredTrace ReadTraceText(std::string_view text, const TraceOptions& options) {
    TraceParser parser(options);
    parser.Feed(text);
    return FinishTrace(parser, options);
}

std::vector<ChartPoint> TraceEnvelope(const TraceSamples& s, std::size_t columns) {
    std::vector<ChartPoint> points;
    if (s.size() < 2 || columns == 0) return points;
    const double first = s.front().time, width = (s.back().time - first) / static_cast<double>(columns);
    std::size_t column = 0;
    double low = s.front().braking, high = low, at = first;
    auto flush = [&] {
        points.push_back({at, low});
        if (high != low) points.push_back({at, high});
    };
    for (const TraceSample& x : s) {
        const auto c = width > 0 ? std::min(columns - 1, static_cast<std::size_t>((x.time - first) / width)) : 0;
        if (c != column) {
            flush();
            column = c;
            low = high = x.braking;
            at = x.time;
        } else {
            low = std::min(low, x.braking);
            high = std::max(high, x.braking);
        }
    }
    flush();
    points.push_back({s.back().time, s.back().braking});
    return points;
}

MeasuredTrace ReadTraceFile(const std::filesystem::path& file, const TraceOptions& options,
                            const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress,
                            const TraceBytes& bytes) {
    InputFile in = OpenInputFile(file, "The trace");
    struct stat st {};
    std::uintmax_t size = 0;
    if (::fstat(::fileno(in.get()), &st) == 0 && S_ISREG(st.st_mode)) {
        size = static_cast<std::uintmax_t>(st.st_size);
        if (const auto refusal = TraceSizeRefusal(file.string(), size)) throw Error::Coded("trace_too_large", *refusal);
    }
    TraceParser parser(options);
    std::vector<char> chunk(1 << 20);
    std::uintmax_t read = 0;
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in.get());
        read += got;
        if (read > kMaxTraceFileBytes) {
            throw Error::Coded("trace_changed",
                               Fill(ZUN_TR("Trace",
                                           "The trace \"%1\" runs on past %2 bytes (1 GiB), more "
                                           "than ZUN_ST reads: cut it"),
                                    {PrintableText(file.string()), std::to_string(kMaxTraceFileBytes)}));
        }
        if (bytes) bytes(std::string_view(chunk.data(), got));
        parser.Feed(std::string_view(chunk.data(), got));
        if (progress && !progress(read, size))
            throw Error::Coded("trace_cancelled", ZUN_TR("Trace", "The reading was cancelled"));
        if (got < chunk.size()) {
            if (std::ferror(in.get())) {
                throw Error::Coded("trace_unreadable", Fill(ZUN_TR("Trace", "The trace \"%1\" cannot be read: %2"),
                                                            {PrintableText(file.string()), SystemErrorText(errno)}));
            }
            break;
        }
    }
    return FinishTrace(parser, options);
}

}  // namespace zun
