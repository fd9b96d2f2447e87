// A window of cases/ that writes reports: report/ sits above cases/.
#include "report/sizing_report.hpp"
