// The table reader on arbitrary bytes, handed over in chunks of any size;
// on whatever loads, the look-ups give finite numbers or an error.
#include <cstdint>
#include <string_view>

#include "common/error.hpp"
#include "fuzz_support.hpp"
#include "rating/derating_table.hpp"

using namespace zun;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 97;  // the first byte picks the chunk size
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    DeratingTable table;
    try {
        table = ParseDeratingTable(text, "fuzz", chunk);
    } catch (const Error& e) {
        fuzz::Check(!e.text().empty(), "an empty error text");
        fuzz::Check(e.text().find('\0') == std::string::npos, "a NUL in the error text");
        return 0;
    }
    for (const auto& row : table.rows) {
        for (float v : row) {
            fuzz::CheckFinite(v, "a loaded table value");
            fuzz::Check(!(v < 0.0f), "a negative permissible current loaded");
        }
    }
    // Look-ups at the duty classes, between them, and at the ends of the times.
    for (float duty : {0.01f, 0.99f, 1.0f, 10.0f, 17.5f, 25.0f, 33.3f, 40.0f, 59.9f, 60.0f, 80.0f, 99.9f, 100.0f}) {
        for (int index : {1, 2, 100, 3999, 4000}) {
            try {
                const float p = PermissibleCurrent(table, duty, index);
                fuzz::CheckFinite(p, "a permissible current");
                fuzz::CheckFinite(EquivalentCurrent(20.0f, p), "an equivalent current");
            } catch (const Error&) {}
        }
    }
    return 0;
}
