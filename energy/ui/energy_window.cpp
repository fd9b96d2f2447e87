/*
 * A window that edits the energy entries and shows the energy block of the last finished sizing
 * passed in through SetCase. The form is built from kEnergyEntryFields: a usage-category list plus
 * one line edit for each other entry. The figures are labels keyed by name, in two groups beside a
 * stacked bar chart by category. Every edit or list change runs Recompute, which saves all entries
 * to QSettings, emits entriesChanged, enables the rows for the case's kind and hands the result of
 * CaseEnergyKeepingWhatHolds to Show. The loading_ flag keeps programmatic fills from recomputing
 * once per field, and Retranslate relabels everything and then recomputes.
 */
#include "energy/ui/energy_window.hpp"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLegend>
#include <QScreen>
#include <QSettings>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include "common/numerics.hpp"
#include "common/ui/chart_support.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "help/help_texts.hpp"

namespace zun::ui {
namespace {

// The typed entries in the order of the form: every energy entry but the
// usage category, which is a list of its own.
struct EntryRow {
    const char* option;
    const char* label;
    std::string EnergyEntries::*field;
    int kinds;  // 1: elevator only, 2: simple only, 3: both
};

std::vector<EntryRow> EntryRows() {
    std::vector<EntryRow> rows;
    for (const EnergyEntryField& f : kEnergyEntryFields) {
        // The category is a list built separately, so it is left out of the typed rows.
        if (std::string(f.option) == "usage-category") continue;
        rows.push_back({f.option, f.label, f.field, (f.elevator ? 1 : 0) | (f.simple ? 2 : 0)});
    }
    return rows;
}

const std::vector<EntryRow> kEntryRows = EntryRows();

struct FigureRow {
    const char* key;
    const char* label;
};
// The keys are the object names of the figure labels and the names that Show and Figure look them
// up by. The labels stay untranslated here and are translated in Retranslate.
const FigureRow kYearRows[] = {
    {"round_trip_energy", QT_TRANSLATE_NOOP("EnergyWindow", "Energy per round trip at that car load")},
    {"return_power", QT_TRANSLATE_NOOP("EnergyWindow", "Returned power while working")},
    {"kwh_per_year", QT_TRANSLATE_NOOP("EnergyWindow", "Energy per year at the mains")},
    {"savings_per_year", QT_TRANSLATE_NOOP("EnergyWindow", "Savings per year")},
    {"payback_years", QT_TRANSLATE_NOOP("EnergyWindow", "Simple payback")},
    {"co2_kg_per_year", QT_TRANSLATE_NOOP("EnergyWindow", "CO₂ avoided per year")},
};
const FigureRow kResistorRows[] = {
    {"peak_power", QT_TRANSLATE_NOOP("EnergyWindow", "Peak braking power")},
    {"average_power", QT_TRANSLATE_NOOP("EnergyWindow", "Average over the cycle")},
    {"max_resistance", QT_TRANSLATE_NOOP("EnergyWindow", "Largest resistance for the peak")},
    {"chopper_voltage", QT_TRANSLATE_NOOP("EnergyWindow", "at the switch-on voltage")},
    {"braking_travel_energy", QT_TRANSLATE_NOOP("EnergyWindow", "Largest single braking travel")},
    {"heat_kwh_per_year", QT_TRANSLATE_NOOP("EnergyWindow", "Heat per year instead of energy returned")},
    {"heat_average_power", QT_TRANSLATE_NOOP("EnergyWindow", "Average heat in the cabinet")},
};

QString FigureText(const std::optional<double>& value, const char* unit) {
    // An absent figure shows a dash, which Show later takes as a figure that does not apply, and
    // it hides that row.
    if (!value) return QStringLiteral("—");
    // An empty unit adds no trailing space.
    return QString::fromStdString(ReadableNumber(*value)) + (*unit ? QStringLiteral(" ") + unit : QString());
}

// Loading and saving use the same organisation and application names, so what Recompute writes is
// what the constructor reads back.
QSettings Settings() { return QSettings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST")); }

}  // namespace

EnergyWindow::EnergyWindow() : ZunWindow(QString(), QSize(900, 700), kWindow, PixelFont(kArial, 13)) {
    setObjectName(QStringLiteral("EnergyWindow"));
    SetClosesOnEscape(true);
    auto* outer = new QHBoxLayout(this);

    auto* entries = new QGroupBox(this);
    entriesGroup_ = entries;
    auto* form = new QFormLayout(entries);
    category_ = new QComboBox(entries);
    category_->setObjectName(QStringLiteral("usage-category"));
    // One more item than there are categories: index 0 stands for none and index k for category k,
    // which Entries and SetEntries rely on.
    for (int k = 0; k <= kUsageCategoryCount; ++k) category_->addItem(QString());
    form->addRow(QString(), category_);
    form_ = form;
    rows_["usage-category"] = category_;
    for (const EntryRow& row : kEntryRows) {
        auto* edit = new QLineEdit(entries);
        edit->setObjectName(QString::fromLatin1(row.option));
        edit->setProperty("option", QString::fromLatin1(row.option));
        form->addRow(QString(), edit);
        entries_[row.option] = edit;
        // rows_ gets the category and only the entries of a single kind, not those both kinds
        // share.
        if (row.kinds != 3) rows_[row.option] = edit;
    }
    auto* method = new QLabel(entries);
    method_ = method;
    method->setObjectName(QStringLiteral("method"));
    method->setWordWrap(true);
    method->setFont(PixelFont(kArial, 11));
    form->addRow(method);
    outer->addWidget(entries, 2);

    auto* right = new QVBoxLayout;
    source_ = new QLabel(this);
    source_->setObjectName(QStringLiteral("source"));
    source_->setWordWrap(true);
    right->addWidget(source_);
    // Each figure label starts as a dash and is registered under its key, together with its
    // untranslated label and its form layout, so Retranslate can relabel the row and Show can hide
    // it.
    auto figureGroup = [&](const auto& rows) {
        auto* group = new QGroupBox(this);
        figureGroups_.push_back(group);
        auto* grid = new QFormLayout(group);
        for (const FigureRow& row : rows) {
            auto* value = new QLabel(QStringLiteral("—"), group);
            value->setObjectName(QString::fromLatin1(row.key));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addRow(QString(), value);
            figureLabels_[value] = row.label;
            figures_[row.key] = value;
            figureRows_[value] = grid;
        }
        right->addWidget(group);
    };
    // The year group is pushed first and the resistor group second; Retranslate titles
    // figureGroups_[0] and [1] in that order.
    figureGroup(kYearRows);
    figureGroup(kResistorRows);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("error"));
    error_->setWordWrap(true);
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, QColor(0xB7, 0x1C, 0x1C));
    error_->setPalette(red);
    right->addWidget(error_);

    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Two stacked sets over the same six categories. Each bar has its value in exactly one of the
    // two sets, so the chosen category shows in the second colour.
    bars_ = new QBarSet(QString());
    bars_->setColor(QColor(0x90, 0xA4, 0xAE));
    chosen_ = new QBarSet(QString());
    chosen_->setColor(QColor(0x2E, 0x7D, 0x32));
    auto* series = new QStackedBarSeries;
    series->append(bars_);
    series->append(chosen_);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    for (int k = 1; k <= kUsageCategoryCount; ++k) x->append(QString::number(k));
    auto* y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    chart_ = new QChartView(chart, this);
    chart_->setObjectName(QStringLiteral("CategoryChart"));
    chart_->setMinimumHeight(280);
    chart_->setRenderHint(QPainter::Antialiasing);
    right->addWidget(chart_, 1);
    outer->addLayout(right, 3);

