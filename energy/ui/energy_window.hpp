#pragma once
// "Energy and payback": beside the main window, the usage and money entries
// and what the unit returns in a year against a braking resistor, computed
// again at every change of an entry from the last finished calculation of
// the main window's tab shown. The entries are remembered between runs.
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <memory>
#include <string>

#include "common/texts.hpp"
#include "common/ui/zun_window.hpp"
#include "energy/energy.hpp"

class QBarSet;
class QChartView;
class QComboBox;
class QGroupBox;

class QFormLayout;

namespace zun::ui {

inline constexpr const char* kEnergyWindowText = ZUN_TR_NOOP("Energy", "Energy and payback…");

class EnergyWindow : public ZunWindow {
    Q_OBJECT

public:
    EnergyWindow();

    // The calculation the figures come from; nothing when the tab shown
    // has none that ran to its end.
    void SetCase(std::shared_ptr<const EnergyCase> sized);

    EnergyEntries Entries() const;
    // Shows the entries of an opened case.
    void SetEntries(const EnergyEntries& entries);

    // The entry box of an option ("energy-price"), the category list, and
    // the label of a figure by its JSON key ("kwh_per_year", "max_resistance").
    QLineEdit* Entry(const std::string& option) const;
    QComboBox* Category() const { return category_; }
    QLabel* Figure(const std::string& key) const;
    QLabel* SourceLabel() const { return source_; }
    QLabel* ErrorLabel() const { return error_; }
    QChartView* CategoryChart() const { return chart_; }

signals:
    // The entries changed: the report takes them.
    void entriesChanged(const zun::EnergyEntries& entries);

protected:
    void Retranslate() override;

private:
    void Recompute();
    void Show(const EnergyResult& r);

    std::shared_ptr<const EnergyCase> case_;
    std::map<std::string, QLineEdit*> entries_;
    std::map<std::string, QWidget*> rows_;  // the row of an entry that only one kind has
    QComboBox* category_ = nullptr;
    std::map<std::string, QLabel*> figures_;
    std::map<QLabel*, QFormLayout*> figureRows_;  // the form each figure's row is in
    QLabel* source_ = nullptr;
    QGroupBox* entriesGroup_ = nullptr;
    QFormLayout* form_ = nullptr;
    QLabel* method_ = nullptr;
    std::vector<QGroupBox*> figureGroups_;
    std::map<QLabel*, const char*> figureLabels_;  // each figure's name, as designed
    QLabel* error_ = nullptr;
    QChartView* chart_ = nullptr;
    QBarSet* bars_ = nullptr;
    QBarSet* chosen_ = nullptr;
    bool loading_ = false;
};

}  // namespace zun::ui
