/*
 * Builds vector Picture values from sizing results: a sweep chart of selection current against one
 * entry, a coverage grid of models over two entries, a braking-current trace, a machine's DC-bus
 * cycle, a small sketch of each machine kind and a shared-bus chart. Each public function fixes a
 * picture size, maps entry values to picture points through a Frame, draws ticks and labels with
 * DrawAxes and legends with DrawLegend, and pushes shapes in drawing order, so earlier shapes lie
 * under later ones. Model colours come from a model's position in UnitCatalogue for the voltage
 * class, while results without a model are coloured by their status. No state is shared between
 * calls; each function only reads its arguments.
 */
#include "cases/what_if_pictures.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/chart_ticks.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/parse.hpp"
#include "common/text.hpp"
#include "common/texts.hpp"
#include "rating/unit_catalogue.hpp"

namespace zun {
namespace {

// Light to dark, so that a larger model reads as more.
constexpr const char* kModelColours[] = {"#fde725", "#addc30", "#5ec962", "#28ae80", "#21918c",
                                         "#2c728e", "#3b528b", "#472d7b", "#440154"};
// Colours for results without a model, picked by StatusColour: status "over current", status "no
// feedback", any other status, and a failed sizing, which wins over its status.
constexpr const char* kOverCurrentColour = "#d94f45";
constexpr const char* kNoFeedbackColour = "#e9e9e9";
constexpr const char* kNoVoltageColour = "#c9c9c9";
constexpr const char* kErrorColour = "#8c8c8c";
// kInk strokes ticks, frames and markers; kGrid is used only for the optional grid lines in
// DrawAxes.
constexpr const char* kInk = "#222222";
constexpr const char* kGrid = "#d0d0d0";

// Turns an entry's text into a number; an Error from ParseDecimal becomes nullopt, so an
// unparsable value drops out of a picture instead of ending it. Exceptions of other types still
// propagate.
std::optional<double> ValueOf(const std::string& text) {
    try {
        return ParseDecimal(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// A plot area with its axes' ranges; x and y in the entries' units.
struct Frame {
    // left, top, width and height are the plot area in picture units; x0 to x1 and y0 to y1 are
    // the value ranges mapped onto it.
    double left, top, width, height;
    double x0, x1, y0, y1;
    // Linear map: with left 80, width 480, x0 0 and x1 10, the value 5 lands at 80 + 0.5 × 480 =
    // 320. Needs x1 different from x0.
    double X(double v) const { return left + (v - x0) / (x1 - x0) * width; }
    // Flipped because picture y grows downward: y0 lands on the bottom edge and y1 on top. With
    // top 40, height 330 and y from 0 to 100, the value 25 lands at 40 + 330 − 82.5 = 287.5.
    double Y(double v) const { return top + height - (v - y0) / (y1 - y0) * height; }
};

// Shape builders with the fields every caller sets; callers set the rest (fill, dashed, pairs,
// stroke, vertical) on the returned value.
PictureText Text(double x, double y, std::string text, double size = 11,
                 PictureText::Anchor anchor = PictureText::Anchor::Start) {
    PictureText t;
    t.x = x;
    t.y = y;
    t.text = std::move(text);
    t.size = size;
    t.anchor = anchor;
    return t;
}

PictureLine Line(std::vector<std::pair<double, double>> points, const std::string& stroke, double width) {
    PictureLine l;
    l.points = std::move(points);
    l.stroke = stroke;
    l.width = width;
    return l;
}

PictureRect Rect(double x, double y, double w, double h, const std::string& fill) {
    PictureRect r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    r.fill = fill;
    return r;
}

// Ticks, labels, the frame and both axes' names.
void DrawAxes(Picture& p, const Frame& f, const std::string& xLabel, const std::string& yLabel, bool grid) {
    // Axis 0 is x, asking NiceTickStep for about six ticks; axis 1 is y, asking for about five.
    for (int axis = 0; axis < 2; ++axis) {
        const double lo = axis == 0 ? f.x0 : f.y0, hi = axis == 0 ? f.x1 : f.y1;
        const double step = NiceTickStep(hi - lo, axis == 0 ? 6 : 5);
        const int decimals = TickDecimals(step);
        // Ticks at every multiple of step inside [lo, hi]; the 1e-9 slack keeps an end value that
        // floating division puts just past a multiple. With lo 0.3, hi 2.1 and step 0.5, k runs 1
        // to 4: ticks 0.5, 1, 1.5, 2.
        for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; k += 1) {
            const double v = k * step;
            // A tick at negative zero compares equal to 0, so it is labelled with plain 0.0 and
            // never reads as "-0".
            const std::string label = FixedText(v == 0 ? 0.0 : v, decimals);
            if (axis == 0) {
                const double x = f.X(v);
                // For x: a grid line across the plot when asked, a 4-unit tick under the bottom
                // edge and the label 16 below it, centred.
                if (grid) p.shapes.push_back(Line({{x, f.top}, {x, f.top + f.height}}, kGrid, 0.5));
                p.shapes.push_back(Line({{x, f.top + f.height}, {x, f.top + f.height + 4}}, kInk, 1));
                p.shapes.push_back(Text(x, f.top + f.height + 16, label, 10, PictureText::Anchor::Middle));
            } else {
                const double y = f.Y(v);
                // For y: the tick to the left of the frame and the label right-aligned 7 units
                // left of it, lowered 3.5 so its middle meets the tick.
                if (grid) p.shapes.push_back(Line({{f.left, y}, {f.left + f.width, y}}, kGrid, 0.5));
                p.shapes.push_back(Line({{f.left - 4, y}, {f.left, y}}, kInk, 1));
                p.shapes.push_back(Text(f.left - 7, y + 3.5, label, 10, PictureText::Anchor::End));
            }
        }
    }
    // An empty fill leaves only the outline; pushed after the grid lines so the frame's edges lie
    // over them.
    PictureRect frame = Rect(f.left, f.top, f.width, f.height, "");
    frame.stroke = kInk;
    frame.strokeWidth = 1;
    p.shapes.push_back(frame);
    p.shapes.push_back(Text(f.left + f.width / 2, f.top + f.height + 38, xLabel, 12, PictureText::Anchor::Middle));
    // The y axis's name, turned upright, 46 units left of the frame to clear the tick labels.
    PictureText y = Text(f.left - 46, f.top + f.height / 2, yLabel, 12, PictureText::Anchor::Middle);
    y.vertical = true;
    p.shapes.push_back(y);
}

// An envelope (for each column its least and largest value, as a pair of
// points at one x, or one point) in the frame's points, clamped to
// [0, top]: the line through the largest values and the one through the
// least.
struct EnvelopeLines {
    // One point per column in each list, already in picture coordinates, ordered as the envelope
    // is.
    std::vector<std::pair<double, double>> highs, lows;
};
EnvelopeLines EnvelopeIn(const Frame& f, const std::vector<ChartPoint>& envelope, double top) {
    EnvelopeLines e;
    for (std::size_t k = 0; k < envelope.size(); ++k) {
        const ChartPoint& c = envelope[k];
        // When the next point shares this x, this point is taken as the column's least and the
        // next as its largest; a lone point serves as both. Envelope (0,2), (0,5), (1,3) gives
        // lows (0,2), (1,3) and highs (0,5), (1,3).
        const bool pair = k + 1 < envelope.size() && envelope[k + 1].x == c.x;
        const double x = f.X(c.x);
        e.lows.emplace_back(x, f.Y(std::clamp(c.y, 0.0, top)));
        e.highs.emplace_back(x, f.Y(std::clamp(pair ? envelope[k + 1].y : c.y, 0.0, top)));
        // Skips the second point of the pair just used.
        if (pair) ++k;
    }
    return e;
}

struct LegendItem {
    std::string colour;
    std::string text;
};

// Each item is a 14 × 12 swatch whose bottom sits 2 units below the text's baseline y, its text 20
// units right; items stack downward 20 units apart.
void DrawLegend(Picture& p, double x, double y, const std::vector<LegendItem>& items) {
    for (const LegendItem& item : items) {
        PictureRect swatch = Rect(x, y - 10, 14, 12, item.colour);
        swatch.stroke = "#888888";
        swatch.strokeWidth = 0.5;
        p.shapes.push_back(swatch);
        p.shapes.push_back(Text(x + 20, y, item.text));
        y += 20;
    }
}

// failed is tested first, so a failed sizing always gets the error colour whatever its status; any
// status other than the two named strings gets kNoVoltageColour.
std::string StatusColour(const std::string& status, bool failed) {
    if (failed) return kErrorColour;
    if (status == "over current") return kOverCurrentColour;
    if (status == "no feedback") return kNoFeedbackColour;
    return kNoVoltageColour;
}

// An empty suffix without a voltage class, so titles end at the entry names.
std::string VoltageTitle(std::optional<VoltageClass> voltage) {
    return voltage ? Fill(ZUN_TR("Pictures", ", %1 V class"), {std::to_string(VoltageNumber(*voltage))})
                   : std::string();
}

// The entries' names in titles, for the catalogue; the pictures are given them as options.
[[maybe_unused]] const char* const kEntryNames[] = {
    // clang-format off
    ZUN_TR_NOOP("EntryNames", "current"),          ZUN_TR_NOOP("EntryNames", "temperature"),
    ZUN_TR_NOOP("EntryNames", "time"),             ZUN_TR_NOOP("EntryNames", "period"),
    ZUN_TR_NOOP("EntryNames", "max-load"),         ZUN_TR_NOOP("EntryNames", "car-weight"),
    ZUN_TR_NOOP("EntryNames", "weighting"),        ZUN_TR_NOOP("EntryNames", "speed"),
    ZUN_TR_NOOP("EntryNames", "cable-diameter"),   ZUN_TR_NOOP("EntryNames", "me-efficiency"),
    ZUN_TR_NOOP("EntryNames", "inertia"),          ZUN_TR_NOOP("EntryNames", "reduction-ratio"),
    ZUN_TR_NOOP("EntryNames", "motor-efficiency"), ZUN_TR_NOOP("EntryNames", "vfd-voltage"),
    ZUN_TR_NOOP("EntryNames", "pf-motor"),         ZUN_TR_NOOP("EntryNames", "pf-generator"),
    ZUN_TR_NOOP("EntryNames", "source-voltage"),   ZUN_TR_NOOP("EntryNames", "vfd-efficiency"),
    ZUN_TR_NOOP("EntryNames", "t1"),               ZUN_TR_NOOP("EntryNames", "t2"),
    ZUN_TR_NOOP("EntryNames", "t3"),               ZUN_TR_NOOP("EntryNames", "t4"),
    // clang-format on
};

}  // namespace

// Tests in the same order as StatusColour, so each status colour in a legend gets the matching
// text.
const char* StatusLegend(const std::string& status, bool failed) {
    if (failed) return ZUN_TR("Pictures", "an error");
    if (status == "over current") return ZUN_TR("Pictures", "none large enough");
    if (status == "no feedback") return ZUN_TR("Pictures", "no feedback");
    return ZUN_TR("Pictures", "no voltage class");
}

// Looks the entry's name up among the translations under "EntryNames", the context of kEntryNames
// above.
std::string EntryName(const std::string& entry) { return Translate("EntryNames", entry.c_str()); }

// SimpleEntryField gives the member pointer of the text field for the entry's name; its text goes
// through ValueOf, so an unparsable value yields nullopt.
std::optional<double> EntryValueOf(const SimpleSelectionInputs& inputs, const std::string& entry) {
    return ValueOf(inputs.*SimpleEntryField(entry));
}

std::optional<double> EntryValueOf(const ElevatorTexts& texts, const std::string& entry) {
    return ValueOf(texts.*ElevatorEntryField(entry));
}

// The k-th model of the voltage class's catalogue gets the k-th of the nine colours; a model past
// the ninth, one not in the catalogue, or no voltage class gives kNoVoltageColour.
std::string ModelColour(std::optional<VoltageClass> voltage, const std::string& model) {
    if (voltage) {
        const auto models = UnitCatalogue(*voltage);
        for (std::size_t k = 0; k < models.size() && k < std::size(kModelColours); ++k) {
            if (model == models[k].name) return kModelColours[k];
        }
    }
    return kNoVoltageColour;
}

// A grid of map.cells laid out row by row from the bottom, cell (i, j) at index j × nx + i, each
// coloured by its model or status.
Picture CoveragePicture(const CoverageMap& map, std::optional<std::pair<double, double>> casePoint) {
    Picture p;
    p.width = 760;
    p.height = 540;
    const std::size_t nx = map.xTexts.size(), ny = map.yTexts.size();
    const std::string x = EntryName(map.x.entry), y = EntryName(map.y.entry), voltage = VoltageTitle(map.voltage);
    p.title = Fill(ZUN_TR("Pictures", "Which model each pair of %1 and %2 needs%3"), {x, y, voltage});
    p.shapes.push_back(Text(80, 24, Fill(ZUN_TR("Pictures", "Models over %1 and %2%3"), {x, y, voltage}), 14));
    // Needs at least two values on each axis, since the step divides by one less than the count.
    const double dx = (map.x.to - map.x.from) / static_cast<double>(nx - 1);
    const double dy = (map.y.to - map.y.from) / static_cast<double>(ny - 1);
    // The axes reach half a step past the first and last values so that each value sits at its
    // cell's centre. With x from 10 to 50 in 5 values, dx is 10, the axis runs 5 to 55 and each
    // cell is 96 units wide.
    const Frame f{80, 40, 480, 430, map.x.from - dx / 2, map.x.to + dx / 2, map.y.from - dy / 2, map.y.to + dy / 2};
    const double cw = f.width / static_cast<double>(nx), ch = f.height / static_cast<double>(ny);

    // A cell's colour; equal neighbours along a row are drawn as one.
    std::vector<std::string> colours(map.cells.size());
    // Keyed by colour, so each status colour gets one legend line; emplace keeps the first text
    // seen.
    std::map<std::string, std::string> statuses;  // colour → legend text, for cells without a model
    for (std::size_t k = 0; k < map.cells.size(); ++k) {
        const MapCell& c = map.cells[k];
        if (c.model) {
            colours[k] = ModelColour(map.voltage, *c.model);
        } else {
            colours[k] = StatusColour(c.status, c.failed);
            statuses.emplace(colours[k], StatusLegend(c.status, c.failed));
        }
    }
    // Each run of one colour along a row reaches down to the plot's bottom,
    // drawn from the top row down: the rows drawn later cover the rest, so
    // no background shows between rows however a viewer smooths their
    // edges (and where two models meet, the boundary line covers the seam).
    const std::size_t rows = map.cells.size() / nx;
    // j counts down from the highest done row, so the rows nearer the top are drawn first and each
    // lower row covers the tails reaching down from above.
    for (std::size_t j = rows; j-- > 0;) {
        const double top = f.top + f.height - static_cast<double>(j + 1) * ch;
        std::size_t start = 0;
        // i runs up to nx so that reaching the row's end closes the last run. Colours A A B give
        // runs [0, 2) and [2, 3).
        for (std::size_t i = 1; i <= nx; ++i) {
            if (i < nx && colours[j * nx + i] == colours[j * nx + start]) continue;
            const double left = f.left + static_cast<double>(start) * cw;
            p.shapes.push_back(
                Rect(left, top, static_cast<double>(i - start) * cw, f.top + f.height - top, colours[j * nx + start]));
            start = i;
        }
    }
    // A stopped map's rows not yet sized lie above the done ones; this white rect fills them, from
    // the plot's top down to the highest done row.
    if (rows < ny) {
        p.shapes.push_back(Rect(f.left, f.top, f.width, f.height - static_cast<double>(rows) * ch, "#ffffff"));
    }
    // The boundaries: every edge between two cells of different models.
    PictureLine edges = Line({}, "#ffffff", 1.5);
    edges.pairs = true;
    // Compares colours, not names, so two cells of different models that share a colour, or two
    // statuses of one colour, show no edge between them.
    auto model = [&](std::size_t i, std::size_t j) { return colours[j * nx + i]; };
    for (std::size_t j = 0; j < rows; ++j) {
        const double top = f.top + f.height - static_cast<double>(j + 1) * ch;
        for (std::size_t i = 0; i < nx; ++i) {
            const double left = f.left + static_cast<double>(i) * cw;
            // The right side of cell (i, j), when the cell to its right differs.
            if (i + 1 < nx && model(i, j) != model(i + 1, j)) {
                edges.points.emplace_back(left + cw, top);
                edges.points.emplace_back(left + cw, top + ch);
            }
            // Row j + 1 lies above row j, so the shared edge is the top of cell (i, j).
            if (j + 1 < rows && model(i, j) != model(i, j + 1)) {
                edges.points.emplace_back(left, top);
                edges.points.emplace_back(left + cw, top);
            }
        }
    }
    if (!edges.points.empty()) p.shapes.push_back(edges);
    // No grid lines, since the cells fill the whole plot.
    DrawAxes(p, f, SweepEntryLabel(map.x.entry), SweepEntryLabel(map.y.entry), false);

    // Models in catalogue order, each only if some cell needs it, with its limit; the status
    // colours follow in the map's key order.
    std::vector<LegendItem> legend;
    if (map.voltage) {
        for (const UnitModel& m : UnitCatalogue(*map.voltage)) {
            const bool present = std::any_of(map.cells.begin(), map.cells.end(),
                                             [&](const MapCell& c) { return c.model && *c.model == m.name; });
            if (present)
                legend.push_back(
                    {ModelColour(map.voltage, m.name), std::string(m.name) + " (" + FormatNumber(m.limit) + " A)"});
        }
    }
    for (const auto& [colour, text] : statuses) legend.push_back({colour, text});
    DrawLegend(p, f.left + f.width + 24, f.top + 12, legend);
    // The case's point is drawn only inside the axes' ranges, which include the half cells at the
    // edges.
    if (casePoint && casePoint->first >= f.x0 && casePoint->first <= f.x1 && casePoint->second >= f.y0 &&
        casePoint->second <= f.y1) {
        PictureCircle dot;
        dot.x = f.X(casePoint->first);
        dot.y = f.Y(casePoint->second);
        dot.radius = 5;
        dot.fill = "#ffffff";
        dot.stroke = kInk;
        dot.strokeWidth = 2;
        p.shapes.push_back(dot);
        // Placed under the last legend item: the legend starts at top + 12 and steps 20 per item,
        // plus 8 spare.
        const double y = f.top + 12 + 20 * static_cast<double>(legend.size()) + 8;
        PictureCircle key = dot;
        key.x = f.left + f.width + 31;
        key.y = y - 4;
        p.shapes.push_back(key);
        p.shapes.push_back(Text(f.left + f.width + 44, y, ZUN_TR("Pictures", "the case")));
    }
    // A stopped map says so over the plot, with done rows out of ny.
    if (!map.complete) {
        p.shapes.push_back(
            Text(f.left + f.width / 2, f.top + 20,
                 Fill(ZUN_TR("Pictures", "Stopped: %1 of %2 rows"), {std::to_string(rows), std::to_string(ny)}), 12,
                 PictureText::Anchor::Middle));
    }
    return p;
}

// Selection current against one entry's values: a joined curve, a dot per value coloured by model
// or status, a dashed line per model's limit and an optional mark at the case's value.
Picture SweepPicture(const SweepRange& range, const std::vector<SweepPoint>& points,
                     std::optional<VoltageClass> voltage, std::optional<double> caseValue) {
    Picture p;
    p.width = 760;
    p.height = 440;
    p.title =
        Fill(ZUN_TR("Pictures", "Selection current as %1 varies%2"), {EntryName(range.entry), VoltageTitle(voltage)});
    p.shapes.push_back(Text(80, 24, p.title, 14));
    const std::size_t n = points.size();
    std::vector<std::optional<double>> xs(n);
    double top = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Points whose text is not a number get no x and are left out of both the curve and the
        // dots.
        xs[k] = ValueOf(points[k].text);
        if (points[k].selectionCurrent) top = std::max(top, static_cast<double>(*points[k].selectionCurrent));
        if (points[k].limit) top = std::max(top, *points[k].limit);
    }
    // The y axis reaches the largest selection current or model limit, or 1 when none is positive,
    // plus 8%: a largest value of 120 A gives an axis to 129.6.
    if (!(top > 0)) top = 1;
    top *= 1.08;
    // The x axis runs exactly from range.from to range.to, so values outside the range land
    // outside the plot.
    const Frame f{80, 40, 480, 330, range.from, range.to, 0, top};
    DrawAxes(p, f, SweepEntryLabel(range.entry), ZUN_TR("Pictures", "Selection current (A)"), true);

    std::vector<LegendItem> legend;
    if (voltage) {
        for (const UnitModel& m : UnitCatalogue(*voltage)) {
            const bool used = std::any_of(points.begin(), points.end(),
                                          [&](const SweepPoint& s) { return s.model && *s.model == m.name; });
            // used is worked out before this skip; a limit above the axis's top is not drawn, and
            // limits of models that some point needs are darker and thicker.
            if (m.limit > top) continue;
            PictureLine limit = Line({{f.left, f.Y(m.limit)}, {f.left + f.width, f.Y(m.limit)}},
                                     used ? "#555555" : "#aaaaaa", used ? 1 : 0.75);
            limit.dashed = true;
            p.shapes.push_back(limit);
            p.shapes.push_back(Text(f.left + f.width + 4, f.Y(m.limit) + 3.5, m.name, 9));
        }
        // A second pass so the legend lists only models some point needs, in catalogue order.
        for (const UnitModel& m : UnitCatalogue(*voltage)) {
            if (std::any_of(points.begin(), points.end(),
                            [&](const SweepPoint& s) { return s.model && *s.model == m.name; })) {
                legend.push_back(
                    {ModelColour(voltage, m.name), std::string(m.name) + " (" + FormatNumber(m.limit) + " A)"});
            }
        }
    }
    std::map<std::string, std::string> statuses;
    // The curve: consecutive sized values joined.
    PictureLine curve = Line({}, "#444444", 1.25);
    // A run of fewer than two points draws no line; its dot still shows it.
    auto flush = [&]() {
        if (curve.points.size() >= 2) p.shapes.push_back(curve);
        curve.points.clear();
    };
    // A point with no x or no selection current breaks the curve, so gaps show where sizing gave
    // no current.
    for (std::size_t k = 0; k < n; ++k) {
        if (xs[k] && points[k].selectionCurrent) {
            curve.points.emplace_back(f.X(*xs[k]), f.Y(*points[k].selectionCurrent));
        } else {
            flush();
        }
    }
    flush();
    // Dots shrink as points grow in number: 60 or fewer get 3.5, up to 300 get 2, more get 1.2.
    const double radius = n <= 60 ? 3.5 : n <= 300 ? 2 : 1.2;
    for (std::size_t k = 0; k < n; ++k) {
        const SweepPoint& s = points[k];
        if (!xs[k]) continue;
        std::string colour;
        if (s.model) {
            colour = ModelColour(voltage, *s.model);
        } else {
            colour = StatusColour(s.status, s.failed);
            statuses.emplace(colour, StatusLegend(s.status, s.failed));
        }
        PictureCircle dot;
        dot.x = f.X(*xs[k]);
        // Without a current the dot sits on the bottom edge, coloured by its status.
        dot.y = s.selectionCurrent ? f.Y(*s.selectionCurrent) : f.top + f.height;
        dot.radius = radius;
        dot.fill = colour;
        dot.stroke = "#333333";
        dot.strokeWidth = 0.5;
        p.shapes.push_back(dot);
    }
    for (const auto& [colour, text] : statuses) legend.push_back({colour, text});
    // 64 units right of the plot, past the model names written 4 units right of the limit lines.
    DrawLegend(p, f.left + f.width + 64, f.top + 12, legend);
    // The case's value is marked only when inside the x range.
    if (caseValue && *caseValue >= f.x0 && *caseValue <= f.x1) {
        PictureLine mark = Line({{f.X(*caseValue), f.top}, {f.X(*caseValue), f.top + f.height}}, "#c0392b", 1.25);
        p.shapes.push_back(mark);
        p.shapes.push_back(Text(f.X(*caseValue) + 4, f.top + 12, ZUN_TR("Pictures", "the case"), 10));
    }
    return p;
}

// The braking current's envelope over a trace as a filled band, the worst window of the period
// shaded underneath, and a dashed line at the peak.
Picture TracePicture(const std::vector<ChartPoint>& envelope, const TraceSummary& s) {
    Picture p;
    p.width = 760;
    p.height = 320;
    p.title =
        Fill(ZUN_TR("Pictures", "Braking current over the trace, the worst window of %1 s shaded"), {s.periodText});
    p.shapes.push_back(Text(70, 22, ZUN_TR("Pictures", "Braking current over the trace"), 14));
    // The x axis spans the envelope's first to last x; an empty envelope, or one with a single x,
    // gets a one-second span from first.
    double first = 0, last = 1;
    if (!envelope.empty()) {
        first = envelope.front().x;
        last = envelope.back().x;
    }
    if (!(last > first)) last = first + 1;
    const double peak = static_cast<double>(s.peakCurrent);
    // 10% headroom above the peak; a non-positive peak uses 1.
    const double top = (peak > 0 ? peak : 1) * 1.1;
    const Frame f{70, 48, 640, 210, first, last, 0, top};
    // The window under everything else.
    const double x0 = std::clamp(f.X(s.windowStart), f.left, f.left + f.width);
    const double x1 = std::clamp(f.X(s.windowEnd), f.left, f.left + f.width);
    p.shapes.push_back(Rect(x0, f.top, std::max(x1 - x0, 1.0), f.height, "#f6d5d1"));
    DrawAxes(p, f, ZUN_TR("Pictures", "Time (s)"), ZUN_TR("Pictures", "Braking current (A)"), true);
    // The envelope as a band: through each column's largest current, back
    // through its least, filled. A line up and down every column (millions
    // of samples' worth) would take a renderer seconds to stroke.
    EnvelopeLines lines = EnvelopeIn(f, envelope, top);
    PictureLine band = Line(std::move(lines.highs), "#37474f", 0.9);
    band.fill = "#37474f";
    // The lows go in reversed so that the polygon runs along the highs left to right and back
    // along the lows, closing the band; at least four points means at least two columns.
    band.points.insert(band.points.end(), lines.lows.rbegin(), lines.lows.rend());
    if (band.points.size() >= 4) p.shapes.push_back(std::move(band));
    PictureLine peakLine = Line({{f.left, f.Y(peak)}, {f.left + f.width, f.Y(peak)}}, "#c0392b", 1);
    peakLine.dashed = true;
    p.shapes.push_back(peakLine);
    // The peak's label, right-aligned 4 units above its line.
    p.shapes.push_back(
        Text(f.left + f.width - 4, f.Y(peak) - 4, "P = " + s.currentText + " A", 10, PictureText::Anchor::End));
    p.shapes.push_back(
        Text(x0 + 4, f.top + 14,
             Fill(ZUN_TR("Pictures", "worst window %1–%2 s, S = %3 A·s"),
                  {ReadableNumber(s.windowStart), ReadableNumber(s.windowEnd), ReadableNumber(s.ampereSeconds)}),
             10));
    // The key for the shaded window, under the chart near the right.
    PictureRect swatch = Rect(f.left + f.width - 200, p.height - 18, 14, 12, "#f6d5d1");
    swatch.stroke = "#888888";
    swatch.strokeWidth = 0.5;
    p.shapes.push_back(swatch);
    p.shapes.push_back(Text(f.left + f.width - 180, p.height - 8,
                            Fill(ZUN_TR("Pictures", "the worst window of T = %1 s"), {s.periodText}), 10));
    return p;
}

// One cycle of a machine's DC-bus current, drawn segment by segment, with the duty handed over
// shaded beneath, a kW scale on the right and the peak dashed.
Picture MachinePicture(const MachineCycle& c) {
    Picture p;
    p.width = 760;
    p.height = 320;
    const std::string handed = c.continuous ? Fill(ZUN_TR("Pictures", "%1 A, continuous"), {c.currentText})
                                            : Fill(ZUN_TR("Pictures", "%1 A for %2 s in every %3 s"),
                                                   {c.currentText, c.timeText, c.periodText});
    p.title =
        Fill(ZUN_TR("Pictures", "The machine's DC-bus current over one cycle; the duty handed over: %1"), {handed});
    p.shapes.push_back(Text(70, 22, ZUN_TR("Pictures", "DC-bus current over one cycle"), 14));
    double low = 0;
    // The least current of any segment's start or end, never above zero.
    for (const MachineSegment& s : c.segments) low = std::min({low, s.startCurrent, s.endCurrent});
    const double peak = c.peakCurrent > 0 ? c.peakCurrent : 1;
    // With some current below zero the axis goes down to it, but no lower than twice the peak,
    // plus 10%: peak 50 and least −30 give −33; least −200 gives −110.
    const double bottom = low < 0 ? std::max(low, -2 * peak) * 1.1 : 0;
    // A non-positive cycle length draws a one-second axis.
    const double length = c.cycle > 0 ? c.cycle : 1;
    const Frame f{70, 48, 600, 210, 0, length, bottom, peak * 1.15};
    // A continuous duty spans the whole cycle; otherwise the handed time parsed from its text, 0
    // when unparsable, which leaves a one-unit sliver.
    const double timeHanded = c.continuous ? length : ValueOf(c.timeText).value_or(0);
    // The duty handed over under everything else: P for t.
    p.shapes.push_back(Rect(f.X(0), f.Y(peak), std::max(f.X(timeHanded) - f.X(0), 1.0), f.Y(0) - f.Y(peak), "#f6d5d1"));
    DrawAxes(p, f, ZUN_TR("Pictures", "Time (s)"), ZUN_TR("Pictures", "DC-bus current (A)"), true);
    // The braking power's scale on the right: the same line at the bus voltage.
    const double kw0 = f.y0 * c.busVoltage / 1000, kw1 = f.y1 * c.busVoltage / 1000;
    const double step = NiceTickStep(kw1 - kw0, 5);
    const int decimals = TickDecimals(step);
    // The same tick loop and slack as DrawAxes, in kW.
    for (double k = std::ceil(kw0 / step - 1e-9); k * step <= kw1 + step * 1e-9; k += 1) {
        const double y = f.Y(k * step * 1000 / c.busVoltage);
        p.shapes.push_back(Line({{f.left + f.width, y}, {f.left + f.width + 4, y}}, kInk, 1));
        p.shapes.push_back(Text(f.left + f.width + 7, y + 3.5, FixedText(k == 0 ? 0.0 : k * step, decimals), 10));
    }
    PictureText right = Text(f.left + f.width + 56, f.top + f.height / 2,
                             ZUN_TR("Pictures", "Braking power at the DC bus (kW)"), 12, PictureText::Anchor::Middle);
    right.vertical = true;
    p.shapes.push_back(right);
    // The cycle: braking filled, the whole line drawn.
    PictureLine line = Line({}, "#37474f", 1.5);
    double t = 0;
    for (const MachineSegment& s : c.segments) {
        // Each segment runs straight from its start current to its end current over its time,
        // clamped at the axis's bottom; segments meet at shared times.
        line.points.emplace_back(f.X(t), f.Y(std::max(s.startCurrent, f.y0)));
        t += s.time;
        line.points.emplace_back(f.X(t), f.Y(std::max(s.endCurrent, f.y0)));
    }
    // A copy of the line with every point below zero raised to the zero line, then closed along
    // zero at both ends, so only the area above zero is filled.
    PictureLine fill = line;
    for (auto& [x, y] : fill.points) y = std::min(y, f.Y(0));
    fill.points.insert(fill.points.begin(), {f.X(0), f.Y(0)});
    fill.points.emplace_back(f.X(t), f.Y(0));
    fill.stroke = "";
    fill.width = 0;
    fill.fill = "#90a4ae";
    p.shapes.push_back(fill);
    // The line goes on after the fill so that the fill never covers it.
    p.shapes.push_back(line);
    p.shapes.push_back(Line({{f.left, f.Y(0)}, {f.left + f.width, f.Y(0)}}, kInk, 0.75));
    PictureLine peakLine = Line({{f.left, f.Y(peak)}, {f.left + f.width, f.Y(peak)}}, "#c0392b", 1);
    peakLine.dashed = true;
    p.shapes.push_back(peakLine);
    p.shapes.push_back(Text(f.left + f.width - 4, f.Y(peak) - 4,
                            "P = " + c.currentText + " A (" + ReadableNumber(c.peakPower / 1000) + " kW)", 10,
                            PictureText::Anchor::End));
    PictureRect swatch = Rect(f.left, p.height - 18, 14, 12, "#f6d5d1");
    swatch.stroke = "#888888";
    swatch.strokeWidth = 0.5;
    p.shapes.push_back(swatch);
    p.shapes.push_back(
        Text(f.left + 20, p.height - 8, Fill(ZUN_TR("Pictures", "the duty handed over: %1"), {handed}), 10));
    return p;
}

// A fixed little diagram per machine kind, built from three helpers: a stroked circle, a stroked
// box with an optional centred label, and an arrow with a filled head.
Picture MachineSketch(MachineKind kind) {
    Picture p;
    p.width = 300;
    p.height = 150;
    p.title = Translate("Machine", MachineKindName(kind));
    const std::string steel = "#546e7a", light = "#cfd8dc", load = "#f6d5d1";
    auto circle = [&](double x, double y, double r, const std::string& fill) {
        PictureCircle c;
        c.x = x;
        c.y = y;
        c.radius = r;
        c.fill = fill;
        c.stroke = kInk;
        c.strokeWidth = 1;
        p.shapes.push_back(c);
    };
    auto box = [&](double x, double y, double w, double h, const std::string& fill, const std::string& label) {
        PictureRect r = Rect(x, y, w, h, fill);
        r.stroke = kInk;
        r.strokeWidth = 1;
        p.shapes.push_back(r);
        if (!label.empty()) p.shapes.push_back(Text(x + w / 2, y + h / 2 + 5, label, 13, PictureText::Anchor::Middle));
    };
    auto arrow = [&](double x0, double y0, double x1, double y1) {
        p.shapes.push_back(Line({{x0, y0}, {x1, y1}}, kInk, 1.25));
        // The head's two back corners lie 8 units back along the arrow and 4 to each side; the
        // calls below all pass distinct ends, so length is never zero.
        const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
        const double ux = dx / length, uy = dy / length;
        PictureLine head =
            Line({{x1, y1}, {x1 - 8 * ux - 4 * uy, y1 - 8 * uy + 4 * ux}, {x1 - 8 * ux + 4 * uy, y1 - 8 * uy - 4 * ux}},
                 kInk, 1);
        head.fill = kInk;
        p.shapes.push_back(head);
    };
    switch (kind) {
        case MachineKind::Hoist:
            box(20, 14, 44, 30, light, "M");
            p.shapes.push_back(Line({{64, 29}, {118, 29}}, kInk, 2));
            circle(140, 29, 22, light);
            p.shapes.push_back(Text(140, 33, "D", 12, PictureText::Anchor::Middle));
            p.shapes.push_back(Line({{162, 29}, {162, 100}}, kInk, 1.25));
            box(142, 100, 40, 34, load, "m");
            arrow(200, 120, 200, 84);
            arrow(214, 84, 214, 120);
            p.shapes.push_back(Text(224, 106, "v", 13));
            p.shapes.push_back(Text(20, 64, "J, n", 12));
            break;
        case MachineKind::Stop:
            box(20, 55, 50, 40, light, "M");
            p.shapes.push_back(Line({{70, 75}, {130, 75}}, kInk, 3));
            circle(180, 75, 50, load);
            circle(180, 75, 8, light);
            p.shapes.push_back(Text(180, 46, "J", 13, PictureText::Anchor::Middle));
            p.shapes.push_back(Text(250, 36, "n₁ → n₂", 12, PictureText::Anchor::Middle));
            p.shapes.push_back(Text(250, 118, "t_b", 12, PictureText::Anchor::Middle));
            break;
        case MachineKind::Conveyor: {
            PictureLine belt = Line({{40, 30}, {250, 120}}, kInk, 2);
            p.shapes.push_back(belt);
            circle(40, 30, 12, light);
            circle(250, 120, 12, light);
            // Three loads placed on the belt's line at a quarter, 0.45 and 0.65 of its length.
            for (double t : {0.25, 0.45, 0.65}) {
                const double x = 40 + 210 * t, y = 30 + 90 * t;
                box(x - 10, y - 22, 20, 14, load, "");
            }
            box(262, 104, 30, 30, light, "M");
            arrow(130, 90, 170, 107);
            p.shapes.push_back(Text(150, 122, "Q", 13, PictureText::Anchor::Middle));
            p.shapes.push_back(Line({{18, 30}, {18, 120}}, kInk, 0.75));
            p.shapes.push_back(Text(10, 80, "H", 13, PictureText::Anchor::Middle));
            break;
        }
        case MachineKind::Bench:
            box(30, 50, 80, 50, light, "M");
            p.shapes.push_back(Line({{110, 75}, {190, 75}}, kInk, 3));
            box(190, 45, 80, 60, load, "");
            p.shapes.push_back(Text(230, 80, "M, n", 13, PictureText::Anchor::Middle));
            arrow(150, 40, 150, 66);
            break;
    }
    return p;
}

// The shared bus's braking current over a horizon: each drive's columns stacked as filled areas,
// lines for the shared bus and the braking sum, the worst window shaded and a legend naming the
// drives.
Picture BusPicture(const BusPictureFacts& b) {
    Picture p;
    p.width = 760;
    p.height = 320;
    p.title =
        Fill(ZUN_TR("Pictures",
                    "The bus's braking current over %1 s, each drive's stacked, the shared bus's worst window of %2 s "
                    "shaded"),
             {ReadableNumber(b.horizon), b.periodText});
    p.shapes.push_back(Text(70, 22, ZUN_TR("Pictures", "Braking current on the bus"), 14));
    // The axis covers the peak and the braking sum's largest value, plus 10%, or 1 when neither is
    // positive.
    double top = b.peak;
    for (const ChartPoint& c : b.braking) top = std::max(top, c.y);
    top = (top > 0 ? top : 1) * 1.1;
    // A non-positive horizon draws a one-second axis.
    const double horizon = b.horizon > 0 ? b.horizon : 1;
    const Frame f{70, 48, 640, 210, 0, horizon, 0, top};
    // The window under everything else; one that wraps round the horizon's
    // end is shaded at both ends.
    auto shade = [&](double from, double to) {
        const double x0 = std::clamp(f.X(from), f.left, f.left + f.width);
        const double x1 = std::clamp(f.X(to), f.left, f.left + f.width);
        // A window that clamps to nothing draws nothing.
        if (x1 > x0) p.shapes.push_back(Rect(x0, f.top, std::max(x1 - x0, 1.0), f.height, "#f6d5d1"));
    };
    // A window past the horizon's end wraps round: with horizon 100, a window from 90 to 110
    // shades 90–100 and 0–10.
    shade(b.windowStart, std::min(b.windowEnd, horizon));
    if (b.windowEnd > horizon) shade(0, b.windowEnd - horizon);
    DrawAxes(p, f, ZUN_TR("Pictures", "Time (s)"), ZUN_TR("Pictures", "Braking current (A)"), true);
    auto band = [&](const std::vector<ChartPoint>& envelope, const std::string& colour, bool filled) {
        // The line through each column's largest value.
        PictureLine line = Line(EnvelopeIn(f, envelope, top).highs, colour, filled ? 0.9 : 1.25);
        // The shared bus as an area down to zero, so that the braking sum's
        // line shows above it where drives that motor take braking power.
        if (filled && !line.points.empty()) {
            line.fill = colour;
            line.points.emplace_back(line.points.back().first, f.Y(0));
            line.points.emplace_back(line.points.front().first, f.Y(0));
        }
        if (line.points.size() >= 2) p.shapes.push_back(std::move(line));
    };
    // Each drive's braking stacked on the ones before it, span by span.
    static const char* const kDriveColours[] = {"#9fc5e8", "#b6d7a8", "#ffe599", "#d5a6bd",
                                                "#a2c4c9", "#f9cb9c", "#b4a7d6", "#d9d9d9"};
    std::vector<double> below;
    for (std::size_t k = 0; k < b.drives.size(); ++k) {
        const std::vector<double>& columns = b.drives[k].second;
        if (columns.empty()) continue;
        // Stacking carries on only across drives with equal column counts; a drive with a
        // different count starts again from zero.
        if (below.size() != columns.size()) below.assign(columns.size(), 0);
        // Each column covers an equal span: a 60 s horizon in 120 columns gives half-second spans.
        const double span = horizon / static_cast<double>(columns.size());
        const char* colour = kDriveColours[k % std::size(kDriveColours)];
        PictureLine area = Line({}, colour, 0.5);
        area.fill = colour;
        // A run of spans at one height is one edge.
        auto put = [&](double x, double y) {
            auto& q = area.points;
            // When the last two points already lie at this height, the last one moves out instead
            // of a new one being added, so equal columns 3, 3, 3 give a top edge of two points,
            // not six.
            if (q.size() >= 2 && q[q.size() - 1].second == y && q[q.size() - 2].second == y) {
                q.back().first = x;
            } else {
                q.emplace_back(x, y);
            }
        };
        // Along the top at below plus this drive's column, left to right, then back along below,
        // right to left, which closes the area.
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double y = f.Y(std::min(below[c] + columns[c], top));
            put(f.X(static_cast<double>(c) * span), y);
            put(f.X(static_cast<double>(c + 1) * span), y);
        }
        for (std::size_t c = columns.size(); c-- > 0;) {
            const double y = f.Y(std::min(below[c], top));
            put(f.X(static_cast<double>(c + 1) * span), y);
            put(f.X(static_cast<double>(c) * span), y);
        }
        // This drive's columns raise the base for the next drive.
        for (std::size_t c = 0; c < columns.size(); ++c) below[c] += columns[c];
        p.shapes.push_back(std::move(area));
    }
    // Drawn after the stacked areas so that both lines lie on top.
    band(b.shared, "#37474f", false);
    band(b.braking, "#c0392b", false);
    PictureLine peakLine = Line({{f.left, f.Y(b.peak)}, {f.left + f.width, f.Y(b.peak)}}, "#c0392b", 1);
    peakLine.dashed = true;
    p.shapes.push_back(peakLine);
    p.shapes.push_back(
        Text(f.left + f.width - 4, f.Y(b.peak) - 4, "P = " + b.peakText + " A", 10, PictureText::Anchor::End));
    DrawLegend(p, f.left, p.height - 8, {{"#37474f", ZUN_TR("Pictures", "shared bus")}});
    DrawLegend(p, f.left + 160, p.height - 8, {{"#c0392b", ZUN_TR("Pictures", "braking sum")}});
    // The drives' colours, four to a row under the chart, at most eight named.
    const std::size_t named = std::min<std::size_t>(b.drives.size(), 8);
    for (std::size_t k = 0; k < named; ++k) {
        if (k % 4 == 0) p.height += 20;
        DrawLegend(p, f.left + 160 * static_cast<double>(k % 4), p.height - 8,
                   {{kDriveColours[k % std::size(kDriveColours)], b.drives[k].first}});
    }
    // Drives past the eighth are not named; their colours repeat from the start of the list.
    if (b.drives.size() > named) {
        p.height += 20;
        p.shapes.push_back(Text(f.left, p.height - 8,
                                Fill(ZUN_TR("Pictures", "and %1 more drives, in the same colours in turn"),
                                     {std::to_string(b.drives.size() - named)})));
    }
    return p;
}

}  // namespace zun
