// zun-size bus FILE: several drives on one DC bus, sized from each drive's
// own cycle: the braking sum and the shared bus, each worst window found
// exactly and sized as a simple duty.
#include <algorithm>
#include <ostream>

#include "bus/bus_duty.hpp"
#include "cases/result_json.hpp"
#include "cli/cli_support.hpp"
#include "cli/energy_output.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun::cli {

// Each row is indented two spaces and its label padded to 22 columns, so the values of one block
// start in the same column.
static void PrintRows(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows) {
    for (const auto& [label, value] : rows) out << "  " << PadColumns(label, 22) << value << "\n";
}

// Prints a sized bus as text in a fixed order: name, figure rows, drive table, braking sum, shared
// bus, and last the energy of the sum HandedSum picks, when that sum has one. RunBus and RunCase
// both print buses through it.
void PrintBus(std::ostream& out, const BusFile& bus, const BusResult& r) {
    out << Fill(ZUN_TR("Readable", "Bus %1"), {PrintableText(bus.name)}) << "\n";
    PrintRows(out, BusFigureRows(r));
    // The drives as a table, each column as wide as its widest cell.
    std::vector<std::vector<std::string>> table{BusDriveHeaders()};
    for (auto& row : BusDriveRows(bus, r)) table.push_back(std::move(row));
    // One width per header cell, grown to the widest cell of that column, measured in display
    // columns rather than bytes.
    std::vector<std::size_t> widths(table.front().size(), 0);
    for (const auto& row : table)
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayColumns(row[c]));
    for (const auto& row : table) {
        std::string line = " ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += ' ';
            // Each cell gets a space before it and is padded one column past its width, so columns
            // stand at least two spaces apart: with a width of 5, a first cell "ab" makes the line
            // begin "  ab    ".
            line += PadColumns(row[c], widths[c] + 1);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    }
    out << Translate("Bus", kBrakingSumTitle) << "\n";
    PrintRows(out, BusSumRows(r.brakingSum));
    out << Translate("Bus", kSharedBusTitle) << "\n";
    PrintRows(out, BusSumRows(r.sharedBus));
    // The energy of the sum handed over, as the simple duty's.
    const BusSum& handed = HandedSum(r);
    if (handed.sized.energy) PrintEnergy(out, *handed.sized.energy, false);
}

namespace {

// The bus command's options as CLI11 fills them; an empty string means the option was not given.
struct BusOptions {
    std::string file;
    std::string table;
    std::string saveBus;
    std::string svg;
    std::string report;
    bool json = false;
};

// Checks outputs against inputs, reads the bus, checks again with its drives' files, sizes it,
// then writes --save-bus, --svg, the text or JSON result and the report, in that order.
int RunBus(const BusOptions& o, Streams s) {
    // Nothing is written over what the bus is read from: the bus file, the
    // table, and (once the bus names them) its drives' case files.
    std::vector<std::pair<std::string, std::string>> inputs = {{ZUN_TR("zun-size", "the bus file it reads"), o.file},
                                                               TableInput(o.table)};
    const std::vector<std::pair<std::string, std::string>> outputs = {
        {"--save-bus", o.saveBus}, {"--svg", o.svg}, {"--report", o.report}};
    // This check runs before the bus file is read, so a clash with the bus file or the table is
    // refused even when the bus cannot be read.
    if (const auto same = OutputClashText(outputs, inputs)) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    try {
        const BusFile bus = ReadBusFile(o.file);
        for (const BusDrive& d : bus.drives)
            if (!d.file.empty())
                inputs.emplace_back(ZUN_TR("zun-size", "a drive's case file it reads"), d.file.string());
        // The second check adds the drives' case files, which are known only once the bus is read;
        // nothing has been written at either check.
        if (const auto same = OutputClashText(outputs, inputs)) {
            s.err << "zun-size: " << *same << "\n";
            return kExitUsage;
        }
        const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
        const BusResult r = SizeBus(bus, tables);
        // Reading and sizing come before any file is written, so a bus that throws there leaves no
        // saved bus, picture or report behind.
        if (!o.saveBus.empty()) WriteBusFile(o.saveBus, bus);
        if (!o.svg.empty()) WriteWhole(o.svg, SvgText(BusPictureOf(bus, r)), "The picture", s);
        if (o.json) {
            s.out << JsonLine(BusJson(bus, r)) << "\n";
        } else {
            PrintBus(s.out, bus, r);
        }
        // The report comes after the result is printed, so if the report fails the output stays
        // but the exit is kExitError.
        if (!o.report.empty()) {
            try {
                WriteBusReport(o.report, bus, r);
            } catch (const Error& e) {
                s.err << "zun-size: " << Fill(ZUN_TR("zun-size", "no report is written: %1"), {e.text()}) << "\n";
                return kExitError;
            }
        }
        return kExitOk;
    } catch (const Error& e) {
        // A bus that never brakes is not a failure: its message goes to standard output and the
        // run succeeds, unless a report was asked for, which then cannot be written.
        if (e.said().code == std::string("never_brakes")) {
            s.out << e.text() << "\n";
            if (!o.report.empty()) {
                s.err << "zun-size: " << Fill(ZUN_TR("zun-size", "no report is written: %1"), {e.text()}) << "\n";
                return kExitError;
            }
            return kExitOk;
        }
        return ReportFailure(s.err, e);
    }
}

}  // namespace

// Registers the bus subcommand. The options live in a shared BusOptions that the callback holds,
// and status is captured by reference, so it must outlive parsing.
void AddBusCommand(CLI::App& app, Streams streams, int& status) {
    auto o = std::make_shared<BusOptions>();
    CLI::App* sub = app.add_subcommand(
        "bus", ZUN_TR_NOOP("zun-size", "Several drives on one DC bus (.zunbus), sized from each drive's own cycle"));
    sub->add_option("file", o->file, ZUN_TR_NOOP("zun-size", "The bus file"))->required()->check(NonEmptyPath());
    sub->add_option("--table", o->table,
                    ZUN_TR_NOOP("zun-size", "Derating table file (default: bked.txt as the program finds it)"))
        ->check(NonEmptyPath());
    sub->add_option("--save-bus", o->saveBus, ZUN_TR_NOOP("zun-size", "Also save the bus, whole, to this file"))
        ->check(NonEmptyPath());
    sub->add_option("--svg", o->svg,
                    ZUN_TR_NOOP("zun-size",
                                "Also draw both sums over the horizon, the shared bus's worst window shaded, as SVG "
                                "to this file (- for the output)"))
        ->check(NonEmptyPath());
    sub->add_option("--report", o->report,
                    ZUN_TR_NOOP("zun-size",
                                "Also write the bus report, a PDF, to this file: the shared bus's current selection, "
                                "then every drive, both sums and the chart"))
        ->check(NonEmptyPath());
    sub->add_flag("--json", o->json,
                  ZUN_TR_NOOP("zun-size", "Write one JSON object: both sums, their worst windows and duties"));
    sub->callback([o, streams, &status]() { status = RunBus(*o, streams); });
}

}  // namespace zun::cli
