#pragma once
// Result panels keep their text when a calculation does not write them (an
// over-current, an error, a continuous duty); such a text no longer belongs
// to the entries, and the panel says so: grey, with a tooltip "from the
// calculation before: …" naming the entries it came from. A calculation
// that writes the panel again shows it as current.
#include <QString>
#include <initializer_list>
#include <vector>

class QLabel;

namespace zun::ui {

inline constexpr const char* kStaleToolTip = "from the calculation before: ";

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

}  // namespace zun::ui
