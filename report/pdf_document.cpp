/*
 * Draws a report as an A4 PDF through cairo and pango, one block at a time from the top of each
 * page down. Each PdfDocument call sizes its block first and passes the height to Impl::Begin.
 * Begin draws any heading that was waiting and, through Room and EndPage, moves to a new page when
 * the block would pass the bottom margin. The shared cursor y then moves past what was drawn.
 * Tables lay out every cell before drawing, and each page gets its number at the foot. Finish ends
 * the last page and reports a failed write or cairo error; cairo writes through the FileWrite
 * given to the constructor.
 */
#include "report/pdf_document.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <variant>

#include "common/chart_ticks.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun {
namespace {

// A4 is 595.276 × 841.89 points, which leaves a text width of 595.276 − 96 = 499.276.
constexpr double kPageWidth = 595.276;  // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 48;
constexpr double kTextWidth = kPageWidth - 2 * kMargin;
// Latin in Liberation Sans, Chinese in Noto Sans CJK TC (a sans-serif that
// matches it), AR PL UMing where Noto is missing.
constexpr const char* kFace = "Liberation Sans, Noto Sans CJK TC, AR PL UMing TW";
constexpr double kBodySize = 8;
// The tallest paragraph or table row: a third of a page's text height.
constexpr double kMaxBlockHeight = (kPageHeight - 2 * kMargin) / 3;

// Splits 0xRRGGBB into cairo's 0–1 channels; 0x555555, for example, gives 85/255 for each.
void SetColour(cairo_t* cr, unsigned rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

double NiceStep(double span) { return NiceTickStep(span); }

// Near-zero values print as 0, and rounding to six decimals drops float noise, so
// 0.30000000000000004 prints as 0.3.
std::string AxisLabel(double value) {
    return FormatNumber(std::fabs(value) < 1e-12 ? 0.0 : std::round(value * 1e6) / 1e6);
}

// Code points U+3400–U+9FFF and U+F900–U+FAFF are treated as Chinese.
bool IsHan(long c) { return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF); }

// A table cell's words kept whole: a figure and the unit or currency after
// it joined by a no-break space ("1898 kg", "150,000.00 新台幣"), a short
// bracket after a word joined to it ("功率 (W)"), and a run of up to ten
// Chinese characters (a term: "直流匯流排功率") held together by word
// joiners. Pango then breaks a cell between words only, unless a word is
// wider than its column.
std::string KeptWhole(const std::string& text) {
    constexpr const char* kNoBreakSpace = "\u00A0";
    constexpr const char* kWordJoiner = "\u2060";
    constexpr std::size_t kLongestTerm = 10;
    // The characters with their bytes (a byte that is not UTF-8: -1).
    std::vector<std::pair<long, std::string_view>> c;
    // Code -1 marks a byte that is not UTF-8, and at() gives -1 past the end, so neither counts as
    // a digit, letter or Han character.
    ForEachCodePoint(text, [&](long code, std::string_view bytes) { c.emplace_back(code, bytes); });
    const auto at = [&](std::size_t k) { return k < c.size() ? c[k].first : -1L; };
    const auto digit = [](long x) { return x >= '0' && x <= '9'; };
    const auto letter = [](long x) { return x >= 0 && x < 0x80 && std::isalnum(static_cast<int>(x)) != 0; };
    std::string out;
    std::size_t hanRun = 0;
    for (std::size_t k = 0; k < c.size(); ++k) {
        const long x = c[k].first;
        if (IsHan(x)) {
            // At a run's first Han character, the whole run is measured once. Later characters of
            // a run of up to 10 get a word joiner before them, so "直流匯流排功率" (7) gets 6 joiners,
            // while a longer run stays breakable.
            if (hanRun == 0) {
                std::size_t end = k;
                while (end < c.size() && IsHan(c[end].first)) ++end;
                hanRun = end - k;
            } else if (hanRun <= kLongestTerm) {
                out += kWordJoiner;
            }
            out += c[k].second;
            continue;
        }
        hanRun = 0;
        if (x == ' ' && k > 0 && k + 1 < c.size()) {
            const long before = at(k - 1), after = at(k + 1);
            // A space after a digit or '%' is joined unless a digit, '-' or '(' follows, so "1898
            // kg" holds together while "5 - 3" can still break.
            const bool unit = (digit(before) || before == '%') && !digit(after) && after != '-' && after != '(';
            bool bracket = after == '/';
            // The scan goes at most 8 characters from the space and stops at ')' or a space. "(W)"
            // finds its ')' two steps in and is joined; "(a b)" stops at the space and is not.
            if (after == '(') {
                // "(W)": a short bracket without a space in it.
                std::size_t close = k + 1;
                while (close < c.size() && close - k <= 8 && at(close) != ')' && at(close) != ' ') ++close;
                bracket = at(close) == ')';
            }
            if (unit || bracket) {
                out += kNoBreakSpace;
                continue;
            }
        }
        out += c[k].second;
        if (x == '/' && letter(at(k + 1))) out += kWordJoiner;  // "/kWh": a unit after its slash
    }
    return out;
}

// The share of the text width each column gets: as given, widened where a
// column's longest word would not fit, taken from the columns with room to
// spare; as given where the words cannot all fit.
std::vector<double> FittedShares(std::vector<double> shares, const std::vector<double>& needed) {
    // Deficit sums how far columns fall short of their widest word; slack sums the spare room of
    // the others.
    double deficit = 0, slack = 0;
    for (std::size_t c = 0; c < shares.size(); ++c) {
        if (needed[c] > shares[c]) {
            deficit += needed[c] - shares[c];
        } else {
            slack += shares[c] - needed[c];
        }
    }
    // With nothing short, or too little spare room to cover the shortfall, the given shares stand.
    if (deficit <= 0 || slack < deficit) return shares;
    for (std::size_t c = 0; c < shares.size(); ++c) {
        // A short column gets exactly what it needs, and each other column gives up its spare room
        // in proportion. For example, shares {0.5, 0.5} with needed {0.7, 0.2} give deficit 0.2
        // and slack 0.3, hence {0.7, 0.5 − 0.3 × 0.2 / 0.3 = 0.3}, which still sum to 1.
        shares[c] = needed[c] > shares[c] ? needed[c] : shares[c] - (shares[c] - needed[c]) * deficit / slack;
    }
    return shares;
}

}  // namespace

