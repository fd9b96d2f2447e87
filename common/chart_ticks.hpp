#pragma once
// Axis ticks at round values, shared by the windows' charts and the report.

namespace zun {

// A round step (1, 2, 2.5 or 5 times a power of ten) that divides `span`
// into about `parts` intervals; 1 for a span that is not positive or finite.
double NiceTickStep(double span, int parts = 5);

// The decimals that tick labels of that step need (0 for 500, 1 for 2.5).
int TickDecimals(double step);

}  // namespace zun
