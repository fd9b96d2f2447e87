/*
 * Shows what a sizing case would give if one entry took a range of values, or if two entries took
 * a grid of them. ShowCase stores the case and fills the three entry lists with the entries for an
 * elevator or a simple case. It then picks starting entries, offers ranges around the case's
 * values and runs the sweep or the map for the chosen tab. Each range is written out as text and
 * parsed by the core, so a typed range that cannot be read is thrown as an error. The map runs on
 * the interface thread and processes events after each row, which is when Stop is heard.
 */
#include "cases/ui/what_if_window.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cases/case_sizing.hpp"
#include "cases/coverage_map.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/numerics.hpp"
#include "common/text.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"

namespace zun::ui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The case's own value of an entry, read from the elevator texts or the simple inputs according to
// its kind. It is empty when EntryValueOf gives none, and the pictures then mark no case point.
std::optional<double> ValueOf(const SizingCase& sized, const std::string& entry) {
    if (sized.kind() == SizingCase::Kind::Elevator) return EntryValueOf(sized.ElevatorInputs(), entry);
    return EntryValueOf(sized.SimpleInputs(), entry);
}

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Cells are read only: just the editable flag is removed.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

WhatIfWindow::WhatIfWindow(MessageSink& messages, TableSource tables)
    : ZunWindow(QString(), QSize(860, 600), kWindow, PixelFont(kArial, 13)),
      messages_(messages),
      tables_(std::move(tables)) {
    setObjectName(QStringLiteral("WhatIfWindow"));
    SetClosesOnEscape(true);
    auto* layout = new QVBoxLayout(this);
    Baseline = new QLabel(this);
    Baseline->setObjectName(QStringLiteral("Baseline"));
    Baseline->setWordWrap(true);
    layout->addWidget(Baseline);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    layout->addWidget(Pages, 1);

    // One entry varies.
    auto* sweepPage = new QWidget;
    auto* sweepLayout = new QHBoxLayout(sweepPage);
    auto* sweepSide = new QVBoxLayout;
    // The sweep starts at 21 values and allows from 2 up to kMaxSweepValues.
    Sweep = AddRange(sweepPage, QStringLiteral("Vary"), 21, kMaxSweepValues);
    auto* sweepForm = new QFormLayout;
    for (QWidget* field : std::initializer_list<QWidget*>{Sweep.entry, Sweep.from, Sweep.to, Sweep.count})
        sweepForm->addRow(QString(), field);
    sweepForm_ = sweepForm;
    sweepSide->addLayout(sweepForm);
    SweepButton = new QPushButton(sweepPage);
    SweepButton->setObjectName(QStringLiteral("SweepButton"));
    sweepSide->addWidget(SweepButton);
    SweepTable = new QTableWidget(0, 5, sweepPage);
    SweepTable->setObjectName(QStringLiteral("SweepTable"));
    SweepTable->verticalHeader()->hide();
    SweepTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SweepTable->setMinimumWidth(390);
    sweepSide->addWidget(SweepTable, 1);
    sweepLayout->addLayout(sweepSide);
    SweepPicture = new SvgPicture(sweepPage);
    SweepPicture->setObjectName(QStringLiteral("SweepPicture"));
    sweepLayout->addWidget(SweepPicture, 1);
    Pages->addTab(sweepPage, QString());

    // Two entries vary: a map.
    auto* mapPage = new QWidget;
    auto* mapLayout = new QHBoxLayout(mapPage);
    auto* mapSide = new QVBoxLayout;
    // Each side of the map starts at 60 values, so a first map is 60 × 60 = 3600 cases, which is
    // also the progress bar's range.
    MapX = AddRange(mapPage, QStringLiteral("Across"), 60, kMaxMapSide);
    MapY = AddRange(mapPage, QStringLiteral("Upward"), 60, kMaxMapSide);
    for (RangeControls* range : {&MapX, &MapY}) {
        auto* form = new QFormLayout;
        auto* title = new QLabel;
        form->addRow(title);
        for (QWidget* field : std::initializer_list<QWidget*>{range->entry, range->from, range->to, range->count})
            form->addRow(QString(), field);
        mapSide->addLayout(form);
        // Each map form keeps its title label, which Retranslate fills in bold with Across or
        // Upward.
        mapForms_.push_back({form, title});
    }
    MapButton = new QPushButton(mapPage);
    MapButton->setObjectName(QStringLiteral("MapButton"));
    mapSide->addWidget(MapButton);
    MapProgress = new QProgressBar(mapPage);
    MapProgress->setObjectName(QStringLiteral("MapProgress"));
    MapProgress->setTextVisible(false);
    MapProgress->hide();
    mapSide->addWidget(MapProgress);
    MapStopButton = new QPushButton(mapPage);
    MapStopButton->setObjectName(QStringLiteral("MapStopButton"));
    MapStopButton->hide();
    mapSide->addWidget(MapStopButton);
    mapSide->addStretch(1);
    mapLayout->addLayout(mapSide);
    MapPicture = new SvgPicture(mapPage);
    MapPicture->setObjectName(QStringLiteral("MapPicture"));
    mapLayout->addWidget(MapPicture, 1);
    Pages->addTab(mapPage, QString());

    ConnectGuarded(SweepButton, &QPushButton::clicked, this, messages_, &WhatIfWindow::ShowSweep);
    ConnectGuarded(MapButton, &QPushButton::clicked, this, messages_, &WhatIfWindow::ShowMap);
    // Stop is connected without the guard, as it only sets a flag.
    connect(MapStopButton, &QPushButton::clicked, this, &WhatIfWindow::StopMap);
    // A new entry offers its own range, around the case's value.
    for (RangeControls* range : {&Sweep, &MapX, &MapY}) {
        // activated fires only on a user's choice and not on ShowCase's setCurrentIndex, so
        // ShowCase offers its ranges itself.
        connect(range->entry, &QComboBox::activated, this,
                [this, range] { OfferRange(*range, range->count->value()); });
    }
    Retranslate();
}

