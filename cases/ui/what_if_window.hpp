#pragma once
// "What if…" and "Coverage…": beside the main window, the case at hand as a
// baseline, sized again as one entry varies (the selection current against
// it, each model's limit a line, a row per value) or as two do (the model of
// every cell of a grid). Every value is the case sized by the same function
// as zun-size sweep and zun-size map.
#include <QWidget>
#include <utility>
#include <vector>

#include "cases/case_file.hpp"
#include "common/texts.hpp"
#include "common/ui/svg_picture.hpp"
#include "common/ui/zun_window.hpp"
#include "rating/derating_table.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QFormLayout;
class QTableWidget;

namespace zun::ui {

class MessageSink;

inline constexpr const char* kWhatIfText = ZUN_TR_NOOP("WhatIf", "What if…");
inline constexpr const char* kCoverageText = ZUN_TR_NOOP("WhatIf", "Coverage…");

// One entry's range: its choice, from, to and the number of values.
struct RangeControls {
    QComboBox* entry = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QSpinBox* count = nullptr;
};

class WhatIfWindow : public ZunWindow {
    Q_OBJECT

public:
    WhatIfWindow(MessageSink& messages, TableSource tables);

    // The case to vary (the main window's entries), on the page of the
    // sweep or of the map; each page is drawn at once for its first entries.
    void ShowCase(const zun::SizingCase& sized, bool coverage);
    // "Show" on each page: the case sized for every value.
    void ShowSweep();
    void ShowMap();
    // Stops a map being drawn; the rows done stay.
    void StopMap();

    QLabel* Baseline;
    QTabWidget* Pages;
    RangeControls Sweep;
    QPushButton* SweepButton;
    SvgPicture* SweepPicture;
    QTableWidget* SweepTable;
    RangeControls MapX;
    RangeControls MapY;
    QPushButton* MapButton;
    QPushButton* MapStopButton;
    QProgressBar* MapProgress;
    SvgPicture* MapPicture;

protected:
    void Retranslate() override;

private:
    // The case's line over the pages.
    void ShowBaseline();
    RangeControls AddRange(QWidget* page, const QString& label, int count, int maxCount);
    void OfferRange(const RangeControls& range, int count);
    std::string RangeText(const RangeControls& range) const;
    bool Elevator() const { return case_.kind() == SizingCase::Kind::Elevator; }

    MessageSink& messages_;
    TableSource tables_;
    SizingCase case_;
    bool stop_ = false;
    QFormLayout* sweepForm_ = nullptr;
    std::vector<std::pair<QFormLayout*, QLabel*>> mapForms_;  // across, upward: each form and its title
};

}  // namespace zun::ui