    // The entries as the user left them last time.
    loading_ = true;
    // Entries are restored before any signal is connected, so restoring does not run Recompute,
    // which would save the half-restored entries back over the stored ones.
    QSettings settings = Settings();
    category_->setCurrentIndex(settings.value(QStringLiteral("energy/usage-category"), 0).toInt());
    for (auto& [option, edit] : entries_) {
        edit->setText(settings.value(QStringLiteral("energy/") + QString::fromStdString(option)).toString());
    }
    loading_ = false;
    for (auto& [option, edit] : entries_) connect(edit, &QLineEdit::textChanged, this, &EnergyWindow::Recompute);
    connect(category_, &QComboBox::currentIndexChanged, this, &EnergyWindow::Recompute);
    // Retranslate ends in Recompute, so the first figures appear from here.
    Retranslate();
}

void EnergyWindow::Retranslate() {
    setWindowTitle(tr("Energy and payback"));
    entriesGroup_->setTitle(tr("Usage and money"));
    category_->setItemText(0, tr("(none)"));
    for (int k = 1; k <= kUsageCategoryCount; ++k) {
        const int trips = kCategoryTripsPerDay[static_cast<std::size_t>(k - 1)];
        // Item k reads like "3: 300 trips a day", from the same table the elevator energy uses.
        category_->setItemText(k, tr("%1: %2 trips a day").arg(k).arg(trips));
    }
    SetFormLabel(form_, category_, tr("Usage category (ISO 25745-2)"));
    for (const EntryRow& row : kEntryRows) SetFormLabel(form_, entries_.at(row.option), CoreText("Energy", row.label));
    method_->setText(CoreText("Help", kEnergyMethodHelp));
    figureGroups_[0]->setTitle(tr("Returned by the feedback unit"));
    figureGroups_[1]->setTitle(tr("Burnt by a braking resistor instead"));
    for (const auto& [value, grid] : figureRows_)
        SetFormLabel(grid, value, QCoreApplication::translate("EnergyWindow", figureLabels_.at(value)));
    chart_->chart()->setTitle(tr("Energy returned per year by usage category (kWh)"));
    bars_->setLabel(tr("categories 1 to 6"));
    chosen_->setLabel(tr("the chosen category"));
    // The figures and what is said of them, in the language.
    Recompute();
}

