#pragma once
// A measured trace: a drive's or a logger's braking current over time, read
// from a text file and condensed into the simple duty's working time, period
// and current, as the working-condition steps are condensed.
//
// Reading: lines starting with '#' and blank lines are skipped, and the
// first `skipLines` lines before the header. The separator is ',', ';' or a
// tab, whichever the first line read holds most of outside quotes; with ';'
// or a tab a ',' inside a number is its decimal comma. That line is a header
// when any of its fields is not a number. Each sample's braking current b is
// its value with the braking sign, 0 with the other; b holds from its time
// to the next sample's, and the last sample closes the trace.
//
// Condensing: the period T (the whole duration D unless given; 0 < T ≤ D);
// the worst window, the window of length T with the most charge S = ∫ b dt
// (it starts or ends at a sample time); the peak P, the largest b, stored in
// single precision; the working time t = S ÷ P to one decimal place, at most
// T. A step longer than 10 × the median step is a gap: said, and held.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_point.hpp"
#include "common/said.hpp"

namespace zun {

inline constexpr std::uintmax_t kMaxTraceFileBytes = std::uintmax_t{1} << 30;  // 1 GiB
inline constexpr std::size_t kMaxTraceSamples = 20'000'000;
inline constexpr std::size_t kMaxListedGaps = 10;
inline constexpr double kShortestTracePeriod = 1e-6;                     // s
inline constexpr std::size_t kMaxTraceLineBytes = std::size_t{1} << 20;  // a line, without its end
inline constexpr const char* kNoBrakingText = kSaidNoBraking.source;

enum class TimeUnit { Seconds, Milliseconds, Microseconds };

struct TraceOptions {
    std::size_t skipLines = 0;
    std::string timeColumn = "1";            // a header's name, or a column's number from 1
    std::optional<TimeUnit> timeUnit;        // else from the time column's header, else seconds
    std::string currentColumn = "2";         // amperes
    std::optional<std::string> powerColumn;  // watts (kW when its header says so), instead of the current
    std::optional<double> busVoltage;        // V, dividing the power
    bool brakingNegative = false;            // which sign is braking
    std::optional<double> period;            // s; the whole trace without it
};

struct TraceSample {
    double time;     // s
    double braking;  // A, never negative
};

// The samples in blocks of 64 KiB: 16 bytes a sample and a pointer a
// block, never copied as they grow.
class TraceSamples {
public:
    static constexpr std::size_t kBlockShift = 12;
    static constexpr std::size_t kBlock = std::size_t{1} << kBlockShift;  // samples a block

    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = TraceSample;
        using difference_type = std::ptrdiff_t;
        using pointer = const TraceSample*;
        using reference = const TraceSample&;
        const_iterator() = default;
        const_iterator(const TraceSamples* owner, std::size_t index) : owner_(owner), index_(index) { Point(); }
        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        const_iterator& operator++() {
            ++index_;
            if ((index_ & (kBlock - 1)) == 0) {
                Point();
            } else {
                ++at_;
            }
            return *this;
        }
        const_iterator& operator--() {
            if ((index_ & (kBlock - 1)) == 0) {
                --index_;
                Point();
            } else {
                --index_;
                --at_;
            }
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --*this;
            return was;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        void Point() {
            const std::size_t block = index_ >> kBlockShift;
            at_ = owner_ && block < owner_->blocks_.size() ? &owner_->blocks_[block][index_ & (kBlock - 1)] : nullptr;
        }
        const TraceSamples* owner_ = nullptr;
        std::size_t index_ = 0;
        const TraceSample* at_ = nullptr;
    };

