/*
 * A Qt window where the user picks a voltage class and a machine kind, one tab per kind. The user
 * fills that tab's entry boxes, plus a steps table on the Bench tab, and calculates a machine
 * duty. The result, or the Error that calculation raised, is held in shown_ and shownError_.
 * ShowCycle alone draws the status, the segment and figure tables, and the chart from that state.
 * Changing the tab, the voltage class or the language clears or recomputes that state. Use
 * calculates afresh and emits machineUsed with the cycle's texts and the voltage class.
 */
#include "cases/ui/machine_window.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "cases/what_if_pictures.hpp"
#include "common/error.hpp"
#include "common/numerics.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/svg_picture.hpp"

namespace zun::ui {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// This order fixes the tabs' order. pages_ is filled in the same order, so a tab index is also an
// index into pages_.
constexpr MachineKind kKinds[] = {MachineKind::Hoist, MachineKind::Stop, MachineKind::Conveyor, MachineKind::Bench};

// A read-only table without row numbers, whose columns fit their contents while the last one takes
// the rest.
QTableWidget* Table(QWidget* parent, const char* name, int columns) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void SetRow(QTableWidget* table, int row, const std::vector<QString>& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(c)]);
        // Number cells after the first are right-aligned only in tables of more than two columns,
        // that is the six-column Segments table. The two-column Figures table stays left-aligned.
        if (c > 0 && table->columnCount() > 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, c, item);
    }
}

}  // namespace

MachineWindow::MachineWindow(MessageSink& messages)
    : ZunWindow(QString(), QSize(1440, 760), kWindow, PixelFont(kArial, 13)), messages_(messages) {
    setObjectName(QStringLiteral("MachineWindow"));
    SetClosesOnEscape(true);
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);

    auto* voltageRow = new QHBoxLayout;
    voltageLabel_ = new QLabel(this);
    Voltage = new QComboBox(this);
    Voltage->setObjectName(QStringLiteral("Voltage"));
    // Item indexes are cast to and from VoltageClass, so their order follows the enum. Index 1,
    // 380V, is selected at start.
    Voltage->addItems({QStringLiteral("220V"), QStringLiteral("380V"), QStringLiteral("440V")});
    Voltage->setCurrentIndex(1);
    voltageLabel_->setBuddy(Voltage);
    voltageRow->addWidget(voltageLabel_);
    voltageRow->addWidget(Voltage, 1);
    side->addLayout(voltageRow);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setUsesScrollButtons(false);  // every machine's tab in sight
    for (MachineKind kind : kKinds) {
        auto* page = new QWidget(Pages);
        page->setObjectName(QString::fromLatin1(MachineKindTag(kind)));
        auto* pageLayout = new QVBoxLayout(page);
        auto* form = new QFormLayout;
        Page p{kind, form, {}};
        if (kind == MachineKind::Bench) {
            // The steps table is made only on the Bench page. Bench is in kKinds, so Steps exists
            // whenever Texts, ShowMachine and Retranslate use it.
            Steps = new QTableWidget(static_cast<int>(kBenchSteps), 3, page);
            Steps->setObjectName(QStringLiteral("Steps"));
            Steps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            Steps->verticalHeader()->setDefaultSectionSize(22);
            pageLayout->addWidget(Steps, 1);
        }
        for (const MachineEntry& e : MachineEntriesOf(kind)) {
            auto* box = new QLineEdit(page);
            box->setObjectName(QString::fromLatin1(e.option));
            // Rows start unlabelled; Retranslate sets the labels. Each box is stored with its
            // entry so that Texts and EntryBox can find it by option.
            form->addRow(QString(), box);
            p.boxes.emplace_back(box, e);
        }
        pageLayout->addLayout(form);
        // Bench gets no stretch because its steps table already takes the spare height.
        if (kind != MachineKind::Bench) pageLayout->addStretch(1);
        Pages->addTab(page, QString());
        pages_.push_back(std::move(p));
    }
    side->addWidget(Pages, 1);
    Sketch = new SvgPicture(this);
    Sketch->setObjectName(QStringLiteral("Sketch"));
    Sketch->setFixedHeight(150);
    side->addWidget(Sketch);
    CalculateButton = new QPushButton(this);
    CalculateButton->setObjectName(QStringLiteral("CalculateButton"));
    side->addWidget(CalculateButton);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    right->addWidget(Status);
    Chart = new SvgPicture(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setMinimumHeight(300);
    right->addWidget(Chart, 3);
    auto* tables = new QHBoxLayout;
    Segments = Table(this, "Segments", 6);
    Segments->horizontalHeader()->setStretchLastSection(false);
    tables->addWidget(Segments, 1);
    Figures = Table(this, "Figures", 2);
    Figures->horizontalHeader()->hide();
    Figures->setFixedWidth(260);
    tables->addWidget(Figures);
    right->addLayout(tables, 2);
    auto* useRow = new QHBoxLayout;
    useNote_ = new QLabel(this);
    useNote_->setWordWrap(true);
    useRow->addWidget(useNote_, 1);
    UseButton = new QPushButton(this);
    UseButton->setObjectName(QStringLiteral("UseButton"));
    useRow->addWidget(UseButton);
    right->addLayout(useRow);

    ConnectGuarded(CalculateButton, &QPushButton::clicked, this, messages_, &MachineWindow::Calculate);
    ConnectGuarded(UseButton, &QPushButton::clicked, this, messages_, &MachineWindow::Use);
    // A cycle shown is of the page and the class it was calculated at.
    connect(Pages, &QTabWidget::currentChanged, this, [this] {
        shown_.reset();
        shownError_.reset();
        ShowCycle();
        ShowSketch();
    });
    // A new voltage class drops the cycle but keeps any error, which ShowCycle then shows.
    connect(Voltage, &QComboBox::currentIndexChanged, this, [this] {
        shown_.reset();
        ShowCycle();
    });
    // Widgets are built without texts; this call fills every label, tab and header in the current
    // language.
    Retranslate();
}

