#pragma once
// The core's texts in a language for the length of a scope.
#include "common/texts.hpp"

namespace zun::test {

class InLanguage {
public:
    explicit InLanguage(Language l) : before_(TextLanguage()) { SetTextLanguage(l); }
    ~InLanguage() { SetTextLanguage(before_); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    Language before_;
};

}  // namespace zun::test
