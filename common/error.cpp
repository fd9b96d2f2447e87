#include "common/error.hpp"

#include <locale.h>

#include <cstring>

namespace zun {

std::string SystemErrorText(int error) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? ::strerror_l(error, c) : std::strerror(error);
}


std::string ErrorBoxText(const std::string& text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') return text + ".";
    return text;
}

}  // namespace zun