    void push_back(const TraceSample& sample) {
        if ((size_ & (kBlock - 1)) == 0) blocks_.emplace_back(new TraceSample[kBlock]);
        blocks_.back()[size_ & (kBlock - 1)] = sample;
        ++size_;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const TraceSample& operator[](std::size_t i) const { return blocks_[i >> kBlockShift][i & (kBlock - 1)]; }
    TraceSample& operator[](std::size_t i) { return blocks_[i >> kBlockShift][i & (kBlock - 1)]; }
    const TraceSample& front() const { return (*this)[0]; }
    const TraceSample& back() const { return (*this)[size_ - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

private:
    std::vector<std::unique_ptr<TraceSample[]>> blocks_;
    std::size_t size_ = 0;
};

struct TraceGap {
    std::size_t line;  // the line of the sample that starts it
    double start;      // s
    double length;     // s
};

// What reading found: the separator, the header, the columns used.
struct TraceLayout {
    char separator = ',';
    bool header = false;
    std::vector<std::string> names;  // the header's fields, or "1", "2", … without one
    std::size_t timeIndex = 0;       // from 0
    std::size_t valueIndex = 1;
    bool power = false;
    TimeUnit timeUnit = TimeUnit::Seconds;
    bool kilowatts = false;
};

struct TraceSummary {
    std::size_t samples = 0;
    double duration = 0;            // s, first sample to last
    double period = 0;              // s
    double windowStart = 0;         // s
    double windowEnd = 0;           // s
    double ampereSeconds = 0;       // S
    double wholeAmpereSeconds = 0;  // the whole trace's charge, A·s
    double averageCurrent = 0;      // its average braking current over the duration, A
    float peakCurrent = 0;          // P, A
    double workingTime = 0;         // t, s
    double medianStep = 0;          // s
    bool shortPulse = false;        // t below 0.05 s, kept to the millisecond
    std::vector<TraceGap> gaps;     // the first kMaxListedGaps
    std::size_t gapCount = 0;
    // The texts handed to the simple duty, as the working-condition window
    // hands its figures over.
    std::string currentText, timeText, periodText;
    std::vector<Said> warnings;  // the gaps, said
};

struct MeasuredTrace {
    TraceLayout layout;
    TraceSamples samples;
    TraceSummary summary;
};

// Reads samples from text given piece by piece; raises an Error naming the
// line and column of a cell that cannot be used.
class TraceParser {
public:
    explicit TraceParser(const TraceOptions& options);
    void Feed(std::string_view text);
    // The last line, if it has no line end; raises an Error for fewer than
    // two samples.
    void Finish();
    const TraceLayout& layout() const { return layout_; }
    TraceSamples& samples() { return samples_; }
    // The file line a sample was read from (from 1).
    std::size_t LineOfSample(std::size_t index) const;

private:
    void Line(std::string_view line);
    void FirstLine(std::string_view line);
    void Sample(std::string_view line);
    // The two cells' numbers of a plain line (no quotes, no blanks around
    // them) in one pass; false sends the line to the general reading.
    bool PlainCells(std::string_view line, double (&values)[2]) const;
    // Raises the error of a line with `cells` cells where the header (or the
    // first line) has another number.
    [[noreturn]] void CellCountRefused(std::string_view line, std::size_t cells) const;

    TraceOptions options_;
    TraceLayout layout_;
    TraceSamples samples_;
    // Where a run of samples starts, its line, and how many lines each
    // sample of it takes: a new run only where the lines stop stepping
    // evenly, so memory stays a constant beside the samples for a file
    // that skips lines regularly.
    struct LineMark {
        std::size_t sample, line, stride;
    };
    std::vector<LineMark> lineMarks_;
    std::string pending_;
    std::size_t line_ = 0;  // lines read, from 1
    bool started_ = false;
    double lastTime_ = 0;
    std::size_t lastLine_ = 0;  // the line of the last sample
};

// Condenses samples (at least two, times rising) into the duty; raises an
// Error for a period out of range or a trace without braking current.
TraceSummary CondenseTrace(const TraceSamples& samples, std::optional<double> period,
                           const std::function<std::size_t(std::size_t)>& lineOfSample);

// Reads and condenses a trace file. A file over kMaxTraceFileBytes, or with
// more than kMaxTraceSamples samples, is refused with its size and the bound.
// `progress(bytesRead, bytesInAll)` is told now and then; returning false
// stops the reading with an Error "The reading was cancelled".
// `bytes` is handed every piece of the file as it is read, so that what was
// read is hashed once, a pipe's bytes too.
using TraceBytes = std::function<void(std::string_view)>;
MeasuredTrace ReadTraceFile(const std::filesystem::path& file, const TraceOptions& options,
                            const std::function<bool(std::uintmax_t, std::uintmax_t)>& progress = nullptr,
                            const TraceBytes& bytes = nullptr);

// The same from text in memory (a test's).
MeasuredTrace ReadTraceText(std::string_view text, const TraceOptions& options);

// The samples a parser was fed, condensed (the page feeds its file piece by
// piece); raises an Error as ReadTraceFile does.
MeasuredTrace FinishTrace(TraceParser& parser, const TraceOptions& options);

// The refusal of a trace file of `bytes` bytes named `name`, when it is
// beyond kMaxTraceFileBytes.
std::optional<std::string> TraceSizeRefusal(const std::string& name, std::uintmax_t bytes);

// The trace drawn at `columns` columns: for each column of time, its
// braking currents' least and largest value (so that millions of samples
// draw as their envelope), as points in time order: the least, then the
// largest, at each column's first sample time.
std::vector<ChartPoint> TraceEnvelope(const TraceSamples& samples, std::size_t columns);

}  // namespace zun
