// The browser edition's binding: the core's calculations, each called with
// JSON text and answering JSON text, so that the page only reads entries
// and shows results. Nothing here computes a figure.
#include <emscripten/bind.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bus/bus_duty.hpp"
#include "cases/case_file.hpp"
#include "cases/case_sizing.hpp"
#include "cases/choices.hpp"
#include "cases/coverage_map.hpp"
#include "cases/json_reader.hpp"
#include "cases/project_sizing.hpp"
#include "cases/result_json.hpp"
#include "cases/sweep.hpp"
#include "cases/trace_sizing.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "duty/simple_selection.hpp"
#include "duty/working_condition_profile.hpp"
#include "elevator/elevator_model.hpp"
#include "help/help_texts.hpp"
#include "help/performance_curves.hpp"
#include "inertia/inertia_catalogue.hpp"
#include "machines/machine_duty.hpp"
#include "rating/derating_table.hpp"
#include "rating/unit_catalogue.hpp"
#include "report/report_content.hpp"

namespace zun::web {
namespace {

using Json = nlohmann::json;

// The table the page loaded: the shipped one, or the file the user chose.
std::shared_ptr<const LoadedTable>& Table() {
    static std::shared_ptr<const LoadedTable> table;
    return table;
}

std::string Text(const Json& j) { return JsonLine(j); }

// What the page's errors call the texts it hands over.
std::string PageCase() { return ZUN_TR("Web", "the page's case"); }
std::string PageProject() { return ZUN_TR("Web", "the page's project"); }

// The language of the core's texts, as the page chose it: "en" or "zh-TW"
// (any other tag gives English).
void SetLanguage(const std::string& tag) { SetTextLanguage(ParseLanguage(tag).value_or(Language::English)); }

Json ErrorJson(const Error& e) {
    Json j = Json::object();
    PutErrorJson(j, e, e.text());
    j["error_box"] = ErrorBoxText(e.text());
    if (!e.entry().empty()) j["entry"] = e.entry();
    return j;
}

Json Points(const std::vector<ChartPoint>& points) {
    Json xs = Json::array(), ys = Json::array();
    for (const ChartPoint& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    return {{"x", xs}, {"y", ys}};
}

// The result's figures as the report writes them: five significant
// digits (the exact value stays in the JSON).
Json ReadableFigures(const Json& result) {
    Json readable = Json::object();
    for (const auto& [key, value] : result.items()) {
        if (value.is_number_float()) readable[key] = ReadableNumber(value.get<double>());
    }
    for (const char* part : {"energy", "resistor"}) {
        if (!result.contains(part)) continue;
        for (const auto& [key, value] : result[part].items()) {
            const std::string name = std::string(part) + "." + key;
            if (value.is_number_float()) readable[name] = ReadableNumber(value.get<double>());
            if (!value.is_array()) continue;
            Json texts = Json::array();
            for (const Json& item : value) {
                if (item.is_number()) texts.push_back(ReadableNumber(item.get<double>()));
                if (item.is_object() && item.contains("car_load") && item.contains("energy")) {
                    texts.push_back(ReadableNumber(item["car_load"].get<double>()) +
                                    " %: " + ReadableNumber(item["energy"].get<double>() / 1000.0) + " kJ");
                }
                if (item.is_string()) texts.push_back(item);
            }
            readable[name] = texts;
        }
    }
    return readable;
}

// The model against its limit: the share used and the next smaller model,
// as zun-size's readable output and the report give them.
Json MarginJson(VoltageClass voltage, float selectionCurrent, const UnitModel& model,
                const std::vector<float>& permissible) {
    const ModelMargin m = MarginOfModel(voltage, selectionCurrent, model, permissible);
    Json j = {{"model", m.model.name}, {"limit", FormatNumber(m.model.limit)}};
    j["share"] = m.sharePercent ? Json(FixedText(*m.sharePercent, 1)) : Json(nullptr);
    j["next_smaller"] = m.nextSmaller
                            ? Json{{"model", m.nextSmaller->name}, {"limit", FormatNumber(m.nextSmaller->limit)}}
                            : Json(nullptr);
    return j;
}

TableSource PageTableSource() {
    return [] {
        if (!Table())
            throw Error::Coded(
                "table_not_found",
                ZUN_TR("Web", "No derating table is loaded: open the page again, or choose a table file"));
        return Table();
    };
}

// The report as blocks in order, for the print view to lay out.
class JsonReport final : public ReportDocument {
public:
    void Title(const std::string& text, const std::string& subtitle) override {
        blocks_.push_back({{"type", "title"}, {"text", text}, {"subtitle", subtitle}});
    }
    void Heading(const std::string& text) override { blocks_.push_back({{"type", "heading"}, {"text", text}}); }
    void NewPage() override { blocks_.push_back({{"type", "page"}}); }
    void Paragraph(const std::string& text) override { blocks_.push_back({{"type", "paragraph"}, {"text", text}}); }
    void Table(const std::vector<double>& shares, const std::vector<std::vector<std::string>>& rows, bool header,
               const std::string& note) override {
        blocks_.push_back({{"type", "table"}, {"shares", shares}, {"rows", rows}, {"header", header}, {"note", note}});
    }
    void Chart(const ChartSpec& chart) override {
        blocks_.push_back({{"type", "charts"}, {"charts", {ChartJson(chart)}}});
    }
    void ChartPair(const ChartSpec& left, const ChartSpec& right) override {
        blocks_.push_back({{"type", "charts"}, {"charts", {ChartJson(left), ChartJson(right)}}});
    }
    void Drawing(const Picture& picture) override {
        blocks_.push_back({{"type", "drawing"}, {"svg", SvgText(picture)}, {"title", picture.title}});
    }
    const Json& blocks() const { return blocks_; }

private:
    static Json ChartJson(const ChartSpec& c) {
        Json series = Json::array(), marks = Json::array();
        for (const ChartSeries& s : c.series) {
            Json points = Points(s.points);
            series.push_back({{"name", s.name}, {"colour", s.colour}, {"x", points["x"]}, {"y", points["y"]}});
        }
        for (const ChartMark& m : c.marks) marks.push_back({{"x", m.at.x}, {"y", m.at.y}, {"label", m.label}});
        return {{"title", c.title}, {"x_title", c.xTitle}, {"y_title", c.yTitle}, {"log_x", c.logarithmicX},
                {"bars", c.bars},   {"series", series},    {"marks", marks}};
    }
    Json blocks_ = Json::array();
};

// Sizes a case: the result as zun-size --json writes it, or the failure;
// the messages in order, the notes, and what a case file keeps.
std::string SizeCase(const std::string& caseText, const std::string& tableSha256) {
    try {
        const SizingCase sized = SizingCase::FromJson(ReadJson(caseText, PageCase()), PageCase());
        // The one sizing of a case file's case, as the window and zun-size case have it.
        const CaseOutcome o = zun::SizeCase(sized, PageTableSource(), tableSha256, true);
        Json out = Json::object();
        const bool elevator = o.kind == SizingCase::Kind::Elevator;
        out["kind"] = elevator ? "elevator" : "simple";
        auto finish = [&](const auto& s) {
            out["messages"] = SaidJson(s.result.messages);
            out["notes"] = SaidJson(s.notes);
            // Said beside the result, after an error too: they may explain it.
            out["warnings"] = SaidJson(s.result.warnings);
            if (s.failure) {
                out.update(ErrorJson(*s.failure));
            } else {
                out["result"] = SizingJson(s);
                out["readable"] = ReadableFigures(out["result"]);
            }
        };
        if (elevator) {
            const ElevatorSizing s = o.ElevatorSized();
            finish(s);
            const ElevatorResult& r = s.result;
            if (!s.failure && r.model && r.requirement && r.inputs && r.inputs->voltage) {
                out["margin"] = MarginJson(*r.inputs->voltage, r.requirement->selectionCurrent, *r.model,
                                           r.requirement->PermissibleCurrents());
            }
            // The segments and the energy block as the report lays them out.
            if (!s.failure) {
                JsonReport sections;
                DrawSegmentsTable(sections, r);
                if (s.energy) DrawEnergySection(sections, *s.energy, true, false);
                out["sections"] = sections.blocks();
            }
            out["check_messages"] = s.result.checkMessages;
            if (s.result.charts) {
                const CyclePoints& c = *s.result.charts;
                out["charts"] = {
                    {"vfd_current", Points(c.vfdCurrent)},    {"unit_current", Points(c.unitCurrent)},
                    {"motor_speed", Points(c.motorSpeed)},    {"current_axis", {c.currentMin, c.currentMax}},
                    {"speed_axis", {c.speedMin, c.speedMax}}, {"thinned", c.thinned}};
            }
        } else {
            const SimpleSizing s = o.SimpleSized();
            finish(s);
            // A machine's cycle beside the duty's result, as zun-size case writes it.
            if (o.machine && out.contains("result")) {
                out["result"]["machine"] = MachineJson(o.machine->texts, o.machine->cycle);
            }
            const SimpleSelectionResult& r = s.result;
            if (!s.failure && r.model && r.selectionCurrent && o.simpleInputs.voltage) {
                std::vector<float> permissible;
                if (r.permissibleCurrent) permissible.push_back(*r.permissibleCurrent);
                out["margin"] = MarginJson(*o.simpleInputs.voltage, *r.selectionCurrent, *r.model, permissible);
            }
            if (!s.failure && s.energy) {
                JsonReport sections;
                DrawEnergySection(sections, *s.energy, false, false);
                out["sections"] = sections.blocks();
            }
        }
        // A case opened with a saved result: tell when the table or the
        // program now gives another.
        if (o.changed) out["changed"] = *o.changed;
        if (o.headroom && !o.failed) {
            out["headroom_text"] = HeadroomText(*o.headroom);
            out["headroom_beyond"] = HeadroomBeyondText(*o.headroom);
        }
        out["model_now"] = o.saved.model ? Json(*o.saved.model) : Json(nullptr);
        SizingCase kept = sized;
        kept.SetSaved(o.saved);
        out["case_text"] = kept.Text();
        return Text(out);
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(
            ErrorJson(Error::Coded("case_invalid", Fill(ZUN_TR("Web", "The case cannot be read: %1"), {e.what()}))));
    }
}

// A report's facts of the page's table, made at `madeAt` (s since 1970).
ReportFacts PageReportFacts(const std::string& tableSha256, double tableBytes, bool shipped, double madeAt,
                            const std::string& name, const std::string& notes) {
    return {.version = ProgramVersion(),
            .madeAt = static_cast<std::time_t>(madeAt),
            .tablePath = PageTableSource()()->path.string(),
            .tableBytes = static_cast<std::uintmax_t>(tableBytes),
            .tableSha256 = tableSha256,
            .shippedTable = shipped,
            .caseName = name,
            .caseNotes = notes};
}

// The sizing report of a case, as the PDF report has it, made with the
// page's table; `madeAt` in seconds since 1970.
std::string Report(const std::string& caseText, const std::string& tableSha256, double tableBytes, bool shipped,
                   double madeAt) {
    try {
        const SizingCase sized = SizingCase::FromJson(ReadJson(caseText, PageCase()), PageCase());
        const TableSource tables = PageTableSource();
        const ReportFacts facts =
            PageReportFacts(tableSha256, tableBytes, shipped, madeAt, sized.name(), sized.notes());
        JsonReport doc;
        auto refuse = [](const std::optional<Error>& failure) {
            if (failure) {
                throw Error::Coded(
                    "report_refused",
                    Fill(ZUN_TR("Report", "No report is written for a calculation that ended in an error: %1"),
                         {failure->text()}));
            }
        };
        if (sized.kind() == SizingCase::Kind::Elevator) {
            const ElevatorSizing s = SizeElevatorCase(sized.ElevatorInputs(), sized.Energy(), tables);
            refuse(s.failure);
            DrawElevatorReport(doc, facts, *s.result.table, sized.ElevatorInputs(), s.result,
                               s.energy ? &*s.energy : nullptr);
        } else if (const auto machine = sized.Machine()) {
            // A machine's duty as its cycle hands it over.
            const MachineDuty duty =
                MachineDutyOf(*machine, sized.SimpleInputs().voltage, sized.SimpleInputs().temperatureText);
            const SimpleSizing s = SizeSimpleCase(duty.inputs, sized.Energy(), tables);
            refuse(s.failure);
            DrawSimpleReport(doc, facts, *s.result.table, duty.inputs, s.result, nullptr,
                             s.energy ? &*s.energy : nullptr);
            DrawMachineSection(doc, duty);
        } else {
            const std::optional<TraceRecord> trace = sized.Trace();
            const SimpleSizing s =
                SizeSimpleCase(sized.SimpleInputs(), sized.Energy(), tables, false,
                               trace ? TraceEnergyShare(trace->figures, sized.SimpleInputs()) : std::nullopt);
            refuse(s.failure);
            const std::optional<WorkingConditionProfile> profile = sized.Profile();
            DrawSimpleReport(doc, facts, *s.result.table, sized.SimpleInputs(), s.result, profile ? &*profile : nullptr,
                             s.energy ? &*s.energy : nullptr);
        }
        return Text({{"blocks", doc.blocks()}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(ErrorJson(
            Error::Coded("report_refused", Fill(ZUN_TR("Web", "The report cannot be made: %1"), {e.what()}))));
    }
}

// The project report's blocks, as the desktop's project report draws them:
// the summary of every case, then each case that ran to its end.
std::string ProjectReport(const std::string& projectText, const std::string& tableSha256, double tableBytes,
                          bool shipped, double madeAt) {
    try {
        const SizingProject project = ReadProjectText(projectText, PageProject());
        if (project.cases.empty()) {
            throw Error::Coded("project_empty",
                               ZUN_TR("Web", "The project has no cases yet: add the entries of a tab first"));
        }
        const TableSource tables = PageTableSource();
        const std::vector<CaseOutcome> outcomes =
            SizeProject(project, tables, [&](const LoadedTable&) { return tableSha256; });
        ReportFacts facts{.version = ProgramVersion(),
                          .madeAt = static_cast<std::time_t>(madeAt),
                          .tablePath = tables()->path.string(),
                          .tableBytes = static_cast<std::uintmax_t>(tableBytes),
                          .tableSha256 = tableSha256,
                          .shippedTable = shipped};
        JsonReport doc;
        DrawProjectReport(doc, facts, project.name, outcomes);
        return Text({{"blocks", doc.blocks()}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(ErrorJson(
            Error::Coded("report_refused", Fill(ZUN_TR("Web", "The project report cannot be made: %1"), {e.what()}))));
    }
}

// Reads a table file's text; the page shows the error and keeps the table
// it had.
std::string LoadTable(const std::string& text, const std::string& name) {
    try {
        auto loaded = std::make_shared<LoadedTable>();
        loaded->table = ParseDeratingTable(text, name);
        loaded->path = name;
        Table() = std::move(loaded);
        return Text({{"ok", true}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    }
}

// A chosen table file measured before it is read: the core's bound and text.
std::string CheckTableSize(const std::string& name, double bytes) {
    if (!(bytes > static_cast<double>(kMaxTableFileBytes))) return Text({{"ok", true}});
    return Text(
        ErrorJson(Error::Coded("table_too_large", TableTooLargeText(name, static_cast<std::uintmax_t>(bytes)))));
}

std::string EvaluateSteps(const std::string& stepsText) {
    try {
        WorkingConditionProfile steps;
        for (const Json& step : Json::parse(stepsText))
            steps.push_back({step.value("current", ""), step.value("time", "")});
        const ProfileSummary p = EvaluateProfile(steps);
        Json out = {{"points", Points(p.points)}, {"thinned", p.thinned}, {"point_count", p.pointCount}};
        if (p.axisMax) out["axis_max"] = *p.axisMax;
        out["warnings"] = SaidJson(p.warnings);
        if (p.failure) out.update(ErrorJson(*p.failure));
        if (p.failure && p.failedStep) out["step"] = *p.failedStep;
        if (!p.failure) {
            out["time"] = p.workingTimeText;
            out["period"] = p.periodText;
            out["current"] = p.currentText;
        }
        return Text(out);
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(
            ErrorJson(Error::Coded("steps_invalid", Fill(ZUN_TR("Web", "The steps cannot be read: %1"), {e.what()}))));
    }
}

// The machine duties' form in the page's language: each kind's tag, name
// and entries (option, label, the default an empty box takes), the bench's
// bound of steps and its columns, and the segment table's columns.
std::string MachineForm() {
    Json kinds = Json::array();
    for (MachineKind kind : {MachineKind::Hoist, MachineKind::Stop, MachineKind::Conveyor, MachineKind::Bench}) {
        Json entries = Json::array();
        for (const MachineEntry& e : MachineEntriesOf(kind)) {
            entries.push_back(
                {{"option", e.option}, {"label", Translate("Machine", e.label)}, {"default", e.fallback}});
        }
        kinds.push_back({{"tag", MachineKindTag(kind)},
                         {"name", Translate("Machine", MachineKindName(kind))},
                         {"entries", entries}});
    }
    return Text(
        {{"kinds", kinds},
         {"steps", kBenchSteps},
         {"step_columns", {ZUN_TR("Web", "Time (s)"), ZUN_TR("Web", "Speed (rpm)"), ZUN_TR("Web", "Torque (N·m)")}},
         {"segment_columns", MachineSegmentHeaders()}});
}

// A machine's cycle (its block as a case keeps it) at the voltage class
// ("220", "380", "440" or "" for none): the cycle as zun-size --json writes
// it, its figures' rows, the chart and the texts handed over; or the error,
// with the entry it names.
std::string MachineCycleOfPage(const std::string& machineText, const std::string& voltage) {
    try {
        nlohmann::ordered_json doc = {{"format", kCaseFormat}, {"version", kCaseVersion}, {"kind", "simple"}};
        doc["machine"] = ReadJson(machineText, PageCase());
        const SizingCase sized = SizingCase::FromJson(std::move(doc), PageCase());
        const MachineDuty duty = MachineDutyOf(*sized.Machine(), VoltageChoice(voltage), "");
        Json rows = Json::array();
        for (const auto& [label, value] : MachineFigureRows(duty.cycle)) rows.push_back({label, value});
        Json segments = Json::array();
        for (const MachineSegment& s : duty.cycle.segments) {
            segments.push_back({s.name, duty.cycle.continuous ? ZUN_TR("Report", "continuous") : ReadableNumber(s.time),
                                ReadableNumber(s.startPower), ReadableNumber(s.endPower),
                                ReadableNumber(s.startCurrent), ReadableNumber(s.endCurrent)});
        }
        return Text({{"machine", MachineJson(duty.texts, duty.cycle)},
                     {"rows", rows},
                     {"segments", segments},
                     {"svg", SvgText(MachinePicture(duty.cycle))}});
    } catch (const Error& e) {
        Json out = ErrorJson(e);
        if (e.said().code == std::string("never_brakes")) out["never_brakes"] = true;
        return Text(out);
    } catch (const std::exception& e) {
        return Text(ErrorJson(
            Error::Coded("machine_invalid", Fill(ZUN_TR("Web", "The machine cannot be read: %1"), {e.what()}))));
    }
}

std::string PageBus() { return ZUN_TR("Web", "the page's bus"); }

// A bus (its document as a .zunbus file holds it) sized with the page's
// table: the result as zun-size bus --json writes it, the rows the window
// and the report show (the drives, the bus's figures, each sum's), the
// chart; or the error, with each drive's duty when the bus could be read.
std::string BusSize(const std::string& busText) {
    BusFile bus;
    try {
        bus = ReadBusText(busText, PageBus());
    } catch (const Error& e) {
        Json out = ErrorJson(e);
        out["headers"] = BusDriveHeaders();
        return Text(out);
    } catch (const std::exception& e) {
        Json out =
            ErrorJson(Error::Coded("bus_invalid", Fill(ZUN_TR("Web", "The bus cannot be read: %1"), {e.what()})));
        out["headers"] = BusDriveHeaders();
        return Text(out);
    }
    Json kinds = Json::array();
    for (const BusDrive& d : bus.drives) kinds.push_back(BusDriveKind(d.duty));
    try {
        const BusResult r = SizeBus(bus, PageTableSource());
        auto pairs = [](const std::vector<std::pair<std::string, std::string>>& rows) {
            Json out = Json::array();
            for (const auto& [label, value] : rows) out.push_back({label, value});
            return out;
        };
        return Text({{"kinds", kinds},
                     {"bus", BusJson(bus, r)},
                     {"headers", BusDriveHeaders()},
                     {"drives", BusDriveRows(bus, r)},
                     {"figures", pairs(BusFigureRows(r))},
                     {"titles", {Translate("Bus", kBrakingSumTitle), Translate("Bus", kSharedBusTitle)}},
                     {"braking_sum", pairs(BusSumRows(r.brakingSum))},
                     {"shared_bus", pairs(BusSumRows(r.sharedBus))},
                     {"svg", SvgText(BusPictureOf(bus, r))}});
    } catch (const Error& e) {
        Json out = ErrorJson(e);
        out["kinds"] = kinds;
        out["headers"] = BusDriveHeaders();
        if (e.said().code == std::string("never_brakes")) out["never_brakes"] = true;
        return Text(out);
    }
}

// The bus report, as zun-size bus --report has it, made with the page's
// table; `madeAt` in seconds since 1970.
std::string BusReport(const std::string& busText, const std::string& tableSha256, double tableBytes, bool shipped,
                      double madeAt) {
    try {
        const BusFile bus = ReadBusText(busText, PageBus());
        const BusResult r = SizeBus(bus, PageTableSource());
        JsonReport doc;
        DrawBusReport(doc, PageReportFacts(tableSha256, tableBytes, shipped, madeAt, bus.name, {}), bus, r);
        return Text({{"blocks", doc.blocks()}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(ErrorJson(
            Error::Coded("report_refused", Fill(ZUN_TR("Web", "The report cannot be made: %1"), {e.what()}))));
    }
}

// The inertia of a motor chosen in the 220 V (voltage 220) or 380 V list.
std::string LookUp(int voltage, int index) {
    const std::optional<float> inertia =
        voltage == 220 ? LookUpInertia(0, index, std::nullopt) : LookUpInertia(1, std::nullopt, index);
    if (!inertia) return Text({{"inertia", nullptr}});
    return Text({{"inertia", SingleJson(*inertia)}, {"inertia_text", InertiaText(*inertia)}});
}

// What the page lists and draws: the choices, the catalogues, the curves
// and the help texts.
std::string Catalogues() {
    Json j;
    j["version"] = ProgramVersion();
    j["voltages"] = Json::array();
    for (VoltageClass v : {VoltageClass::V220, VoltageClass::V380, VoltageClass::V440}) {
        j["voltages"].push_back({{"option", std::to_string(VoltageNumber(v))}, {"text", VoltageText(v)}});
    }
    j["conditions"] = {{{"option", "dc"}, {"text", kConditionTexts[0]}},
                       {{"option", "ac"}, {"text", kConditionTexts[1]}}};
    j["suspensions"] = {kSuspensionTexts[0], kSuspensionTexts[1]};
    Json models = Json::object();
    for (VoltageClass v : {VoltageClass::V220, VoltageClass::V380, VoltageClass::V440}) {
        Json list = Json::array();
        for (const UnitModel& m : UnitCatalogue(v)) list.push_back({{"name", m.name}, {"limit", m.limit}});
        models[std::to_string(VoltageNumber(v))] = list;
    }
    j["models"] = models;
    Json items220 = Json::array(), items380 = Json::array();
    for (const InertiaEntry& e : InertiaCatalogue()) {
        items220.push_back(e.item220);
        items380.push_back(e.item380);
    }
    j["inertia"] = {{"220", items220}, {"380", items380}};
    Json curves = Json::array();
    for (const PerformanceCurve& c : PerformanceCurves()) {
        Json xs = Json::array(), ys = Json::array();
        for (const auto& [x, y] : c.points) {
            xs.push_back(x);
            ys.push_back(y);
        }
        curves.push_back(
            {{"name", c.name}, {"duty", c.duty}, {"rgb", c.rgb}, {"end_time", c.endTime}, {"x", xs}, {"y", ys}});
    }
    j["curves"] = curves;
    j["limits"] = {{"case_name", kCaseNameCharacters}, {"case_notes", kCaseNotesCharacters}};
    j["help"] = {{"weighting", kWeightingHelp},
                 {"me-efficiency", kEfficiencyHelp},
                 {"reduction-ratio", kReductionRatioHelp},
                 {"vfd-voltage", kVfdVoltageHelp},
                 {"pf-motor", kMotorPowerFactorHelp},
                 {"pf-generator", kGeneratorPowerFactorHelp},
                 {"energy", kEnergyMethodHelp}};
    return Text(j);
}

// The case a tab opened (from a file, a project or the work kept) with the
// case its boxes show set into it, as the windows update the case they
// opened: every key this version does not know stays in its place.
std::string UpdatedCase(const std::string& openedText, const std::string& shownText) {
    try {
        const SizingCase opened = SizingCase::FromJson(ReadJson(openedText, PageCase()), PageCase());
        const SizingCase shown = SizingCase::FromJson(ReadJson(shownText, PageCase()), PageCase());
        // The case's own text, so that its keys keep their order.
        return "{\"case\": " + opened.Updated(shown).Text() + "}";
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(
            ErrorJson(Error::Coded("case_invalid", Fill(ZUN_TR("Web", "The case cannot be read: %1"), {e.what()}))));
    }
}

// A project or case file's text, opened: its name and its cases' documents.
std::string OpenProject(const std::string& text, const std::string& name) {
    try {
        const SizingProject project = ReadProjectText(text, name);
        nlohmann::ordered_json cases = nlohmann::ordered_json::array();
        for (const SizingCase& c : project.cases) cases.push_back(c.json());
        // Keys in the order they were read; the page saves them so, and
        // hands back what it does not show (the project's unknown keys and
        // their places) when it saves the project.
        nlohmann::ordered_json opened = nlohmann::ordered_json::object();
        opened["name"] = project.name;
        opened["cases"] = std::move(cases);
        opened["keep"] = {{"extra", project.extra}, {"key_order", project.keyOrder}};
        return opened.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    }
}

// A project's file text from its name, its cases' documents and what its
// opening kept ("" for a new project); nothing is written that could not be
// opened again.
std::string ProjectText(const std::string& name, const std::string& casesText, const std::string& keepText) {
    try {
        SizingProject project;
        project.name = name;
        std::size_t k = 0;
        nlohmann::ordered_json cases = ReadJson(casesText, PageProject());
        if (!cases.is_array())
            throw Error::Coded("project_invalid", ZUN_TR("Web", "The page's project is not a list of cases"));
        if (cases.size() > kMaxProjectCases) {
            throw Error::Coded("project_too_large",
                               Fill(ZUN_TR("Web", "A project holds at most %1 cases; this one has %2: split it"),
                                    {std::to_string(kMaxProjectCases), std::to_string(cases.size())}));
        }
        for (auto& c : cases) {
            project.cases.push_back(SizingCase::FromJson(std::move(c), CaseShownName("", ++k)));
        }
        if (!keepText.empty()) {
            const nlohmann::ordered_json keep = ReadJson(keepText, PageProject());
            if (keep.contains("extra") && keep["extra"].is_object()) project.extra = keep["extra"];
            if (keep.contains("key_order") && keep["key_order"].is_array()) {
                for (const auto& key : keep["key_order"]) {
                    if (key.is_string()) project.keyOrder.push_back(key.get<std::string>());
                }
            }
        }
        std::string text = project.Text();
        if (text.size() > kMaxCaseFileBytes) {
            throw Error::Coded(
                "file_too_large",
                Fill(ZUN_TR("Web", "The project would be larger than %1 MiB, more than ZUN_ST reads: split it"),
                     {std::to_string(kMaxCaseFileBytes >> 20)}));
        }
        return Text({{"text", std::move(text)}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    } catch (const std::exception& e) {
        return Text(ErrorJson(
            Error::Coded("project_invalid", Fill(ZUN_TR("Web", "The project cannot be written: %1"), {e.what()}))));
    }
}

// What the page's "What if" tab offers for a case: its baseline, the entries
// that may vary with their labels, and (for an `entry` given) a range
// around the case's value.
std::string WhatIfOffer(const std::string& caseText, const std::string& entry, int count) {
    try {
        const SizingCase sized = SizingCase::FromJson(ReadJson(caseText, PageCase()), PageCase());
        const bool elevator = sized.kind() == SizingCase::Kind::Elevator;
        Json entries = Json::array();
        for (const std::string& e : SweepEntries(elevator))
            entries.push_back({{"entry", e}, {"label", SweepEntryLabel(e)}});
        Json out = {{"baseline", WhatIfBaselineText(sized, PageTableSource())}, {"entries", entries}};
        if (!entry.empty()) {
            const std::optional<double> value =
                elevator ? EntryValueOf(sized.ElevatorInputs(), entry) : EntryValueOf(sized.SimpleInputs(), entry);
            const SweepRange r = DefaultSweepRange(entry, value, count);
            out["from"] = FormatNumber(r.from);
            out["to"] = FormatNumber(r.to);
        }
        return Text(out);
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    }
}

// The case sized for each value of one entry (ENTRY:FROM:TO:N), as zun-size
// sweep gives it: a row per value, and the picture.
std::string SweepCase(const std::string& caseText, const std::string& range) {
    try {
        const SizingCase sized = SizingCase::FromJson(ReadJson(caseText, PageCase()), PageCase());
        const bool elevator = sized.kind() == SizingCase::Kind::Elevator;
        const SweepRange r = ReadSweepRange(range, elevator);
        std::vector<SweepPoint> points;
        std::optional<VoltageClass> voltage;
        std::optional<double> value;
        if (elevator) {
            const ElevatorTexts t = sized.ElevatorInputs();
            points = SweepElevator(t, sized.Energy(), r, PageTableSource());
            voltage = t.voltage;
            value = EntryValueOf(t, r.entry);
        } else {
            const SimpleSelectionInputs in = sized.SimpleInputs();
            points = SweepSimple(in, sized.Energy(), r, PageTableSource());
            voltage = in.voltage;
            value = EntryValueOf(in, r.entry);
        }
        Json rows = Json::array();
        for (const SweepPoint& p : points) {
            rows.push_back({{"value", p.text},
                            {"model", p.model    ? *p.model
                                      : p.failed ? p.status
                                                 : std::string(Translate("Status", p.status.c_str()))},
                            {"selection", p.selectionCurrent ? ReadableNumber(*p.selectionCurrent) : ""},
                            {"share", p.sharePercent ? FixedText(*p.sharePercent, 1) + " %" : ""},
                            {"kwh", p.kwhPerYear ? ReadableNumber(*p.kwhPerYear) : ""},
                            {"failed", p.failed},
                            {"error_code", p.failed ? Json(p.errorCode) : Json(nullptr)}});
        }
        return Text({{"rows", rows}, {"svg", SvgText(SweepPicture(r, points, voltage, value))}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    }
}

// The coverage map of a case over two entries, as zun-size map draws it;
// `progress(done, total)` is told after each row.
std::string MapCase(const std::string& caseText, const std::string& x, const std::string& y, emscripten::val progress) {
    try {
        const SizingCase sized = SizingCase::FromJson(ReadJson(caseText, PageCase()), PageCase());
        const bool elevator = sized.kind() == SizingCase::Kind::Elevator;
        const auto [rx, ry] = ReadMapRanges(x, y, elevator);
        const bool tell = progress.typeOf().as<std::string>() == "function";
        const MapProgress told = [&progress, tell](std::size_t done, std::size_t total) {
            if (tell) progress(static_cast<double>(done), static_cast<double>(total));
            return true;
        };
        std::optional<std::pair<double, double>> point;
        CoverageMap map;
        if (elevator) {
            const ElevatorTexts t = sized.ElevatorInputs();
            map = MapElevator(t, rx, ry, PageTableSource(), told);
            if (const auto a = EntryValueOf(t, rx.entry), b = EntryValueOf(t, ry.entry); a && b) point = {*a, *b};
        } else {
            const SimpleSelectionInputs in = sized.SimpleInputs();
            map = MapSimple(in, rx, ry, PageTableSource(), told);
            if (const auto a = EntryValueOf(in, rx.entry), b = EntryValueOf(in, ry.entry); a && b) point = {*a, *b};
        }
        return Text({{"svg", SvgText(CoveragePicture(map, point))}, {"cells", map.cells.size()}});
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    }
}

// A measured trace read piece by piece (the page's worker feeds its file):
// one at a time, begun with its options as typed.
struct PageTrace {
    TraceOptions options;
    std::unique_ptr<TraceParser> parser;
};
PageTrace& Trace() {
    static PageTrace trace;
    return trace;
}

// Begins a trace of `bytes` bytes named `name`: "{}", or the refusal of
// its options or its size.
std::string TraceBegin(const std::string& optionsText, const std::string& name, double bytes) {
    PageTrace& t = Trace();
    t.parser.reset();
    try {
        if (const auto refusal = TraceSizeRefusal(name, static_cast<std::uintmax_t>(bytes)))
            throw Error::Coded("trace_too_large", *refusal);
        nlohmann::ordered_json record = {{"file", name}, {"sha256", ""}};
        record["options"] = ReadJson(optionsText, "the trace's options");
        t.options = ReadTraceOptions(TraceRecordOf(record).options);
        t.parser = std::make_unique<TraceParser>(t.options);
        return "{}";
    } catch (const Error& e) {
        return Text(ErrorJson(e));
    }
}

// A step of the reading: its answer, or the error that ends the reading.
template <typename Step>
std::string TraceStep(Step&& step) {
    PageTrace& t = Trace();
    try {
        if (!t.parser) throw Error::Coded("trace_invalid", ZUN_TR("Web", "No trace is being read"));
        return step(t);
    } catch (const Error& e) {
        t.parser.reset();
        return Text(ErrorJson(e));
    } catch (const std::bad_alloc&) {
        t.parser.reset();
        return Text(ErrorJson(
            Error::Coded("trace_too_large", ZUN_TR("Web", "The trace is too large for this browser's memory"))));
    }
}

// A piece of the file: "{}", or the line that cannot be used.
std::string TraceFeed(const std::string& piece) {
    return TraceStep([&](PageTrace& t) -> std::string {
        t.parser->Feed(piece);
        return "{}";
    });
}

// The trace condensed: its figures as zun-size shows them, its picture,
// the columns found and the figures it hands over.
std::string TraceEnd() {
    return TraceStep([](PageTrace& t) {
        const MeasuredTrace read = FinishTrace(*t.parser, t.options);
        t.parser.reset();
        const TraceView v = TraceViewOf(read);
        Json rows = Json::array();
        for (const auto& [label, value] : TraceFigureRows(v.layout, v.summary)) rows.push_back({label, value});
        return Text({{"rows", rows},
                     {"warnings", SaidJson(v.summary.warnings)},
                     {"names", v.layout.names},
                     {"time_index", v.layout.timeIndex},
                     {"value_index", v.layout.valueIndex},
                     {"svg", SvgText(TracePicture(v.envelope, v.summary))},
                     {"trace", Json(TraceJson(v.summary))}});
    });
}

}  // namespace
}  // namespace zun::web

EMSCRIPTEN_BINDINGS(zun_core) {
    emscripten::function("setLanguage", &zun::web::SetLanguage);
    emscripten::function("sizeCase", &zun::web::SizeCase);
    emscripten::function("loadTable", &zun::web::LoadTable);
    emscripten::function("checkTableSize", &zun::web::CheckTableSize);
    emscripten::function("evaluateSteps", &zun::web::EvaluateSteps);
    emscripten::function("lookUpInertia", &zun::web::LookUp);
    emscripten::function("catalogues", &zun::web::Catalogues);
    emscripten::function("updatedCase", &zun::web::UpdatedCase);
    emscripten::function("openProject", &zun::web::OpenProject);
    emscripten::function("projectText", &zun::web::ProjectText);
    emscripten::function("report", &zun::web::Report);
    emscripten::function("projectReport", &zun::web::ProjectReport);
    emscripten::function("whatIfOffer", &zun::web::WhatIfOffer);
    emscripten::function("sweepCase", &zun::web::SweepCase);
    emscripten::function("mapCase", &zun::web::MapCase);
    emscripten::function("traceBegin", &zun::web::TraceBegin);
    emscripten::function("machineForm", &zun::web::MachineForm);
    emscripten::function("machineCycle", &zun::web::MachineCycleOfPage);
    emscripten::function("traceFeed", &zun::web::TraceFeed);
    emscripten::function("busSize", &zun::web::BusSize);
    emscripten::function("busReport", &zun::web::BusReport);
    emscripten::function("traceEnd", &zun::web::TraceEnd);
}
