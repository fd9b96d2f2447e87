/*
 * Builds CSV text in a caller's string: AppendRow separates cells with commas and ends each row
 * with CRLF, and AppendCell quotes a cell only when it holds a comma, quote, CR or LF. Joined
 * concatenates texts with a separator.
 */
#include "cli/batch_output.hpp"

#include <algorithm>

namespace zun::cli {

void AppendCell(std::string& out, const std::string& cell) {
    // One pass over the cell (find_first_of looks each byte up in the set).
    const bool plain =
        std::none_of(cell.begin(), cell.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (plain) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        // Each quote is doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) out += ',';
        AppendCell(out, cells[k]);
    }
    out += "\r\n";
}

std::string Joined(const std::vector<std::string>& texts, const char* separator) {
    std::string out;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (k > 0) out += separator;
        out += texts[k];
    }
    return out;
}

}  // namespace zun::cli