struct PdfDocument::Impl {
    // The output the constructor's write callback passes bytes to; Finish also asks it for its own
    // failure.
    FileWrite* out = nullptr;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // The top of the next block, in points from the page's top edge.
    double y = kMargin;
    // Lets Finish run once.
    bool finished = false;

    // The caller owns the returned layout and must unref it. A positive width wraps at words,
    // falling back to characters; a width of 0 leaves the text on its own lines.
    PangoLayout* Layout(const std::string& text, double size, bool bold, double width) {
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_from_string(kFace);
        pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
        if (bold) pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        if (width > 0) {
            pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
        return layout;
    }

    // The layout of a text no taller than `maxHeight`: a longer text keeps
    // its start and ends in "… (N characters)", so nothing runs off a page.
    PangoLayout* FittedLayout(const std::string& text, double size, bool bold, double width, double maxHeight) {
        // A text that already fits is returned as is.
        PangoLayout* layout = Layout(text, size, bold, width);
        const double height = Height(layout);
        if (height <= maxHeight) return layout;
        std::size_t characters = 0;
        // Counts code points by skipping UTF-8 continuation bytes (10xxxxxx); the note names this
        // full count.
        for (unsigned char c : text) characters += (c & 0xC0u) != 0x80u;
        // The first cut keeps a share of the bytes equal to the share of height that fits, less
        // 10%. For example, 1000 bytes 500 points tall with 248.6 allowed keep about 447. Each
        // retry keeps 4/5 of the last, until the text fits or nothing is kept.
        std::size_t keep = static_cast<std::size_t>(static_cast<double>(text.size()) * maxHeight / height * 0.9);
        for (;;) {
            keep = Utf8CutLength(text, keep);
            g_object_unref(layout);
            layout =
                Layout(text.substr(0, keep) + "… (" + std::to_string(characters) + " characters)", size, bold, width);
            if (Height(layout) <= maxHeight || keep == 0) return layout;
            keep = keep * 4 / 5;
        }
    }

    // The width of the widest word of a text (what cannot be broken).
    double WidestWord(const std::string& text, double size, bool bold) {
        PangoLayout* layout = Layout(text, size, bold, 0);
        // A width of one point with word wrapping puts each word on its own line without splitting
        // it, so the widest line is the widest word, no-break joins included.
        pango_layout_set_width(layout, PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        double widest = 0;
        for (PangoLayoutIter* it = pango_layout_get_iter(layout); it;) {
            PangoRectangle line;
            pango_layout_iter_get_line_extents(it, nullptr, &line);
            widest = std::max(widest, static_cast<double>(line.width) / PANGO_SCALE);
            if (!pango_layout_iter_next_line(it)) {
                pango_layout_iter_free(it);
                break;
            }
        }
        g_object_unref(layout);
        return widest;
    }

    static double Height(PangoLayout* layout) {
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        return static_cast<double>(h) / PANGO_SCALE;
    }

    static double Width(PangoLayout* layout) {
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        return static_cast<double>(w) / PANGO_SCALE;
    }

    void Draw(PangoLayout* layout, double x, double top) {
        cairo_move_to(cr, x, top);
        pango_cairo_show_layout(cr, layout);
    }

    int page = 1;
    int pageCount = 0;  // 0: not known

    // Ends the page with its number ("2 / 3") at the foot.
    void EndPage() {
        // "2 / 3" once SetPageCount has given a count, otherwise the number alone.
        const std::string number =
            pageCount > 0 ? std::to_string(page) + " / " + std::to_string(pageCount) : std::to_string(page);
        PangoLayout* layout = Layout(number, 7, false, 0);
        SetColour(cr, 0x555555);
        // Centred, with its top about 28 points above the page's bottom edge.
        Draw(layout, (kPageWidth - Width(layout)) / 2, kPageHeight - kMargin / 2 - 4);
        g_object_unref(layout);
        cairo_show_page(cr);
        // The page is counted after it is shown, so page is always the one being drawn.
        ++page;
    }

    // Starts a new page when `height` more points do not fit on this one.
    void Room(double height) {
        // A new page starts only when the block would pass the bottom margin and something is
        // already on the page. A block taller than a page is thus drawn on a fresh page instead of
        // looping; for example, y = 700 with a 100-point block gives 800 > 793.89, so the page
        // ends.
        if (y + height > kPageHeight - kMargin && y > kMargin) {
            EndPage();
            y = kMargin;
        }
    }

    // Draws a chart at the current height without moving on.
    void DrawChart(const ChartSpec& chart, double x0, double width);

    // A heading waits for what follows it, so that the two share a page.
    std::string pendingHeading;

    // Makes room for `height` points of the next block, with the heading
    // waiting for it, and draws that heading.
    void Begin(double height) {
        if (pendingHeading.empty()) {
            Room(height);
            return;
        }
        // The heading is taken out before it is drawn, so the Room call below cannot see it again.
        const std::string heading = std::move(pendingHeading);
        pendingHeading.clear();
        PangoLayout* layout = FittedLayout(heading, 11, true, kTextWidth, kMaxBlockHeight);
        const double h = Height(layout);
        // Room is asked for the heading and the block together, so a heading never ends a page
        // alone.
        Room(6 + h + 4 + height);
        // The 6-point gap above a heading is dropped at the top of a page.
        if (y > kMargin) y += 6;
        SetColour(cr, 0x000000);
        Draw(layout, kMargin, y);
        y += h + 4;
        g_object_unref(layout);
    }

    // The layout is made first so Begin knows the block's height.
    void Text(const std::string& text, double size, bool bold, double gapAfter) {
        PangoLayout* layout = FittedLayout(text, size, bold, kTextWidth, kMaxBlockHeight);
        const double h = Height(layout);
        Begin(h);
        SetColour(cr, 0x000000);
        Draw(layout, kMargin, y);
        y += h + gapAfter;
        g_object_unref(layout);
    }
};

PdfDocument::PdfDocument(FileWrite* out, const std::string& title, const std::string& creationDate)
    : impl_(std::make_unique<Impl>()) {
    impl_->out = out;
    // cairo hands every piece of the file to this function; a failed write
    // puts the surface in an error state that Finish reports.
    impl_->surface = cairo_pdf_surface_create_for_stream(
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* file = static_cast<FileWrite*>(closure);
            // A null output accepts every byte and discards it.
            return !file || file->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
        },
        out, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_CREATOR, "ZUN_ST");
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_CREATE_DATE, creationDate.c_str());
    cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_MOD_DATE, creationDate.c_str());
    // The document is usable only from here on; Finish must be called to complete the file.
    impl_->cr = cairo_create(impl_->surface);
}

