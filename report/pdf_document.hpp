#pragma once
// An A4 PDF made of headings, paragraphs, tables and line charts, laid out
// top to bottom with pango (so that Chinese texts find their font) and
// written by cairo with its fonts embedded.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/chart_point.hpp"
#include "common/file_write.hpp"

namespace zun {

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
    std::vector<ChartMark> marks{};   // points marked with a ring and a label
    bool logarithmicX = false;
    bool bars = false;                // each point a bar from 0, one unit of x wide at most
    double height = 190;              // points
};

class PdfDocument {
public:
    // Starts the document, written through `out` (nothing is written
    // without one: a pass that only counts the pages); `creationDate` is
    // written into its metadata as given ("2026-12-12T09:30:00Z").
    PdfDocument(FileWrite* out, const std::string& title, const std::string& creationDate);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void Title(const std::string& text, const std::string& subtitle);
    void Heading(const std::string& text);
    // Ends the page unless nothing stands on it yet.
    void NewPage();
    void Paragraph(const std::string& text);
    // Rows of cells; the first row is drawn as a heading row when `header`.
    // Column widths are shares of the text width. A note below the table
    // stays on the page of its last row.
    void Table(const std::vector<double>& columnShares, const std::vector<std::vector<std::string>>& rows,
               bool header, const std::string& note = {});
    void Chart(const ChartSpec& chart);
    // Two charts of the same height beside each other.
    void ChartPair(const ChartSpec& left, const ChartSpec& right);

    // Numbers the pages "k / pages" at their foot (else "k").
    void SetPageCount(int pages);
    // The pages the document had when it was finished.
    int Pages() const { return pages_; }

    // Writes the last page and ends the document; raises an Error when cairo
    // could not make it or a write failed. The caller commits the file.
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int pages_ = 0;
};

}  // namespace zun
