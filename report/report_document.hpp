#pragma once
// What a sizing report is made of, whatever lays it out: a title, headings,
// paragraphs, tables and charts, in order. The PDF (cairo and pango) and
// the browser's print view both lay out the same report.
#include <ctime>
#include <cstdint>
#include <string>
#include <vector>

#include "cases/picture.hpp"
#include "common/chart_point.hpp"
#include "common/texts.hpp"

namespace zun {

inline constexpr const char* kReportTitle = ZUN_TR_NOOP("Report", "ZUN sizing report");

struct ChartSeries {
    std::string name;
    std::vector<ChartPoint> points;
    unsigned colour = 0x000000;  // 0xRRGGBB
};

struct ChartMark {
    ChartPoint at;
    std::string label;
};

struct ChartSpec {
    std::string title;
    std::string xTitle{}, yTitle{};
    std::vector<ChartSeries> series{};
    std::vector<ChartMark> marks{};  // points marked with a ring and a label
    bool logarithmicX = false;
    bool bars = false;    // each point a bar from 0, one unit of x wide at most
    double height = 190;  // points
};

class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    virtual void Title(const std::string& text, const std::string& subtitle) = 0;
    virtual void Heading(const std::string& text) = 0;
    // Ends the page unless nothing stands on it yet.
    virtual void NewPage() = 0;
    virtual void Paragraph(const std::string& text) = 0;
    // Rows of cells; the first row is a heading row when `header`. Column
    // widths are shares of the text width. A note stays below the table.
    virtual void Table(const std::vector<double>& columnShares, const std::vector<std::vector<std::string>>& rows,
                       bool header, const std::string& note = {}) = 0;
    virtual void Chart(const ChartSpec& chart) = 0;
    // Two charts of the same height beside each other.
    virtual void ChartPair(const ChartSpec& left, const ChartSpec& right) = 0;
    // A picture, scaled down to the text width when it is wider.
    virtual void Drawing(const Picture& picture) = 0;
};

// The facts a sizing report states about itself: the program's version,
// when it was made, and the derating table it was computed from.
struct ReportFacts {
    std::string version;
    std::time_t madeAt = 0;  // seconds since 1970, UTC
    std::string tablePath;
    std::uintmax_t tableBytes = 0;
    std::string tableSha256;    // lower-case hexadecimal
    bool shippedTable = false;  // the table that comes with the program
    std::string caseName;       // the case the report is of, "" for none
    std::string caseNotes;      // the case's notes, "" for none
};

// A time as UTC in strftime's `format`.
std::string UtcText(std::time_t time, const char* format);

// The time in the local time zone with its offset: "2026-12-14 14:31 +08:00".
std::string ReportTimeText(std::time_t time);

}  // namespace zun
