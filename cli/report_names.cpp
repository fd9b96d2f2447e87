#include "cli/report_names.hpp"

#include <utility>

#include <cctype>
#include <cstdint>

#include "common/text.hpp"

namespace zun::cli {
namespace {

// Unicode format characters (bidirectional overrides and isolates, zero
// widths, the soft hyphen, the byte-order mark, ...), which make a name
// read as something else.
bool IsFormatCharacter(long c) {
    return c == 0xAD || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||
           (c >= 0xE0000 && c <= 0xE007F);
}

// A short hash of a text for a shortened name (FNV-1a, 32 bits).
std::string ShortHash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(8, '0');
    for (int k = 7; k >= 0; --k, h >>= 4) out[static_cast<std::size_t>(k)] = kHex[h & 0xF];
    return out;
}

}  // namespace

std::string SafeFileName(const std::string& name) {
    std::string safe;
    ForEachCodePoint(name, [&](long c, std::string_view bytes) {
        if (c < 0) {
            safe += '_';
        } else if (c < 0x80) {
            safe += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'
                        ? static_cast<char>(c)
                        : '_';
        } else if (c > 0x9F && !IsFormatCharacter(c)) {
            safe += bytes;
        }
    });
    while (!safe.empty() && safe.front() == '.') safe.erase(safe.begin());
    return safe;
}

ReportNames::ReportNames(std::size_t maxNameBytes, std::set<std::string> existing)
    : maxBytes_(maxNameBytes), existing_(std::move(existing)) {}

std::string ReportNames::Next(const std::string& wanted) {
    constexpr std::size_t kExtension = 4;  // ".pdf"
    constexpr std::size_t kCount = 8;      // "-" and a count of up to seven digits
    const std::size_t room = maxBytes_ > kExtension + kCount + 16 ? maxBytes_ - kExtension - kCount : 16;
    std::string base = wanted;
    if (base.size() > room) {
        const std::size_t cut = Utf8CutLength(base, room - 9);  // "~" and eight hex digits
        base = base.substr(0, cut) + "~" + ShortHash(wanted);
    }
    std::string name = base;
    long avoidedNow = 0;
    auto take = [&](const std::string& n) {
        if (existing_.count(n + ".pdf")) {
            ++avoidedNow;
            return false;
        }
        return given_.insert(n).second;
    };
    if (!take(name)) {
        long& next = nextCount_[base];
        if (next < 2) next = 2;
        do {
            name = base + "-" + std::to_string(next++);
        } while (!take(name));
    }
    if (avoidedNow > 0) ++avoided_;
    return name + ".pdf";
}

}  // namespace zun::cli
