#pragma once
// Result panels keep their text when a calculation does not write them (an
// over-current, an error, a continuous duty); such a text no longer belongs
// to the entries, and the panel says so: grey, with a tooltip "from the
// calculation before: …" naming the entries it came from. A calculation
// that writes the panel again shows it as current.
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/said.hpp"

class QLabel;

namespace zun::ui {

inline constexpr const char* kStaleToolTip = QT_TRANSLATE_NOOP("ResultPanel", "from the calculation before: ");

// Collects what one calculation writes into its panels; when it ends (to
// its end or by an error), every panel it did not write that holds a text
// is marked stale.
class ResultPanels {
public:
    // `entries`: the entries of this calculation, for the tooltip of its
    // results once they are stale ("380V, 20 A, 45 ℃, t 10 s, T 40 s").
    ResultPanels(std::initializer_list<QLabel*> panels, QString entries);
    ~ResultPanels();
    ResultPanels(const ResultPanels&) = delete;
    ResultPanels& operator=(const ResultPanels&) = delete;

    void Show(QLabel* panel, const QString& text);

private:
    std::vector<QLabel*> panels_;
    QString entries_;
    unsigned written_ = 0;  // a bit per panel, in the list's order
};

bool IsStale(const QLabel* panel);

// Marks a panel that holds a result stale: its entries have changed since.
void MarkStale(QLabel* panel);

// Shows a calculation's notes and warnings beside its result, not in a
// box: the first two in the label (warnings first, in their colour), all of
// them in its tooltip; an empty label when there are none. A result's
// headroom ("up to 22.6 A, 50.3 ℃") comes first, what lies beyond it in the
// tooltip.
void ShowNotes(QLabel* label, const std::vector<Said>& notes, const std::vector<Said>& warnings,
               const std::string& headroom = {}, const std::string& beyond = {});

// The label of a box for an error about its value ("Current(A): The
// current -5 A cannot be negative"); other errors keep their text.
QString NamedByBox(const QString& label, const QString& text);

}  // namespace zun::ui
