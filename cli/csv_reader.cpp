#include "cli/csv_reader.hpp"

#include <cctype>

namespace zun::cli {}  // namespace zun::cli