QLineEdit* EnergyWindow::Entry(const std::string& option) const {
    const auto at = entries_.find(option);
    return at == entries_.end() ? nullptr : at->second;
}

QLabel* EnergyWindow::Figure(const std::string& key) const {
    const auto at = figures_.find(key);
    return at == figures_.end() ? nullptr : at->second;
}

EnergyEntries EnergyWindow::Entries() const {
    EnergyEntries e;
    // Index 0 leaves the category blank, an entry not given; index k gives the text of k.
    if (category_->currentIndex() > 0) e.usageCategory = std::to_string(category_->currentIndex());
    for (const EntryRow& row : kEntryRows) e.*(row.field) = entries_.at(row.option)->text().toStdString();
    return e;
}

void EnergyWindow::SetEntries(const EnergyEntries& e) {
    // Each setText below fires textChanged. The flag makes Recompute ignore those calls, and one
    // Recompute runs at the end with every entry in place.
    loading_ = true;
    int category = 0;
    for (int k = 1; k <= kUsageCategoryCount; ++k) {
        // Only the exact texts 1 to 6 select a category; anything else, such as 2.0, selects none.
        if (e.usageCategory == std::to_string(k)) category = k;
    }
    category_->setCurrentIndex(category);
    for (const EntryRow& row : kEntryRows) entries_.at(row.option)->setText(QString::fromStdString(e.*(row.field)));
    loading_ = false;
    Recompute();
}

void EnergyWindow::SetCase(std::shared_ptr<const EnergyCase> sized) {
    // Shared ownership keeps the sizing alive while it is shown; a null pointer means no
    // calculation has finished.
    case_ = std::move(sized);
    Recompute();
}

void EnergyWindow::Recompute() {
    if (loading_) return;
    // Every entry is saved on each change, even when there is no case yet.
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("energy/usage-category"), category_->currentIndex());
    for (const auto& [option, edit] : entries_) {
        settings.setValue(QStringLiteral("energy/") + QString::fromStdString(option), edit->text());
    }
    const EnergyEntries entries = Entries();
    // Emitted before anything is computed, so listeners get the entries even when some are refused
    // below.
    emit entriesChanged(entries);

    const bool elevator = case_ && case_->elevator;
    for (const EntryRow& row : kEntryRows) {
        if (row.kinds == 3) continue;
        // An entry of one kind is enabled only for a case of that kind. With no case, elevator is
        // false, so simple-only rows are enabled and elevator-only rows disabled.
        const bool shown = (row.kinds == 1) == elevator;
        entries_.at(row.option)->setEnabled(shown);
    }
    category_->setEnabled(!case_ || elevator);
    chart_->setVisible(elevator);
    error_->clear();
    // Every figure goes back to a dash first, so nothing is left over from an earlier case or
    // keystroke.
    for (auto& [key, label] : figures_) label->setText(QStringLiteral("—"));
    if (!case_) {
        source_->setText(
            tr("No calculation on the tab shown has run to its end: calculate first, and the figures appear here."));
        // Every figure's name, to say what will appear.
        for (const auto& [value, grid] : figureRows_) grid->setRowVisible(value, true);
        return;
    }
    const QString model = case_->model.empty() ? tr("no model") : QString::fromStdString(case_->model);
    source_->setText(elevator ? tr("From the last elevator calculation (%1).").arg(model)
                              : tr("From the last current selection (%1).").arg(model));
    // Every figure an entry does not spoil stays; a refused entry is named
    // by its label here, not in a box: the figures follow every keystroke.
    const EnergyBlock block = CaseEnergyKeepingWhatHolds(*case_, entries);
    if (block.result) Show(*block.result);
    QStringList errors;
    for (const std::string& error : block.entryErrors) errors << QString::fromStdString(ErrorBoxText(error));
    // A failure not tied to one entry is listed after the refused entries.
    if (block.failure) errors << QString::fromStdString(ErrorBoxText(block.failure->text()));
    // A refused entry first; otherwise what Show said (a missing entry).
    if (!errors.isEmpty()) error_->setText(errors.join(QLatin1Char('\n')));
}

