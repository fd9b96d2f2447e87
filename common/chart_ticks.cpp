/*
 * Picks round axis tick steps and the decimals their labels need.
 */
#include "common/chart_ticks.hpp"

#include <algorithm>
#include <cmath>

namespace zun {

double NiceTickStep(double span, int parts) {
    if (!(span > 0) || !std::isfinite(span) || parts < 1) return 1;
    const double raw = span / parts;
    // The power of ten at or below the raw step: a span of 7 in 5 parts gives raw 1.4, magnitude 1
    // and step 2.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= f * magnitude * (1 + 1e-9)) return f * magnitude;
    }
    // A raw step above five times its magnitude, such as 7, rounds up to the next power, 10.
    return 10 * magnitude;
}

int TickDecimals(double step) {
    if (!(step > 0) || !std::isfinite(step)) return 0;
    int decimals = 0;
    // The fewest decimals that write the step exactly (to a millionth).
    while (decimals < 10 && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) >
                                1e-6 * step * std::pow(10.0, decimals)) {
        ++decimals;
    }
    return decimals;
}

}  // namespace zun
