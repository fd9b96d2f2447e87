/*
 * Turns an entry's typed text into the text the calculations parse, and accepts one decimal comma
 * where the locale writes decimals with a comma.
 */
#include "common/ui/entry_text.hpp"

#include <QLocale>

namespace zun::ui {

std::string EntryText(const QString& typed) {
    // The locale is read once, on the first call, and kept for the rest of the run.
    static const bool commaLocale = QLocale().decimalPoint() == QStringLiteral(",");
    if (commaLocale && typed.count(QLatin1Char(',')) == 1 && !typed.contains(QLatin1Char('.'))) {
        QString text = typed;
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text.toStdString();
    }
    return typed.toStdString();
}

}  // namespace zun::ui