void WhatIfWindow::Retranslate() {
    setWindowTitle(tr("What if"));
    const QString sweepLabels[] = {tr("&Vary"), tr("&From"), tr("&To"), tr("&Values")};
    QWidget* const sweepFields[] = {Sweep.entry, Sweep.from, Sweep.to, Sweep.count};
    for (int i = 0; i < 4; ++i) SetFormLabel(sweepForm_, sweepFields[i], sweepLabels[i]);
    SweepButton->setText(tr("&Show"));
    SweepTable->setHorizontalHeaderLabels(
        {tr("Value"), tr("Model"), tr("Selection (A)"), tr("Share"), tr("kWh a year")});
    Pages->setTabText(0, tr("What if one entry varies"));
    const QString titles[] = {tr("Across"), tr("Upward")};
    const RangeControls* ranges[] = {&MapX, &MapY};
    for (std::size_t k = 0; k < mapForms_.size(); ++k) {
        mapForms_[k].second->setText(QStringLiteral("<b>%1</b>").arg(titles[k]));
        const QString labels[] = {tr("Entry"), tr("From"), tr("To"), tr("Values")};
        QWidget* fields[] = {ranges[k]->entry, ranges[k]->from, ranges[k]->to, ranges[k]->count};
        for (int i = 0; i < 4; ++i) SetFormLabel(mapForms_[k].first, fields[i], labels[i]);
    }
    MapButton->setText(tr("S&how"));
    MapStopButton->setText(tr("Stop"));
    Pages->setTabText(1, tr("Coverage map"));
    // The entries' names and the case's line come from the core, in the language.
    for (QComboBox* box : {Sweep.entry, MapX.entry, MapY.entry}) {
        // The item data is the entry's core name, and its label is asked for again for each item.
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, Q(SweepEntryLabel(box->itemData(i).toString().toStdString())));
    }
    // The baseline is empty until a case has been shown; only then is it written again.
    if (!Baseline->text().isEmpty()) ShowBaseline();
}

void WhatIfWindow::ShowBaseline() {
    Baseline->setText(Q(WhatIfBaselineText(case_, tables_)) + QLatin1Char(' ') +
                      tr("Every value below is this case with the varied entries replaced."));
}

RangeControls WhatIfWindow::AddRange(QWidget* page, const QString& label, int count, int maxCount) {
    RangeControls r;
    r.entry = new QComboBox(page);
    r.entry->setObjectName(label + QStringLiteral("Entry"));
    r.from = new QLineEdit(page);
    r.from->setObjectName(label + QStringLiteral("From"));
    r.to = new QLineEdit(page);
    r.to->setObjectName(label + QStringLiteral("To"));
    r.count = new QSpinBox(page);
    r.count->setObjectName(label + QStringLiteral("Count"));
    // At least 2 values are allowed, so a range always has both of its ends.
    r.count->setRange(2, maxCount);
    r.count->setValue(count);
    return r;
}

void WhatIfWindow::OfferRange(const RangeControls& range, int count) {
    const std::string entry = range.entry->currentData().toString().toStdString();
    // The core gives a default range for the entry around the case's value, with the count chosen.
    const SweepRange offered = DefaultSweepRange(entry, ValueOf(case_, entry), count);
    range.from->setText(Q(FormatNumber(offered.from)));
    range.to->setText(Q(FormatNumber(offered.to)));
}

std::string WhatIfWindow::RangeText(const RangeControls& range) const {
    // Example: entry max-load, from 500, to 1500 with 21 values gives "max-load:500:1500:21",
    // which ReadSweepRange and ReadMapRanges parse; the ends are only trimmed here.
    return range.entry->currentData().toString().toStdString() + ":" + range.from->text().trimmed().toStdString() +
           ":" + range.to->text().trimmed().toStdString() + ":" + std::to_string(range.count->value());
}

