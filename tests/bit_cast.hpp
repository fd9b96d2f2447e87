#pragma once
// The bits of a value as another type of the same size: std::bit_cast,
// which the browser's standard library lacks.
#include <cstring>

namespace zun::test {

template <typename To, typename From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace zun::test
