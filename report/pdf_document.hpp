#pragma once
// An A4 PDF made of headings, paragraphs, tables and line charts, laid out
// top to bottom with pango (so that Chinese texts find their font) and
// written by cairo with its fonts embedded.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/file_write.hpp"
#include "report/report_document.hpp"

namespace zun {

// The report laid out on A4 pages by cairo and pango.
class PdfDocument final : public ReportDocument {
public:
    // Starts the document, written through `out` (nothing is written
    // without one: a pass that only counts the pages); `creationDate` is
    // written into its metadata as given ("2026-12-12T09:30:00Z").
    PdfDocument(FileWrite* out, const std::string& title, const std::string& creationDate);
    ~PdfDocument() override;
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void Title(const std::string& text, const std::string& subtitle) override;
    void Heading(const std::string& text) override;
    // Ends the page unless nothing stands on it yet.
    void NewPage() override;
    void Paragraph(const std::string& text) override;
    // Rows of cells; the first row is drawn as a heading row when `header`.
    // Column widths are shares of the text width. A note below the table
    // stays on the page of its last row.
    void Table(const std::vector<double>& columnShares, const std::vector<std::vector<std::string>>& rows, bool header,
               const std::string& note = {}) override;
    void Chart(const ChartSpec& chart) override;
    // Two charts of the same height beside each other.
    void ChartPair(const ChartSpec& left, const ChartSpec& right) override;
    void Drawing(const Picture& picture) override;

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
