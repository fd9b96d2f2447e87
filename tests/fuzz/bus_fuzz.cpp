// Bus files from arbitrary bytes: reading never crashes or grows without
// bound, a bus read is written back whole, and each drive's cycle (from
// any duty kind) and its worst window hold only finite figures. Sizing over
// the horizon is bounded by its own count of segments (tested apart).
#include <cmath>
#include <cstdint>
#include <string>

#include "bus/bus_duty.hpp"
#include "common/error.hpp"
#include "fuzz_support.hpp"

using namespace zun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto table = [] {
        auto t = std::make_shared<LoadedTable>();
        t->table = LoadDeratingTable(ZUN_SOURCE_DIR "/data/bked.txt");
        return t;
    }();
    try {
        const BusFile bus = ReadBusText(std::string(reinterpret_cast<const char*>(data), size), "bus");
        const std::string text = bus.doc.dump(2);
        fuzz::Check(ReadBusText(text, "again").doc == bus.doc, "a bus does not read back to itself");
        for (const BusDrive& d : bus.drives) {
            try {
                const DriveCycle c = DriveCycleOf(d.duty, VoltageClass::V380, SharedTableSource(table));
                fuzz::CheckFinite(c.cycle, "cycle");
                fuzz::CheckFinite(c.peakBraking, "peak");
                Profile braking;
                for (const ProfilePiece& p : c.power) {
                    fuzz::CheckFinite(p.from, "power");
                    fuzz::CheckFinite(p.to, "power");
                    braking.push_back({p.start, p.length, std::max(0.0, p.from), std::max(0.0, p.to)});
                }
                for (const bool periodic : {true, false}) {
                    const WorstWindow w = WorstWindowOf(braking, c.cycle, c.cycle / 3, periodic);
                    fuzz::CheckFinite(w.charge, "charge");
                    fuzz::Check(w.charge >= -1e-9 * (1 + c.peakBraking * c.cycle), "a negative charge");
                }
            } catch (const Error&) {
                // A drive whose duty cannot be a cycle is named.
            }
        }
    } catch (const Error&) {
        // A text that is not a bus is refused with a message.
    }
    return 0;
}
