// zun-size batch: one row, sized by the same calculation as the single-case
// commands (or taken from its case, already sized), kept, then written.
#include <algorithm>

#include "cli/batch.hpp"
#include "cases/case_sizing.hpp"
#include "common/text.hpp"

namespace zun::cli {

// The first call of a batch brings the header, which goes to Header and is not counted; every
// later call is a data row, counted in rows_ before it is sized, so the "row" number written for
// it starts at 1.
void Batch::Row(std::vector<std::string>& cells, std::size_t given) {
    if (!headerSeen_) {
        headerSeen_ = true;
        Header(cells, given);
        return;
    }
    ++rows_;
    // Short rows are padded with empty cells and long rows lose their extra ones, so every header
    // index is in range below; `given` keeps the count as read. For example, with a header of 7
    // columns, a row of 5 is padded to 7, and SizeRow still sees 5 and fails the row.
    cells.resize(header_.size());
    RowOutcome r = SizeRow(cells, given);
    if (!r.error.empty()) ++failed_;
    // The row is kept in the project before the read note and UTF-8 messages below are added, so
    // those only reach the output.
    if (project_ && keepRows_) KeepCase(cells, r);

    if (!readNote_.empty()) r.messages.push_back({"case_read_note", readNote_, {}, nullptr});
    // Cells go out as valid UTF-8, whatever they held; the row says so.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // Cells that are plain ASCII are left alone, which spares ValidUtf8 for most of them.
        const bool ascii =
            std::all_of(cells[k].begin(), cells[k].end(), [](char c) { return static_cast<unsigned char>(c) < 0x80u; });
        if (ascii) continue;
        bool replaced = false;
        cells[k] = ValidUtf8(cells[k], &replaced);
        if (replaced) {
            r.messages.push_back(Say(kSaidCellNotUtf8, {PrintableText(header_[k])}));
        }
    }

    if (o_.format == "csv") {
        WriteCsvRow(cells, r);
    } else {
        WriteJsonRow(cells, r);
    }
    output_.Flush();
    // Progress is checked every 4096 rows; ShowProgress itself stays silent during the first
    // second.
    if (progress_ && rows_ % 4096 == 0) ShowProgress();
}

// The row's results, or the error that stopped it; its report too when
// asked for.
RowOutcome Batch::SizeRow(const std::vector<std::string>& cells, std::size_t given) {
    RowOutcome r;
    try {
        if (given != header_.size()) {
            throw RowError::Of(Say(kSaidRowCells, {std::to_string(given), std::to_string(header_.size())}));
        }
        const RowCells row(cells, columns_);
        // The energy block's entries, from the row's energy columns.
        EnergyEntries entries;
        // Each energy column's cell is stored through its member pointer into the entries passed
        // to the calculation.
        for (const auto& [index, field] : energyIndex_) entries.*field = cells[index];
        std::optional<Error> failure;
        if (elevator_) {
            // A column absent from the header leaves a null cell, so ElevatorInputTexts keeps that
            // entry's initial text.
            ElevatorCells elevatorCells(kElevatorColumns.size(), nullptr);
            for (std::size_t k = 0; k < kElevatorColumns.size(); ++k) {
                if (elevatorIndex_[k]) elevatorCells[k] = &cells[*elevatorIndex_[k]];
            }
            ElevatorTexts texts = ElevatorInputTexts(row, elevatorCells);
            // When RunCases sets given_, the sizing already done by SizeProject is reused instead
            // of calculating again; the texts are still read from the cells.
            ElevatorSizing sized = given_
                                       ? given_->ElevatorSized()
                                       : SizeElevatorCase(texts, entries, tables_, o_.headroom, !o_.reportDir.empty());
            r.headroom = std::move(sized.headroom);
            r.elevator = ElevatorRow{texts, std::move(sized.result)};
            r.messages = r.elevator->result.messages;
            r.notes = r.elevator->result.notes;
            r.warnings = r.elevator->result.warnings;
            r.energy = std::move(sized.energy);
            failure = std::move(sized.failure);
        } else {
            SimpleSelectionInputs in = SimpleInputs(row);
            SimpleSizing sized = given_ ? given_->SimpleSized() : SizeSimpleCase(in, entries, tables_, o_.headroom);
            r.headroom = std::move(sized.headroom);
            r.simple = SimpleRow{in, std::move(sized.result)};
            r.messages = r.simple->result.messages;
            r.notes = r.simple->result.notes;
            r.warnings = r.simple->result.warnings;
            r.energy = std::move(sized.energy);
            failure = std::move(sized.failure);
        }
        // A calculation failure becomes the row's error, with the entry it names as the error
        // column.
        if (failure) {
            r.error = ErrorBoxText(failure->text());
            r.errorColumn = failure->entry();
            r.errorCode = failure->code();
            r.errorArgs = failure->said().args;
        }
        // Reports are written only for rows that sized without an error.
        if (r.error.empty() && !o_.reportDir.empty()) WriteRowReport(cells, r);
    } catch (const RowError& e) {
        r.error = e.text;
        r.errorColumn = e.column;
        r.errorCode = e.code;
        r.errorArgs = e.args;
    } catch (const Error& e) {
        r.error = ErrorBoxText(e.text());
        r.errorCode = e.code();
        r.errorArgs = e.said().args;
    }
    return r;
}

}  // namespace zun::cli
