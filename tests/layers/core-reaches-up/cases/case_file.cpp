// The case format reaching up into the report it feeds.
#include "report/report_facts.hpp"
