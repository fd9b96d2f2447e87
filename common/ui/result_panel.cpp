#include "common/ui/result_panel.hpp"

#include <QLabel>
#include <QPalette>

namespace zun::ui {
namespace {

constexpr const char* kEntriesProperty = "zunEntries";
constexpr const char* kStaleProperty = "zunStale";

void SetStale(QLabel* panel, bool stale) {
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, stale ? QColor(0x9E, 0x9E, 0x9E) : QColor(Qt::black));
    panel->setPalette(palette);
    panel->setProperty(kStaleProperty, stale);
    panel->setToolTip(stale ? QString::fromUtf8(kStaleToolTip) + panel->property(kEntriesProperty).toString()
                            : QString());
}

}  // namespace

ResultPanels::ResultPanels(std::initializer_list<QLabel*> panels, QString entries)
    : panels_(panels), entries_(std::move(entries)) {}

ResultPanels::~ResultPanels() {
    unsigned bit = 1;
    for (QLabel* panel : panels_) {
        if (!(written_ & bit) && !panel->text().isEmpty()) SetStale(panel, true);
        bit <<= 1;
    }
}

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
    if (!panel->text().isEmpty() && !IsStale(panel)) SetStale(panel, true);
}

}  // namespace zun::ui
