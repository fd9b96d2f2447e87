#pragma once
// The whole text of the error that a call raises, or "(no error)".
#include <string>

#include "common/error.hpp"

namespace zun::test {

std::string ErrorOf(const auto& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.text();
    }
    return "(no error)";
}

}  // namespace zun::test