void EnergyWindow::Show(const EnergyResult& r) {
    figures_["round_trip_energy"]->setText(
        r.roundTripEnergy ? QString::fromStdString(ReadableNumber(*r.roundTripEnergy / 1000.0)) + " kJ" : "—");
    figures_["return_power"]->setText(FigureText(r.returnPower, "W"));
    figures_["kwh_per_year"]->setText(FigureText(r.kwhPerYear, "kWh"));
    figures_["savings_per_year"]->setText(
        r.savingsPerYear ? QString::fromStdString(MoneyText(*r.savingsPerYear, r.currency)) : "—");
    // "never" wins over any years; a dash shows when no unit price or saving was given.
    figures_["payback_years"]->setText(r.paybackNever   ? tr("never")
                                       : r.paybackYears ? QString::fromStdString(YearsText(*r.paybackYears))
                                                        : QStringLiteral("—"));
    figures_["co2_kg_per_year"]->setText(FigureText(r.co2KgPerYear, "kg"));
    figures_["peak_power"]->setText(FigureText(r.peakPower, "W"));
    figures_["average_power"]->setText(FigureText(r.averagePower, "W"));
    figures_["max_resistance"]->setText(FigureText(r.maxResistance, "Ω"));
    figures_["chopper_voltage"]->setText(FigureText(r.chopperVoltage, "V"));
    figures_["braking_travel_energy"]->setText(
        r.brakingTravelEnergy ? QString::fromStdString(ReadableNumber(*r.brakingTravelEnergy / 1000.0)) + " kJ" : "—");
    figures_["heat_kwh_per_year"]->setText(FigureText(r.heatKwhPerYear, "kWh"));
    figures_["heat_average_power"]->setText(FigureText(r.heatAverageWatts, "W"));
    // Only the first note is shown, and Recompute overwrites it when an entry was refused.
    if (!r.notes.empty()) error_->setText(QString::fromStdString(ErrorBoxText(r.notes.front().text)));
    // A figure that does not apply (no price, another kind) is left out.
    for (const auto& [value, grid] : figureRows_) grid->setRowVisible(value, value->text() != QStringLiteral("—"));

    // Only the elevator path fills the categories; for a simple duty the chart is left as it was,
    // and it is hidden anyway.
    if (r.hasCategories) {
        bars_->remove(0, bars_->count());
        chosen_->remove(0, chosen_->count());
        double top = 0;
        for (std::size_t k = 0; k < r.kwhPerCategory.size(); ++k) {
            // The chosen category's kWh goes in the second set with a zero in the first, and the
            // reverse for every other category, so each stacked bar shows only its own value.
            const bool chosen = r.usageCategory && static_cast<std::size_t>(*r.usageCategory - 1) == k;
            bars_->append(chosen ? 0.0 : r.kwhPerCategory[k]);
            chosen_->append(chosen ? r.kwhPerCategory[k] : 0.0);
            top = std::max(top, r.kwhPerCategory[k]);
        }
        // Leaves 10 % headroom above the tallest bar: a top of 2000 kWh gives an axis to 2200.
        // With every bar at zero, the axis runs to 1.
        if (QValueAxis* y = ValueAxis(chart_, Qt::Vertical)) SetAxisRange(y, 0, top > 0 ? top * 1.1 : 1);
    }
}

}  // namespace zun::ui