PdfDocument::~PdfDocument() {
    // Frees whatever Finish has not already released and nulled.
    if (impl_->cr) cairo_destroy(impl_->cr);
    if (impl_->surface) cairo_surface_destroy(impl_->surface);
}

void PdfDocument::Title(const std::string& text, const std::string& subtitle) {
    impl_->Text(text, 17, true, 3);
    impl_->Text(subtitle, kBodySize, false, 8);
}

void PdfDocument::Heading(const std::string& text) {
    impl_->Begin(0);  // a heading before it that had nothing to go with
    // The heading is drawn by the next block's Begin, so it lands on that block's page.
    impl_->pendingHeading = text;
}

void PdfDocument::NewPage() {
    impl_->Begin(0);
    // After a waiting heading is drawn, a page that already holds something is ended; an empty
    // page is not ended, so no blank page results.
    if (impl_->y > kMargin) {
        impl_->EndPage();
        impl_->y = kMargin;
    }
}

void PdfDocument::Paragraph(const std::string& text) { impl_->Text(text, kBodySize, false, 4); }

// Until this is set, footers show only the page number.
void PdfDocument::SetPageCount(int pages) { impl_->pageCount = pages; }

void PdfDocument::Table(const std::vector<double>& givenShares, const std::vector<std::vector<std::string>>& givenRows,
                        bool header, const std::string& note) {
    Impl& d = *impl_;
    constexpr double kPad = 1.8;
    // Words kept whole, and each column as wide as its widest word.
    std::vector<std::vector<std::string>> rows = givenRows;
    std::vector<double> needed(givenShares.size(), 0.0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Cells beyond the number of shares are neither measured nor drawn.
        for (std::size_t c = 0; c < rows[r].size() && c < givenShares.size(); ++c) {
            rows[r][c] = KeptWhole(rows[r][c]);
            // The header row is measured in bold, as it is drawn. The padding on both sides plus
            // half a point is added, and the width is turned into a share of the text width.
            const double word = d.WidestWord(rows[r][c], kBodySize, header && r == 0) + 2 * kPad + 0.5;
            needed[c] = std::max(needed[c], word / kTextWidth);
        }
    }
    const std::vector<double> shares = FittedShares(givenShares, needed);
    double noteHeight = 0;
    if (!note.empty()) {
        PangoLayout* layout = d.FittedLayout(note, kBodySize, false, kTextWidth, kMaxBlockHeight);
        noteHeight = Impl::Height(layout) + 6;
        g_object_unref(layout);
    }
    // Every row's cells laid out first: a short table is kept whole on one
    // page with its heading and note; a long one keeps at least its first
    // rows with its heading, and its last row with its note.
    std::vector<std::vector<PangoLayout*>> layouts;
    std::vector<std::vector<double>> drops;
    std::vector<double> heights;
    double total = noteHeight;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool head = header && r == 0;
        std::vector<PangoLayout*> cells;
        // The cells' first lines share a baseline (a Chinese font stands
        // taller than the Latin one).
        double baseline = 0;
        for (std::size_t c = 0; c < rows[r].size() && c < shares.size(); ++c) {
            cells.push_back(
                d.FittedLayout(rows[r][c], kBodySize, head, shares[c] * kTextWidth - 2 * kPad, kMaxBlockHeight));
            // Aligns the first lines of a row's cells on their lowest-set baseline.
            baseline = std::max(baseline, static_cast<double>(pango_layout_get_baseline(cells.back())) / PANGO_SCALE);
        }
        std::vector<double> drop;
        double height = 0;
        for (PangoLayout* cell : cells) {
            // Each cell is pushed down by the gap between the row's baseline and its own, and the
            // row is as tall as the lowest cell bottom.
            drop.push_back(baseline - static_cast<double>(pango_layout_get_baseline(cell)) / PANGO_SCALE);
            height = std::max(height, drop.back() + Impl::Height(cell));
        }
        drops.push_back(std::move(drop));
        layouts.push_back(std::move(cells));
        // Each row adds 1.8 points of padding above and below.
        heights.push_back(height + 2 * kPad);
        total += heights.back();
    }
    double start = 0;
    // The first two rows, or three with a header, are the least that must share a page with the
    // table's heading.
    for (std::size_t r = 0; r < std::min<std::size_t>(rows.size(), header ? 3 : 2); ++r) start += heights[r];
    // A table whose rows and note fit in half a page's text height (about 372.9 points) is asked
    // for whole; a longer one only for its first rows.
    d.Begin(total <= (kPageHeight - 2 * kMargin) / 2 ? total : start);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool head = header && r == 0;
        std::vector<PangoLayout*>& cells = layouts[r];
        const double height = heights[r];
        // The last row goes with the table's note.
        d.Room(height + (r + 1 == rows.size() ? noteHeight : 0));
        if (head) {
            SetColour(d.cr, 0xE4E8EE);
            cairo_rectangle(d.cr, kMargin, d.y, kTextWidth, height);
            cairo_fill(d.cr);
        }
        SetColour(d.cr, 0x000000);
        double x = kMargin;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            d.Draw(cells[c], x + kPad, d.y + kPad + drops[r][c]);
            x += shares[c] * kTextWidth;
            // Each cell's layout is released as soon as it is drawn.
            g_object_unref(cells[c]);
        }
        SetColour(d.cr, 0xC8CDD4);
        cairo_set_line_width(d.cr, 0.5);
        cairo_move_to(d.cr, kMargin, d.y + height);
        cairo_line_to(d.cr, kMargin + kTextWidth, d.y + height);
        cairo_stroke(d.cr);
        d.y += height;
    }
    d.y += 6;
    if (!note.empty()) {
        // The 6-point gap after the table becomes 4 before a note.
        d.y -= 2;
        // Text goes through Begin, which finds no waiting heading here since the table's own Begin
        // has drawn it.
        d.Text(note, kBodySize, false, 4);
    }
}