void WhatIfWindow::ShowCase(const SizingCase& sized, bool coverage) {
    case_ = sized;
    const bool elevator = Elevator();
    ShowBaseline();

    const std::vector<std::string> entries = SweepEntries(elevator);
    for (QComboBox* box : {Sweep.entry, MapX.entry, MapY.entry}) {
        // The lists are refilled for every case, since an elevator and a simple case offer
        // different entries.
        box->clear();
        for (const std::string& e : entries) box->addItem(Q(SweepEntryLabel(e)), Q(e));
    }
    auto choose = [](QComboBox* box, const char* entry) {
        // findData gives -1 when the entry is missing, which leaves the box with no current item.
        box->setCurrentIndex(box->findData(QString::fromUtf8(entry)));
    };
    choose(Sweep.entry, elevator ? "max-load" : "current");
    choose(MapX.entry, elevator ? "speed" : "time");
    choose(MapY.entry, elevator ? "max-load" : "current");
    // The ranges are offered here because setCurrentIndex above does not emit activated.
    OfferRange(Sweep, Sweep.count->value());
    OfferRange(MapX, MapX.count->value());
    OfferRange(MapY, MapY.count->value());
    Pages->setCurrentIndex(coverage ? 1 : 0);
    // The first run goes through Guarded with the message sink, as the buttons' handlers do
    // through ConnectGuarded.
    Guarded(messages_, [&] { coverage ? ShowMap() : ShowSweep(); });
}

void WhatIfWindow::ShowSweep() {
    // The range is parsed before anything is drawn; if it cannot be read, the throw leaves the
    // last table and picture in place.
    const SweepRange range = ReadSweepRange(RangeText(Sweep), Elevator());
    std::vector<SweepPoint> points;
    std::optional<VoltageClass> voltage;
    if (Elevator()) {
        const ElevatorTexts texts = case_.ElevatorInputs();
        points = SweepElevator(texts, case_.Energy(), range, tables_);
        voltage = texts.voltage;
    } else {
        const SimpleSelectionInputs in = case_.SimpleInputs();
        points = SweepSimple(in, case_.Energy(), range, tables_);
        voltage = in.voltage;
    }
    // The picture also gets the voltage class of the inputs and the case's own value of the varied
    // entry.
    SweepPicture->SetSvg(SvgText(zun::SweepPicture(range, points, voltage, ValueOf(case_, range.entry)), kPictureFont));
    SweepTable->setRowCount(static_cast<int>(points.size()));
    for (int row = 0; row < static_cast<int>(points.size()); ++row) {
        const SweepPoint& p = points[static_cast<std::size_t>(row)];
        SweepTable->setItem(row, 0, Cell(Q(p.text)));
        // A point without a model shows its status text in the model column; empty optionals below
        // leave blank cells.
        SweepTable->setItem(row, 1, Cell(Q(p.model ? *p.model : p.status)));
        SweepTable->setItem(row, 2, Cell(p.selectionCurrent ? Q(ReadableNumber(*p.selectionCurrent)) : QString()));
        // The share is written with one decimal and a percent sign, such as 87.5 %.
        SweepTable->setItem(row, 3, Cell(p.sharePercent ? Q(FixedText(*p.sharePercent, 1) + " %") : QString()));
        SweepTable->setItem(row, 4, Cell(p.kwhPerYear ? Q(ReadableNumber(*p.kwhPerYear)) : QString()));
    }
}

void WhatIfWindow::ShowMap() {
    const auto [x, y] = ReadMapRanges(RangeText(MapX), RangeText(MapY), Elevator());
    // stop_ is reset before each map, so an earlier Stop does not end this one.
    stop_ = false;
    // Show is disabled while events are processed, so a second map cannot start inside this one.
    MapButton->setEnabled(false);
    MapProgress->setRange(0, x.count * y.count);
    MapProgress->setValue(0);
    MapProgress->show();
    MapStopButton->show();
    // Told after each row: the bar moves and Stop is heard.
    const zun::MapProgress progress = [this](std::size_t done, std::size_t) {
        MapProgress->setValue(static_cast<int>(done));
        // processEvents lets the bar repaint and lets a Stop click run StopMap during the
        // computation.
        QApplication::processEvents();
        return !stop_;
    };
    // Restore hides the progress and Stop and enables Show again on every exit from ShowMap,
    // including an exception or a stop.
    struct Restore {
        WhatIfWindow* w;
        ~Restore() {
            w->MapProgress->hide();
            w->MapStopButton->hide();
            w->MapButton->setEnabled(true);
        }
    } restore{this};
    const CoverageMap map = Elevator() ? MapElevator(case_.ElevatorInputs(), x, y, tables_, progress)
                                       : MapSimple(case_.SimpleInputs(), x, y, tables_, progress);
    const auto xValue = ValueOf(case_, x.entry), yValue = ValueOf(case_, y.entry);
    std::optional<std::pair<double, double>> point;
    // The case is marked on the map only when both entries have a value in it.
    if (xValue && yValue) point = std::make_pair(*xValue, *yValue);
    MapPicture->SetSvg(SvgText(CoveragePicture(map, point), kPictureFont));
}

void WhatIfWindow::StopMap() { stop_ = true; }

}  // namespace zun::ui
