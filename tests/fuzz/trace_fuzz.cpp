// The trace reader on arbitrary bytes, fed in chunks of any size, with the
// options the first bytes pick; whatever reads condenses to finite figures
// within the trace, or ends in an error with a text.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "common/error.hpp"
#include "duty/measured_trace.hpp"
#include "fuzz_support.hpp"

using namespace zun;

// Byte 0 gives a chunk size from 1 to 61. Byte 1 holds the options: its value modulo 3 skips
// lines, bit 2 makes braking negative, bit 3 sets a period of 0.5 + byte 2 modulo 7, bit 4 selects
// milliseconds, bit 5 selects column "2" with a 560 bus, and bit 6 selects the current column. For
// example, byte 1 = 45 skips 0 lines and sets bits 2, 3 and 5.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::size_t chunk = 1 + data[0] % 61;
    TraceOptions options;
    options.skipLines = data[1] % 3;
    options.brakingNegative = (data[1] & 4) != 0;
    if (data[1] & 8) options.period = 0.5 + data[2] % 7;
    if (data[1] & 16) options.timeUnit = TimeUnit::Milliseconds;
    if (data[1] & 32) {
        options.powerColumn = "2";
        options.busVoltage = 560;
    }
    if (data[1] & 64) options.currentColumn = "current";
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);
    TraceParser parser(options);
    try {
        // Fed in slices so that a line split across a chunk boundary must read the same as a whole
        // line; substr shortens the last slice.
        for (std::size_t at = 0; at < text.size(); at += chunk) parser.Feed(text.substr(at, chunk));
        parser.Finish();
        const auto& s = parser.samples();
        for (std::size_t k = 0; k < s.size(); ++k) {
            fuzz::Check(std::isfinite(s[k].time) && std::isfinite(s[k].braking), "a sample that is not finite");
            fuzz::Check(s[k].braking >= 0, "a negative braking current");
            // Times must rise strictly; a repeated time fails.
            fuzz::Check(k == 0 || s[k].time > s[k - 1].time, "times that do not rise");
            fuzz::Check(parser.LineOfSample(k) >= 1, "a sample without its line");
        }
        // The callback maps each sample index back to its source line, for CondenseTrace to use.
        const TraceSummary r = CondenseTrace(s, options.period, [&](std::size_t i) { return parser.LineOfSample(i); });
        // The tolerance grows with the magnitude of the end times, plus 1, so rounding at large
        // times is not reported.
        const double slack = 1e-9 * (std::fabs(s.front().time) + std::fabs(s.back().time) + 1);
        fuzz::Check(r.windowStart >= s.front().time - slack && r.windowEnd <= s.back().time + slack,
                    "a window outside the trace");
        // The working time must stay within 0 to the condensed period.
        fuzz::Check(r.workingTime >= 0 && r.workingTime <= r.period, "a working time outside 0 … T");
        fuzz::Check(r.gaps.size() <= kMaxListedGaps, "too many gaps listed");
        fuzz::CheckFinite(r.peakCurrent, "the peak current");
    } catch (const Error& e) {
        fuzz::Check(!e.text().empty(), "an empty error text");
    }
    return 0;
}
