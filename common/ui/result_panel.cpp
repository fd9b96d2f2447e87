/*
 * Keeps result labels marked with whether their text still belongs to the current entries. A
 * ResultPanels object lives for one calculation and records which of its labels Show wrote. When
 * it is destroyed, it greys out every other label that still holds text. The stale flag and the
 * entries behind a label's text are kept as dynamic properties on the QLabel, so IsStale and
 * MarkStale work on any label without the object. ShowNotes and NamedByBox format notes, warnings
 * and error texts for display.
 */
#include "common/ui/result_panel.hpp"

#include <QCoreApplication>

#include <QLabel>
#include <QRegularExpression>
#include <QPalette>
#include <QStringList>

#include "common/error.hpp"

namespace zun::ui {
namespace {

// Dynamic properties on each label: the entries text from its last Show, and whether it is stale.
constexpr const char* kEntriesProperty = "zunEntries";
constexpr const char* kStaleProperty = "zunStale";

void SetStale(QLabel* panel, bool stale) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, stale ? QColor(0x9E, 0x9E, 0x9E) : QColor(Qt::black));
    panel->setPalette(palette);
    panel->setProperty(kStaleProperty, stale);
    // The tooltip names the entries stored by the last Show; a label never shown gets the bare
    // prefix.
    panel->setToolTip(stale ? QCoreApplication::translate("ResultPanel", kStaleToolTip) +
                                  panel->property(kEntriesProperty).toString()
                            : QString());
}

}  // namespace

ResultPanels::ResultPanels(std::initializer_list<QLabel*> panels, QString entries)
    : panels_(panels), entries_(std::move(entries)) {}

// Also runs when an error unwinds the calculation, so panels it left unwritten are greyed too. Bit
// k stands for the k-th listed panel; an unwritten panel with empty text is left as it is.
ResultPanels::~ResultPanels() {
    unsigned bit = 1;
    for (QLabel* panel : panels_) {
        if (!(written_ & bit) && !panel->text().isEmpty()) SetStale(panel, true);
        bit <<= 1;
    }
}

// A label that is not in the list sets no bit, but it still gets the text and is shown as current.
void ResultPanels::Show(QLabel* panel, const QString& text) {
    unsigned bit = 1;
    for (QLabel* p : panels_) {
        if (p == panel) written_ |= bit;
        bit <<= 1;
    }
    panel->setText(text);
    panel->setProperty(kEntriesProperty, entries_);
    SetStale(panel, false);
}

bool IsStale(const QLabel* panel) { return panel->property(kStaleProperty).toBool(); }

void MarkStale(QLabel* panel) {
    // Empty or already stale panels are skipped, so an already stale panel's tooltip and palette
    // are not set again.
    if (!panel->text().isEmpty() && !IsStale(panel)) SetStale(panel, true);
}

void ShowNotes(QLabel* label, const std::vector<Said>& notes, const std::vector<Said>& warnings,
               const std::string& headroom, const std::string& beyond) {
    // With 1 warning and 3 notes there are 4 items: the label shows the warning, the first note
    // and "+2 more", and the tooltip shows all four.
    constexpr int kShown = 2;
    QStringList items;
    // Each said in the language of the moment, however long ago it was said.
    for (const Said& w : warnings) items << QStringLiteral("⚠ ") + QString::fromStdString(ErrorBoxText(SayAgain(w)));
    for (const Said& n : notes) items << QStringLiteral("ⓘ ") + QString::fromStdString(ErrorBoxText(SayAgain(n)));
    QStringList shown = items.mid(0, kShown);
    if (items.size() > kShown)
        shown << QCoreApplication::translate("ResultPanel", "+%1 more: point here to read them")
                     .arg(items.size() - kShown);
    QStringList tip = items;
    if (!headroom.empty()) {
        // A figure keeps its unit on its line; each entry's figure has a line.
        QString figures = QString::fromStdString(headroom);
        // A space after a digit becomes a no-break space, and then each ", " becomes a line break:
        // "up to 22.6 A, 50.3 ℃" becomes "up to 22.6 A," and "50.3 ℃" on two lines.
        figures.replace(QRegularExpression(QStringLiteral("(\\d) ")), QStringLiteral("\\1\u00A0"));
        const QString line = QCoreApplication::translate("ResultPanel", "↕ Headroom %1")
                                 .arg(figures.replace(QStringLiteral(", "), QStringLiteral(",\n")));
        // The headroom line goes above the notes and does not count toward the two shown.
        shown.prepend(line);
        tip.prepend(QCoreApplication::translate("ResultPanel", "%1 (each alone; beyond: %2)")
                        .arg(line, QString::fromStdString(beyond)));
    }
    label->setText(shown.join(QLatin1Char('\n')));
    label->setToolTip(tip.join(QLatin1Char('\n')));
    QPalette palette = label->palette();
    // The colour follows whether any warning exists, even one that the label does not show.
    palette.setColor(QPalette::WindowText, warnings.empty() ? QColor(0x1F, 0x3A, 0x5F) : QColor(0x8A, 0x4B, 0x00));
    label->setPalette(palette);
}

QString NamedByBox(const QString& label, const QString& text) {
    // A label " Current(A): " gives "Current(A): " followed by the text; an empty label, or a lone
    // ":", leaves the text unchanged.
    QString name = label.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.isEmpty() ? text : name + QStringLiteral(": ") + text;
}

}  // namespace zun::ui
