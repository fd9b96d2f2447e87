#pragma once
// The text of an entry box as the calculations read it. Where the user's
// locale writes decimals with a comma, a box may hold "20,5": it is read as
// "20.5". The point always works; texts the windows write keep the point.
#include <QString>
#include <string>

namespace zun::ui {

// The typed text, its one decimal comma made a point when the locale's
// decimal separator is the comma and the text holds no point; any other
// text as typed (so that a message quotes it as it stands).
std::string EntryText(const QString& typed);

}  // namespace zun::ui