// Returns nullptr when the kind's page has no entry with that option, for instance an Error whose
// entry is empty.
QLineEdit* MachineWindow::EntryBox(MachineKind kind, const char* option) const {
    for (const Page& p : pages_) {
        if (p.kind != kind) continue;
        for (const auto& [box, entry] : p.boxes)
            if (std::string_view(entry.option) == option) return box;
    }
    return nullptr;
}

MachineTexts MachineWindow::Texts() const {
    // max turns the -1 that currentIndex gives with no current tab into the first page.
    const Page& p = pages_[static_cast<std::size_t>(std::max(Pages->currentIndex(), 0))];
    MachineTexts t;
    t.kind = p.kind;
    for (const auto& [box, entry] : p.boxes) *MachineEntryText(t, entry.option) = box->text().trimmed().toStdString();
    if (p.kind == MachineKind::Bench) {
        for (int row = 0; row < Steps->rowCount(); ++row) {
            BenchStepTexts step;
            std::string* cells[] = {&step.time, &step.speed, &step.torque};
            // A row counts when any of its three cells holds text, and blank rows are skipped.
            // Steps in rows 0 and 2 become a two-step bench.
            bool any = false;
            for (int c = 0; c < 3; ++c) {
                if (const QTableWidgetItem* item = Steps->item(row, c)) {
                    *cells[c] = item->text().trimmed().toStdString();
                    any = any || !cells[c]->empty();
                }
            }
            if (any) t.bench.push_back(step);
        }
    }
    return t;
}

void MachineWindow::ShowMachine(const MachineTexts& texts, std::optional<VoltageClass> voltage) {
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        Page& p = pages_[k];
        if (p.kind != texts.kind) continue;
        // Changing the tab fires currentChanged, which clears the shown cycle and redraws the
        // sketch for this kind.
        Pages->setCurrentIndex(static_cast<int>(k));
        for (const auto& [box, entry] : p.boxes) box->setText(Q(*MachineEntryText(texts, entry.option)));
        if (p.kind == MachineKind::Bench) {
            Steps->clearContents();
            // At most kBenchSteps rows are filled; further steps in the texts are not shown.
            for (std::size_t row = 0; row < texts.bench.size() && row < kBenchSteps; ++row) {
                const BenchStepTexts& s = texts.bench[row];
                const std::string* cells[] = {&s.time, &s.speed, &s.torque};
                for (int c = 0; c < 3; ++c)
                    Steps->setItem(static_cast<int>(row), c, new QTableWidgetItem(Q(*cells[c])));
            }
        }
    }
    if (voltage) Voltage->setCurrentIndex(static_cast<int>(*voltage));
    shown_.reset();
    shownError_.reset();
    if (voltage) {
        try {
            // Calculated from the page as just filled, so Texts reads exactly what is shown.
            // Without a voltage class the window stays empty.
            shown_ = MachineDutyOf(Texts(), voltage, "");
        } catch (const Error& e) {
            shownError_ = e;  // said in the window, not in a box: the case was opened, not calculated
        }
    }
    ShowCycle();
}

void MachineWindow::Calculate() {
    // Both results are cleared first, so a failed calculation never leaves an older cycle in view.
    shown_.reset();
    shownError_.reset();
    const MachineTexts texts = Texts();
    try {
        shown_ = MachineDutyOf(texts, static_cast<VoltageClass>(Voltage->currentIndex()), "");
    } catch (const Error& e) {
        shownError_ = e;
        ShowCycle();
        // Focuses the box the Error names, if the current page has one.
        if (QLineEdit* box = EntryBox(texts.kind, e.entry().c_str())) box->setFocus();
        if (e.said().code == std::string("never_brakes")) return;  // said beside the chart
        // Any other Error is shown in Status and also rethrown to the caller.
        throw;
    }
    ShowCycle();
}