void PdfDocument::Chart(const ChartSpec& chart) {
    impl_->Begin(chart.height + 22);
    // The 6 points above plus 16 below the chart make up the 22 asked of Begin.
    impl_->y += 6;
    impl_->DrawChart(chart, kMargin, kTextWidth);
    impl_->y += chart.height + 16;
}

void PdfDocument::ChartPair(const ChartSpec& left, const ChartSpec& right) {
    const double height = std::max(left.height, right.height);
    constexpr double kGap = 14;
    // Each chart gets (499.276 − 14) / 2 ≈ 242.6 points, and the pair takes the taller height.
    const double width = (kTextWidth - kGap) / 2;
    impl_->Begin(height + 22);
    impl_->y += 6;
    impl_->DrawChart(left, kMargin, width);
    impl_->DrawChart(right, kMargin + width + kGap, width);
    impl_->y += height + 16;
}

namespace {

unsigned ColourOf(const std::string& hex) {
    // "#RRGGBB" becomes 0xRRGGBB, so "#FF8000" gives 0xFF8000; any other form gives 0, black.
    return hex.size() == 7 && hex[0] == '#' ? static_cast<unsigned>(std::stoul(hex.substr(1), nullptr, 16)) : 0;
}

}  // namespace

void PdfDocument::Drawing(const Picture& p) {
    Impl& d = *impl_;
    cairo_t* cr = d.cr;
    // A picture wider than the text is scaled to fit; one 600 wide gets about 0.832. A narrower
    // picture is drawn at full size.
    const double scale = p.width > kTextWidth ? kTextWidth / p.width : 1.0;
    d.Begin(p.height * scale + 8);
    // 4 points above and 4 below make up the 8 added to the height.
    d.y += 4;
    cairo_save(cr);
    cairo_translate(cr, kMargin, d.y);
    cairo_scale(cr, scale, scale);
    auto stroke = [&](const std::string& colour, double width) {
        // A shape with no stroke colour, or a width of 0 or less, gets no outline.
        if (colour.empty() || width <= 0) return;
        SetColour(cr, ColourOf(colour));
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    for (const auto& shape : p.shapes) {
        if (const auto* r = std::get_if<PictureRect>(&shape)) {
            cairo_rectangle(cr, r->x, r->y, r->width, r->height);
            if (!r->fill.empty()) {
                SetColour(cr, ColourOf(r->fill));
                // The path is kept after filling so the outline follows the same shape.
                cairo_fill_preserve(cr);
            }
            stroke(r->stroke, r->strokeWidth);
            cairo_new_path(cr);
        } else if (const auto* l = std::get_if<PictureLine>(&shape)) {
            for (std::size_t k = 0; k < l->points.size(); ++k) {
                const auto [x, y] = l->points[k];
                // With pairs set, every even-numbered point starts a new segment, so points 0–1
                // and 2–3 draw two separate lines.
                if (k == 0 || (l->pairs && k % 2 == 0)) {
                    cairo_move_to(cr, x, y);
                } else {
                    cairo_line_to(cr, x, y);
                }
            }
            if (!l->fill.empty()) {
                // A filled line is closed back to its first point.
                cairo_close_path(cr);
                SetColour(cr, ColourOf(l->fill));
                cairo_fill_preserve(cr);
            }
            const double dashes[] = {4, 3};
            cairo_set_dash(cr, dashes, l->dashed ? 2 : 0, 0);
            stroke(l->stroke, l->width);
            // The dash is cleared again so later strokes are solid.
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_new_path(cr);
        } else if (const auto* c = std::get_if<PictureCircle>(&shape)) {
            // A new sub-path keeps the arc from joining the previous point with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c->x, c->y, c->radius, 0, 2 * M_PI);
            if (!c->fill.empty()) {
                SetColour(cr, ColourOf(c->fill));
                cairo_fill_preserve(cr);
            }
            stroke(c->stroke, c->strokeWidth);
            cairo_new_path(cr);
        } else if (const auto* t = std::get_if<PictureText>(&shape)) {
            // SVG's font sizes are pixels; pango's are points at 72 per inch here.
            PangoLayout* layout = d.Layout(t->text, t->size, t->bold, 0);
            const double width = Impl::Width(layout);
            const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
            // The anchor shifts the text left by none, half or all of its width.
            const double shift = t->anchor == PictureText::Anchor::Start    ? 0
                                 : t->anchor == PictureText::Anchor::Middle ? width / 2
                                                                            : width;
            cairo_save(cr);
            cairo_translate(cr, t->x, t->y);
            // Vertical text turns a quarter turn, so it reads from bottom to top.
            if (t->vertical) cairo_rotate(cr, -M_PI / 2);
            SetColour(cr, ColourOf(t->fill));
            // Moving up by the baseline places the baseline, not the top, at the shape's point.
            cairo_move_to(cr, -shift, -baseline);
            pango_cairo_show_layout(cr, layout);
            cairo_restore(cr);
            g_object_unref(layout);
        }
    }
    cairo_restore(cr);
    d.y += p.height * scale + 8;
}

void PdfDocument::Impl::DrawChart(const ChartSpec& chart, double x0, double width) {
    Impl& d = *this;
    cairo_t* cr = d.cr;
    {
        PangoLayout* layout = d.Layout(chart.title, 9.5, true, width);
        SetColour(cr, 0x000000);
        d.Draw(layout, x0, d.y);
        g_object_unref(layout);
    }
    // The plot frame starts 16 points below the title.
    const double chartTop = d.y + 16;

    // The data's extent, marks included.
    double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
    auto take = [&](const ChartPoint& p) {
        const double x = chart.logarithmicX ? std::log10(p.x) : p.x;
        // Non-finite values are left out, including the logarithm of a value of 0 or less.
        if (!std::isfinite(x) || !std::isfinite(p.y)) return;
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    };
    for (const ChartSeries& s : chart.series) std::for_each(s.points.begin(), s.points.end(), take);
    if (chart.bars) {
        // Bars stand on 0, with half a bar's room at either end.
        for (const ChartSeries& s : chart.series) {
            for (const ChartPoint& p : s.points) {
                // Every bar also takes its foot at 0 and half a unit either side, so the axis
                // shows 0 and whole bars.
                take({p.x - 0.5, 0});
                take({p.x + 0.5, 0});
            }
        }
    }
    for (const ChartMark& m : chart.marks) take(m.at);
    // With no finite point, xmin is still infinite and the range becomes 0 to 1.
    if (!(xmin <= xmax)) xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    if (xmax == xmin) xmax = xmin + 1;
    if (ymax == ymin) ymax = ymin + 1;
    const double ystep = NiceStep(ymax - ymin);
    const double dataMin = ymin, dataMax = ymax;
    // The range is widened to whole steps. With a step of 10, data from 3 to 47 gives 0 to 50;
    // since 50 − 47 = 3 is less than 0.08 × 50 = 4, the line below lifts the top to 60.
    ymin = std::floor(ymin / ystep) * ystep;
    ymax = std::ceil(ymax / ystep) * ystep;
    // Room above the largest value and below the smallest, so that no line
    // runs along the frame.
    if (ymax - dataMax < 0.08 * (ymax - ymin)) ymax += ystep;
    // Room below is added only for negative data, so a range starting at 0 keeps 0 at the frame.
    if (dataMin < 0 && dataMin - ymin < 0.08 * (ymax - ymin)) ymin -= ystep;

    constexpr double kLeft = 52, kBottom = 30, kTop = 16, kRight = 10;
    const double left = x0 + kLeft, right = x0 + width - kRight;
    const double top = chartTop + kTop, bottom = chartTop + chart.height - kBottom;
    auto px = [&](double x) {
        return left + ((chart.logarithmicX ? std::log10(x) : x) - xmin) / (xmax - xmin) * (right - left);
    };
    // Page y grows downward, so larger values map higher up.
    auto py = [&](double y) { return bottom - (y - ymin) / (ymax - ymin) * (bottom - top); };

    // Grid and axis labels.
    cairo_set_line_width(cr, 0.4);
    auto label = [&](const std::string& text, double x, double yTop, bool alignRight, bool centre) {
        PangoLayout* layout = d.Layout(text, 7, false, 0);
        const double w = Impl::Width(layout);
        SetColour(cr, 0x333333);
        d.Draw(layout, alignRight ? x - w : centre ? x - w / 2 : x, yTop);
        g_object_unref(layout);
    };
    // The half-step tolerance keeps float drift in v from losing the top grid line.
    for (double v = ymin; v <= ymax + ystep / 2; v += ystep) {
        SetColour(cr, 0xDDDDDD);
        cairo_new_path(cr);
        cairo_move_to(cr, left, py(v));
        cairo_line_to(cr, right, py(v));
        cairo_stroke(cr);
        label(AxisLabel(v), left - 4, py(v) - 5, true, false);
    }
    if (chart.logarithmicX) {
        for (double decade = std::pow(10.0, std::floor(xmin)); std::log10(decade) <= xmax + 1e-9; decade *= 10) {
            for (int k = 1; k < 10; ++k) {
                const double v = decade * k;
                if (std::log10(v) < xmin - 1e-9 || std::log10(v) > xmax + 1e-9) continue;
                SetColour(cr, k == 1 ? 0xCCCCCC : 0xEEEEEE);
                cairo_new_path(cr);
                cairo_new_path(cr);
                cairo_move_to(cr, px(v), top);
                cairo_line_to(cr, px(v), bottom);
                cairo_stroke(cr);
                if (k == 1) label(AxisLabel(v), px(v), bottom + 3, false, true);
            }
        }
    } else {
        // Bars are counted things: a tick each while there are few.
        const double xstep = chart.bars && xmax - xmin <= 12 ? 1.0 : NiceStep(xmax - xmin);
        // Ticks start at the first multiple of the step at or above the range's start.
        for (double v = std::ceil(xmin / xstep) * xstep; v <= xmax + xstep * 1e-9; v += xstep) {
            SetColour(cr, 0xDDDDDD);
            cairo_new_path(cr);
            cairo_move_to(cr, px(v), top);
            cairo_line_to(cr, px(v), bottom);
            cairo_stroke(cr);
            label(AxisLabel(v), px(v), bottom + 3, false, true);
        }
    }
    SetColour(cr, 0x000000);
    cairo_set_line_width(cr, 0.8);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_stroke(cr);
    label(chart.xTitle, (left + right) / 2, bottom + 14, false, true);
    {
        PangoLayout* layout = d.Layout(chart.yTitle, 7, false, 0);
        const double w = Impl::Width(layout);
        cairo_save(cr);
        // Starting at the left edge, half the title's width below the plot's middle, the rotated
        // text runs up and stays centred.
        cairo_move_to(cr, x0, (top + bottom) / 2 + w / 2);
        cairo_rotate(cr, -M_PI / 2);
        SetColour(cr, 0x333333);
        // The layout is refreshed after the rotation so pango measures and shapes it under the new
        // transformation.
        pango_cairo_update_layout(cr, layout);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        g_object_unref(layout);
    }

    // The series, clipped to the plot, and their legend.
    cairo_save(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    // The clip keeps series inside the frame; it ends at the restore below.
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const ChartSeries& s : chart.series) {
        SetColour(cr, s.colour);
        cairo_new_path(cr);
        if (chart.bars) {
            for (const ChartPoint& p : s.points) {
                if (!std::isfinite(p.y)) continue;
                // A bar is 0.64 of a unit wide and runs from 0 to its value, above or below the
                // axis.
                const double x0 = px(p.x - 0.32), x1 = px(p.x + 0.32);
                cairo_rectangle(cr, x0, std::min(py(0), py(p.y)), x1 - x0, std::fabs(py(p.y) - py(0)));
            }
            // All of a series' bars are filled at once.
            cairo_fill(cr);
            continue;
        }
        bool started = false;
        for (const ChartPoint& p : s.points) {
            // Non-finite points are skipped, so the line runs straight from the point before to
            // the point after.
            if (!std::isfinite(px(p.x)) || !std::isfinite(p.y)) continue;
            if (started) {
                cairo_line_to(cr, px(p.x), py(p.y));
            } else {
                cairo_move_to(cr, px(p.x), py(p.y));
                started = true;
            }
        }
        cairo_stroke(cr);
    }
    // The clip is lifted before the legend and marks, which lie above or across the frame.
    cairo_restore(cr);
    // The legend above the plot, from its left edge.
    double legendX = left;
    for (const ChartSeries& s : chart.series) {
        // An unnamed series gets no legend entry.
        if (s.name.empty()) continue;
        SetColour(cr, s.colour);
        cairo_set_line_width(cr, 2);
        cairo_new_path(cr);
        cairo_move_to(cr, legendX, top - 7);
        cairo_line_to(cr, legendX + 14, top - 7);
        cairo_stroke(cr);
        PangoLayout* layout = d.Layout(s.name, 7, false, 0);
        SetColour(cr, 0x000000);
        d.Draw(layout, legendX + 17, top - 12);
        // The next entry starts 12 points after this one's name.
        legendX += 17 + Impl::Width(layout) + 12;
        g_object_unref(layout);
    }
    for (const ChartMark& m : chart.marks) {
        const double x = px(m.at.x), y = py(m.at.y);
        SetColour(cr, 0x000000);
        cairo_set_line_width(cr, 1.2);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
        cairo_stroke(cr);
        PangoLayout* layout = d.Layout(m.label, 7, true, 0);
        const double w = Impl::Width(layout);
        // A label that would pass the plot's right edge is set on the mark's left instead.
        d.Draw(layout, x + 6 + w > right ? x - 6 - w : x + 6, y - 13);
        g_object_unref(layout);
    }
}

void PdfDocument::Finish() {
    // A second call returns at once.
    if (impl_->finished) return;
    impl_->finished = true;
    impl_->Begin(0);
    impl_->EndPage();
    // EndPage counts past the last page, so page − 1 is the number of pages drawn.
    pages_ = impl_->page - 1;
    // The context is destroyed before the surface is finished, which writes out the rest of the
    // file.
    cairo_destroy(impl_->cr);
    impl_->cr = nullptr;
    cairo_surface_finish(impl_->surface);
    const cairo_status_t status = cairo_surface_status(impl_->surface);
    cairo_surface_destroy(impl_->surface);
    impl_->surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS) {
        // A failed write keeps its reason for the commit; cairo's own
        // failures are named here.
        if (impl_->out) impl_->out->ThrowIfFailed();
        // Reached when the output reported no failure of its own, so the text names cairo's
        // status.
        throw Error::Coded("report_unwritable", Fill(ZUN_TR("Report", "The report could not be written: %1"),
                                                     {cairo_status_to_string(status)}));
    }
}

}  // namespace zun
