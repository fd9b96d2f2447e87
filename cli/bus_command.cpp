// zun-size bus FILE: several drives on one DC bus, sized from each drive's
// own cycle: the braking sum and the shared bus, each worst window found
// exactly and sized as a simple duty.
#include <ostream>

#include "bus/bus_duty.hpp"
#include "cases/result_json.hpp"
#include "cli/cli_support.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"

namespace zun::cli {
namespace {

struct BusOptions {
    std::string file;
    std::string table;
    std::string saveBus;
    std::string svg;
    bool json = false;
};

void PrintSum(std::ostream& out, const char* title, const BusSum& s) {
    out << Translate("Readable", title) << "\n";
    if (s.neverBrakes) {
        out << "  " << ZUN_TR("Readable", "Never brakes: every watt braked is taken up by drives on the same bus")
            << "\n";
        return;
    }
    const auto row = [&](const char* label, const std::string& value) {
        out << "  " << PadColumns(label, 22) << value << "\n";
    };
    row(ZUN_TR("Readable", "Worst window"),
        Fill(ZUN_TR("Readable", "%1 s to %2 s"), {ReadableNumber(s.windowStart), ReadableNumber(s.windowEnd)}));
    row(ZUN_TR("Readable", "Charge in it, S"), ReadableNumber(s.charge) + " A·s");
    row(ZUN_TR("Readable", "Peak current, P"), s.currentText + " A");
    row(ZUN_TR("Readable", "Handed over"),
        Fill(ZUN_TR("Readable", "%1 A for %2 s in every %3 s"), {s.currentText, s.timeText, s.periodText}));
    if (s.sized.failure) {
        row(ZUN_TR("Readable", "Model"), ErrorBoxText(s.sized.failure->text()));
    } else if (s.sized.result.model) {
        row(ZUN_TR("Readable", "Model"), Fill(ZUN_TR("Readable", "%1 (limit %2 A)"),
                                              {s.sized.result.model->name, FormatNumber(s.sized.result.model->limit)}));
    } else {
        row(ZUN_TR("Readable", "Model"), ZUN_TR("Readable", "none: the selection current exceeds the largest model's"));
    }
}

void PrintBus(std::ostream& out, const BusFile& bus, const BusResult& r) {
    out << Fill(ZUN_TR("Readable", "Bus %1"), {PrintableText(bus.name)}) << "\n";
    const auto row = [&](const char* label, const std::string& value) {
        out << "  " << PadColumns(label, 22) << value << "\n";
    };
    row(ZUN_TR("Readable", "Bus voltage"), ReadableNumber(r.busVoltage) + " V");
    row(ZUN_TR("Readable", "Window T"), ReadableNumber(r.window) + " s");
    row(ZUN_TR("Readable", "Horizon"),
        r.periodic ? Fill(ZUN_TR("Readable", "%1 s, the cycles' common period"), {ReadableNumber(r.horizon)})
                   : ReadableNumber(r.horizon) + " s");
    for (std::size_t k = 0; k < bus.drives.size(); ++k) {
        const std::string name = bus.drives[k].name.empty() ? CaseShownName("", k + 1) : bus.drives[k].name;
        out << "  " << PrintableExcerpt(name, 40) << ": "
            << Fill(ZUN_TR("Readable", "cycle %1 s, peak %2 A%3"),
                    {ReadableNumber(r.cycles[k]), ReadableNumber(r.peakCurrents[k]),
                     r.sharedBus.brakingInWindow[k] ? ZUN_TR("Readable", ", brakes in the shared bus's worst window")
                                                    : ""})
            << "\n";
    }
    row(ZUN_TR("Readable", "Sum of the peaks"), ReadableNumber(r.peaksSum) + " A");
    row(ZUN_TR("Readable", "Coincidence"),
        Fill(ZUN_TR("Readable", "%1 (the shared bus's peak ÷ the sum of the peaks)"), {ReadableNumber(r.coincidence)}));
    for (const std::string& note : r.notes) row(ZUN_TR("Readable", "Note"), note);
    PrintSum(out, ZUN_TR_NOOP("Readable", "Braking sum (each drive on its own bus)"), r.brakingSum);
    PrintSum(out, ZUN_TR_NOOP("Readable", "Shared bus (motoring takes braking first)"), r.sharedBus);
}

int RunBus(const BusOptions& o, Streams s) {
    // Nothing is written over what the bus is read from: the bus file, the
    // table, and (once the bus names them) its drives' case files.
    std::vector<std::pair<std::string, std::string>> inputs = {{ZUN_TR("zun-size", "the bus file it reads"), o.file},
                                                               TableInput(o.table)};
    const std::vector<std::pair<std::string, std::string>> outputs = {{"--save-bus", o.saveBus}, {"--svg", o.svg}};
    if (const auto same = OutputClashText(outputs, inputs)) {
        s.err << "zun-size: " << *same << "\n";
        return kExitUsage;
    }
    try {
        const BusFile bus = ReadBusFile(o.file);
        for (const BusDrive& d : bus.drives)
            if (!d.file.empty())
                inputs.emplace_back(ZUN_TR("zun-size", "a drive's case file it reads"), d.file.string());
        if (const auto same = OutputClashText(outputs, inputs)) {
            s.err << "zun-size: " << *same << "\n";
            return kExitUsage;
        }
        const TableSource tables = o.table.empty() ? FoundTableSource() : FileTableSource(o.table);
        const BusResult r = SizeBus(bus, tables);
        if (!o.saveBus.empty()) WriteBusFile(o.saveBus, bus);
        if (!o.svg.empty()) WriteWhole(o.svg, SvgText(BusPictureOf(r)), "The picture", s);
        if (o.json) {
            s.out << JsonLine(BusJson(bus, r)) << "\n";
        } else {
            PrintBus(s.out, bus, r);
        }
        return kExitOk;
    } catch (const Error& e) {
        if (e.said().code == std::string("never_brakes")) {
            s.out << e.text() << "\n";
            return kExitOk;
        }
        return ReportFailure(s.err, e);
    }
}

}  // namespace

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
    sub->add_flag("--json", o->json,
                  ZUN_TR_NOOP("zun-size", "Write one JSON object: both sums, their worst windows and duties"));
    sub->callback([o, streams, &status]() { status = RunBus(*o, streams); });
}

}  // namespace zun::cli