void MachineWindow::Use() {
    // Calculate rethrows every error except never_brakes. That one leaves shown_ empty and is
    // raised here as its own Error.
    Calculate();
    if (!shown_) throw Error(Translate("Machine", "This cycle never brakes: no feedback unit is needed"));
    const MachineCycle& c = shown_->cycle;
    emit machineUsed(Q(c.timeText), Q(c.periodText), Q(c.currentText), c.continuous,
                     static_cast<VoltageClass>(Voltage->currentIndex()), shown_->texts);
}

void MachineWindow::ShowCycle() {
    Segments->setRowCount(0);
    Figures->setRowCount(0);
    // Use stays enabled even when nothing is shown, since Use calculates again itself.
    UseButton->setEnabled(true);
    if (!shown_) {
        Chart->SetSvg(std::string());
        // Without a cycle, Status shows the last error's text, or the hint when there is none.
        Status->setText(shownError_ ? Q(shownError_->text())
                                    : tr("Give the machine's entries and calculate: its cycle, segment by segment, "
                                         "and the duty it hands over appear here."));
        return;
    }
    const MachineCycle& c = shown_->cycle;
    Status->setText(
        c.continuous
            ? tr("Handed over: %1 A, continuous").arg(Q(c.currentText))
            : tr("Handed over: %1 A for %2 s in every %3 s").arg(Q(c.currentText), Q(c.timeText), Q(c.periodText)));
    Segments->setRowCount(static_cast<int>(c.segments.size()));
    int row = 0;
    for (const MachineSegment& s : c.segments) {
        SetRow(Segments, row++,
               {Q(s.name), c.continuous ? CoreText("Report", "continuous") : Q(ReadableNumber(s.time)),
                Q(ReadableNumber(s.startPower)), Q(ReadableNumber(s.endPower)), Q(ReadableNumber(s.startCurrent)),
                Q(ReadableNumber(s.endCurrent))});
    }
    std::vector<std::vector<QString>> figures;
    for (const auto& [label, value] : MachineFigureRows(c)) figures.push_back({Q(label), Q(value)});
    Figures->setRowCount(static_cast<int>(figures.size()));
    row = 0;
    for (const auto& f : figures) SetRow(Figures, row++, f);
    Chart->SetSvg(SvgText(MachinePicture(c), kPictureFont));
}

void MachineWindow::ShowSketch() {
    // The sketch follows the current tab's kind, not the kind of the shown cycle.
    const MachineKind kind = pages_[static_cast<std::size_t>(std::max(Pages->currentIndex(), 0))].kind;
    Sketch->SetSvg(SvgText(MachineSketch(kind), kPictureFont));
}

void MachineWindow::Retranslate() {
    setWindowTitle(tr("Machine duty"));
    voltageLabel_->setText(tr("&Voltage class"));
    for (std::size_t k = 0; k < pages_.size(); ++k) {
        Page& p = pages_[k];
        Pages->setTabText(static_cast<int>(k), CoreText("Machine", MachineKindName(p.kind)));
        for (const auto& [box, entry] : p.boxes) {
            SetFormLabel(p.form, box, CoreText("Machine", entry.label));
            // A box whose entry has a non-empty fallback shows it as its default. The others get
            // no placeholder.
            box->setPlaceholderText(*entry.fallback ? tr("default %1").arg(QString::fromLatin1(entry.fallback))
                                                    : QString());
        }
    }
    // Set after the loop, so the hoist's motor speed gets this placeholder instead of the generic
    // one.
    if (QLineEdit* rpm = EntryBox(MachineKind::Hoist, "motor-speed"))
        rpm->setPlaceholderText(tr("or from the drum, ratio and reeving"));
    Steps->setHorizontalHeaderLabels({tr("Time (s)"), tr("Speed (rpm)"), tr("Torque (N·m)")});
    Steps->setToolTip(tr("The torque the load drives the motor with: negative where the motor drives"));
    QStringList headers;
    for (const std::string& header : MachineSegmentHeaders()) headers.push_back(Q(header));
    Segments->setHorizontalHeaderLabels(headers);
    CalculateButton->setText(tr("&Calculate"));
    useNote_->setText(
        tr("The current, the working time t and the period T go to the main window with the voltage "
           "class, as the steps' figures do."));
    UseButton->setText(tr("&Use"));
    // The segments' names and the chart's words come from the core, in the
    // language: the cycle shown is calculated again.
    if (shown_ || shownError_) {
        try {
            // Recalculates from the texts the shown cycle was made from, or from the page when
            // only an error is shown, so segment names and chart words come out in the new
            // language. A new failure replaces the cycle with its error.
            shown_ =
                MachineDutyOf(shown_ ? shown_->texts : Texts(), static_cast<VoltageClass>(Voltage->currentIndex()), "");
            shownError_.reset();
        } catch (const Error& e) {
            shown_.reset();
            shownError_ = e;
        }
    }
    ShowCycle();
    ShowSketch();
}

}  // namespace zun::ui
