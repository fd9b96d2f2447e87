/*
 * Builds a coverage grid by sweeping two text entries of a case over their ranges and sizing every
 * combination into one cell. ReadMapRanges checks the two ranges first. MapSimple and MapElevator
 * pass no energy entries and share one table source across all cells. Map walks y in the outer
 * loop and x in the inner one, and its progress callback may stop the walk after any row.
 */
#include "cases/coverage_map.hpp"

#include "common/error.hpp"
#include "common/text.hpp"
#include "elevator/elevator_model.hpp"

namespace zun {
namespace {

template <typename Sizing>
MapCell CellOf(const Sizing& s, const std::optional<UnitModel>& model, std::optional<float> x) {
    MapCell c;
    if (s.failure) {
        c.status = ErrorBoxText(s.failure->text());
        c.failed = true;
        c.errorEntry = s.failure->entry();
        c.errorCode = s.failure->code();
        c.errorArgs = s.failure->said().args;
        return c;
    }
    c.status = SizingStatus(s.result);
    c.selectionCurrent = x;
    if (model) c.model = model->name;
    return c;
}

// Every cell of the grid, row by row, `size(texts)` giving one.
template <typename Texts, typename Size>
CoverageMap Map(const Texts& texts, std::string Texts::*xField, std::string Texts::*yField, const SweepRange& x,
                const SweepRange& y, const MapProgress& progress, Size size) {
    CoverageMap map;
    map.x = x;
    map.y = y;
    map.xTexts = SweepValueTexts(x);
    map.yTexts = SweepValueTexts(y);
    const std::size_t total = map.xTexts.size() * map.yTexts.size();
    map.cells.reserve(total);
    // One copy is changed in place, so each cell has the current y and x texts and every other
    // field as given.
    Texts changed = texts;
    for (const std::string& yText : map.yTexts) {
        changed.*yField = yText;
        for (const std::string& xText : map.xTexts) {
            changed.*xField = xText;
            map.cells.push_back(size(changed));
        }
        // Asked after each whole row; returning false stops the walk. A 5×4 map stopped after row
        // 2 holds 10 of 20 cells and is not complete.
        if (progress && !progress(map.cells.size(), total)) {
            map.complete = map.cells.size() == total;
            break;
        }
    }
    return map;
}

}  // namespace

std::pair<SweepRange, SweepRange> ReadMapRanges(const std::string& x, const std::string& y, bool elevator) {
    SweepRange rx = ReadSweepRange(x, elevator);
    SweepRange ry = ReadSweepRange(y, elevator);
    for (const SweepRange* r : {&rx, &ry}) {
        // Each side is limited separately, so a grid holds at most kMaxMapSide squared cells.
        if (r->count > kMaxMapSide) {
            throw Error::Coded("map_invalid",
                               Fill(ZUN_TR("Sweep", "A map has at most %1 values along a side; %2 asks for %3"),
                                    {std::to_string(kMaxMapSide), r->entry, std::to_string(r->count)}));
        }
    }
    // The same entry on both axes would make x overwrite y in every cell.
    if (rx.entry == ry.entry) {
        throw Error::Coded("map_invalid",
                           Fill(ZUN_TR("Sweep", "The map's two entries must differ; both are %1"), {rx.entry}));
    }
    return {rx, ry};
}

CoverageMap MapSimple(const SimpleSelectionInputs& in, const SweepRange& x, const SweepRange& y,
                      const TableSource& tables, const MapProgress& progress) {
    // One source serves every cell's sizing.
    const TableSource once = TableReadOnce(tables);
    const EnergyEntries none;
    CoverageMap map = Map(in, SimpleEntryField(x.entry), SimpleEntryField(y.entry), x, y, progress,
                          [&](const SimpleSelectionInputs& changed) {
                              const SimpleSizing s = SizeSimpleCase(changed, none, once);
                              return CellOf(s, s.result.model, s.result.selectionCurrent);
                          });
    map.voltage = in.voltage;
    return map;
}

CoverageMap MapElevator(const ElevatorTexts& t, const SweepRange& x, const SweepRange& y, const TableSource& tables,
                        const MapProgress& progress) {
    const TableSource once = TableReadOnce(tables);
    const EnergyEntries none;
    CoverageMap map = Map(
        t, ElevatorEntryField(x.entry), ElevatorEntryField(y.entry), x, y, progress, [&](const ElevatorTexts& changed) {
            // No headroom and no chart sampling for a cell, since no cell's charts are drawn.
            const ElevatorSizing s = SizeElevatorCase(changed, none, once, false, false);
            const auto& q = s.result.requirement;
            return CellOf(s, s.result.model, q ? std::optional<float>(q->selectionCurrent) : std::nullopt);
        });
    map.voltage = t.voltage;
    return map;
}

}  // namespace zun
