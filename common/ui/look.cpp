/*
 * Sets up the windows' fonts and colours. Font substitutions map the family names the layouts ask
 * for onto installed families. ApplyLook reads the zunFont and zunBackground properties a form
 * puts on its widgets, and turns them into a pixel-sized font and a filled background. It walks
 * the widget tree parents first.
 */
#include "common/ui/look.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace zun::ui {

void InstallFontSubstitutions() {
    // Chinese in a sans-serif that matches the Latin text (Noto Sans CJK TC),
    // AR PL UMing where it is missing; Latin in Liberation.
    const QString noto = QStringLiteral("Noto Sans CJK TC");
    const QStringList chinese = {noto, QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK")};
    // Later families in each list are tried when earlier ones are missing. Each Latin family is
    // followed by the Chinese ones so that Chinese text still finds glyphs.
    QFont::insertSubstitutions(kMingLiU, chinese);
    QFont::insertSubstitutions(kArial, QStringList{QStringLiteral("Liberation Sans")} + chinese);
    QFont::insertSubstitutions(kMsSansSerif, QStringList{QStringLiteral("Liberation Sans")} + chinese);
    QFont::insertSubstitutions(kTimesNewRoman, QStringList{QStringLiteral("Liberation Serif")} + chinese);
    // Menus and dialogs: Latin in Liberation Sans, not in a Chinese font's
    // Latin letters.
    QFont application = QApplication::font();
    application.setFamilies(QStringList{QStringLiteral("Liberation Sans")} + chinese);
    QApplication::setFont(application);
}

QFont PixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // A line edit paints its text area with Base; other widgets paint with Window.
    palette.setColor(qobject_cast<QLineEdit*>(widget) ? QPalette::Base : QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, most widgets do not paint the palette's background colour.
    widget->setAutoFillBackground(true);
}

namespace {

void ApplyOwnLook(QWidget* widget) {
    const QVariant font = widget->property("zunFont");
    if (font.isValid()) {
        const QStringList parts = font.toString().split(QLatin1Char(','));
        // For "Arial,17,bold,stretch 96" this gives Arial at 17 pixels, bold, and the loop below
        // adds stretch 96. A missing size reads as 0.
        QFont f = PixelFont(parts.value(0), parts.value(1).toInt(), parts.contains(QStringLiteral("bold")));
        for (const QString& part : parts) {
            if (part.startsWith(QStringLiteral("stretch "))) f.setStretch(part.mid(8).toInt());
        }
        widget->setFont(f);
    }
    const QVariant background = widget->property("zunBackground");
    if (background.isValid()) SetBackground(widget, QColor(background.toString()));
}

void ApplyLookBelow(QWidget* parent) {
    for (QObject* child : parent->children()) {
        // Child windows, such as dialogs parented here, are not walked into.
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            ApplyOwnLook(widget);
            ApplyLookBelow(widget);
        }
    }
}

}  // namespace

void ApplyLook(QWidget* root) {
    ApplyOwnLook(root);
    ApplyLookBelow(root);
}

}  // namespace zun::ui
