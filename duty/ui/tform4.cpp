/*
 * Builds the working-condition window. It has a two-column grid of current and time steps and
 * buttons to add a step, remove one and evaluate the steps. Two more buttons only emit requests
 * for a measured trace or a machine duty, and a chart and a notes label show the evaluated
 * profile. The user can move the grid's rows and columns, so every step read or written here goes
 * through the headers' visual order via DisplayedCell. Editing a cell or removing a row emits
 * stepsEdited. Evaluating draws the chart, keeps the steps for retranslation and, unless it
 * failed, emits profileEvaluated with the working time, period and current texts.
 */
#include "duty/ui/tform4.hpp"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "common/ui/chart_support.hpp"
#include "common/ui/entry_text.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/look.hpp"
#include "common/ui/picture_button.hpp"
#include "common/ui/pictures.hpp"
#include "common/ui/result_panel.hpp"

namespace zun::ui {
namespace {

constexpr int kColumnWidth = 90;
constexpr int kGridRowHeight = 24;

QToolButton* GlyphButton(QWidget* parent, const char* name, int y, Picture picture) {
    // Every glyph button sits at x 312 as a 33 px square with a 27 px icon; the callers space them
    // 48 px apart.
    auto* button = Place<PictureButton>(parent, name, 312, y, 33, 33);
    button->setIcon(PicturePixmap(picture, QSize(27, 27)));
    button->setIconSize(QSize(27, 27));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

TForm4::TForm4(MessageSink& messages)
    : ZunWindow(QString(), QSize(992, 407), kWindow, PixelFont(kArial, 16)), messages_(messages) {
    setObjectName(QStringLiteral("Form4"));
    SetClosesOnEscape(true);

    StringGrid1 = Place<QTableWidget>(this, "StringGrid1", 8, 8, 297, 393);
    StringGrid1->setFont(PixelFont(kMsSansSerif, 13));
    StringGrid1->setColumnCount(2);
    // Any edit gesture opens an editor, so a cell may still be in edit when a button is clicked;
    // CommitOpenEditor covers that.
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setShowGrid(true);
    // Movable sections make the visual order differ from the logical one, which DisplayedCell maps
    // back.
    for (QHeaderView* header : {StringGrid1->horizontalHeader(), StringGrid1->verticalHeader()}) {
        header->setSectionsMovable(true);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setHighlightSections(false);
    }
    StringGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    StringGrid1->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    StringGrid1->verticalHeader()->setFixedWidth(kColumnWidth);
    StringGrid1->horizontalHeader()->setFixedHeight(kGridRowHeight);
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    SpeedButton1 = GlyphButton(this, "SpeedButton1", 16, Picture::Plus);
    SpeedButton2 = GlyphButton(this, "SpeedButton2", 64, Picture::Minus);
    SpeedButton3 = GlyphButton(this, "SpeedButton3", 112, Picture::CheckMark);
    // The duty from a drive's measured trace instead of typed steps.
    SpeedButton4 = GlyphButton(this, "SpeedButton4", 160, Picture::ChartIcon);
    // Or from a machine's mechanics.
    SpeedButton5 = GlyphButton(this, "SpeedButton5", 208, Picture::MachineIcon);

    auto* chart = new QChart;
    chart->setTitleFont(PixelFont(kArial, 16, true));
    chart->legend()->hide();
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundRoundness(0);
    Series1 = new QLineSeries;
    QPen pen(Qt::red);
    pen.setWidth(3);
    Series1->setPen(pen);
    chart->addSeries(Series1);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    for (QValueAxis* axis : {x, y}) {
        axis->setLabelFormat(QStringLiteral("%.4g"));
        axis->setTitleFont(PixelFont(kArial, 13));
        axis->setLabelsFont(PixelFont(kArial, 12));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Series1->attachAxis(x);
    Series1->attachAxis(y);
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(360, 16, 625, 377);
    Chart1->setRenderHint(QPainter::Antialiasing);
    // The chart only displays; mouse events pass through it.
    Chart1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Chart1->setFrameShape(QFrame::NoFrame);
    // Steps no real duty has, said between the chart's title and its plot
    // while there are any.
    Notes = Place<QLabel>(this, "Notes", 430, 62, 540, 20);
    Notes->setFont(PixelFont(kArial, 12));
    Notes->setWordWrap(true);
    Notes->setAutoFillBackground(true);
    SetBackground(Notes, QColor(0xFF, 0xF3, 0xE0));
    Notes->setMargin(3);
    Notes->hide();

    ConnectGuarded(SpeedButton1, &QToolButton::clicked, this, messages_, &TForm4::SpeedButton1Click);
    // Any change to a cell's data, typed or set in code, emits the steps as displayed.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { emit stepsEdited(DisplayedSteps()); });
    connect(StringGrid1->model(), &QAbstractItemModel::rowsRemoved, this,
            [this] { emit stepsEdited(DisplayedSteps()); });
    ConnectGuarded(SpeedButton2, &QToolButton::clicked, this, messages_, &TForm4::SpeedButton2Click);
    ConnectGuarded(SpeedButton3, &QToolButton::clicked, this, messages_, &TForm4::SpeedButton3Click);
    // These two only forward their clicks as signals and run no code here, so they are not
    // guarded.
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm4::traceRequested);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm4::machineRequested);
    FormCreate();
    // Retranslate labels every existing row, so the starting rows must already be there.
    Retranslate();
}

void TForm4::FormCreate() {
    // The grid always starts with kMinProfileSteps empty rows.
    for (int k = 0; k < kMinProfileSteps; ++k) AppendStepRow();
}

QString TForm4::StepLabel(int step) { return tr("負載型式%1").arg(step); }

void TForm4::Retranslate() {
    setWindowTitle(tr("工況設定"));
    SpeedButton4->setToolTip(tr("Measured trace…"));
    SpeedButton4->setAccessibleName(SpeedButton4->toolTip());
    SpeedButton5->setToolTip(tr("Machine duty…"));
    SpeedButton5->setAccessibleName(SpeedButton5->toolTip());
    Chart1->chart()->setTitle(tr("工況圖"));
    const QString time = tr("時間(sec)");
    const QString current = tr("電流(A)");
    ValueAxis(Chart1, Qt::Horizontal)->setTitleText(time);
    ValueAxis(Chart1, Qt::Vertical)->setTitleText(current);
    StringGrid1->setHorizontalHeaderLabels({current, time});
    // Labels are set by logical row, so a moved row keeps its own label.
    for (int row = 0; row < StringGrid1->rowCount(); ++row)
        StringGrid1->verticalHeaderItem(row)->setText(StepLabel(row + 1));
    // The warnings of the steps last evaluated, in the new language.
    if (evaluated_ && !Notes->isHidden()) ShowSteppedNotes(EvaluateProfile(*evaluated_).warnings);
}

void TForm4::ShowSteppedNotes(const std::vector<Said>& warnings) {
    ShowNotes(Notes, {}, warnings);
    Notes->setVisible(!warnings.empty());
    // The height follows the wrapped text at the label's width, so a longer warning grows the box.
    Notes->setFixedHeight(Notes->heightForWidth(Notes->width()));
}

// One more than the steps: the header row counts too.
int TForm4::GridRowCount() const { return StringGrid1->rowCount() + 1; }

void TForm4::AppendStepRow() {
    const int row = StringGrid1->rowCount();
    StringGrid1->insertRow(row);
    StringGrid1->setVerticalHeaderItem(row, new QTableWidgetItem(StepLabel(row + 1)));
    for (int column = 0; column < 2; ++column) StringGrid1->setItem(row, column, new QTableWidgetItem);
}

void TForm4::CommitOpenEditor() {
    const QModelIndex index = StringGrid1->currentIndex();
    if (!index.isValid()) return;
    if (QWidget* editor = StringGrid1->indexWidget(index)) {
        // Writes the open editor's text into the model, so the button's action sees a value still
        // being typed.
        StringGrid1->itemDelegateForIndex(index)->setModelData(editor, StringGrid1->model(), index);
    }
}

void TForm4::SpeedButton1Click() {
    CommitOpenEditor();
    // Adding stops silently at kMaxProfileSteps; removing stops at kMinProfileSteps.
    if (StringGrid1->rowCount() >= kMaxProfileSteps) return;
    AppendStepRow();
}

void TForm4::SpeedButton2Click() {
    CommitOpenEditor();
    if (StringGrid1->rowCount() <= kMinProfileSteps) return;
    // The row shown last goes, with its label and cells.
    StringGrid1->removeRow(StringGrid1->verticalHeader()->logicalIndex(StringGrid1->rowCount() - 1));
}

void TForm4::ShowSteps(const WorkingConditionProfile& steps) {
    // Steps beyond kMaxProfileSteps are not shown. With fewer than kMinProfileSteps steps, the
    // extra rows are cleared.
    const int wanted = std::clamp(static_cast<int>(steps.size()), kMinProfileSteps, kMaxProfileSteps);
    while (StringGrid1->rowCount() < wanted) AppendStepRow();
    while (StringGrid1->rowCount() > wanted) {
        StringGrid1->removeRow(StringGrid1->verticalHeader()->logicalIndex(StringGrid1->rowCount() - 1));
    }
    for (int row = 1; row <= wanted; ++row) {
        const bool given = static_cast<std::size_t>(row) <= steps.size();
        DisplayedCell(row, 1)->setText(given ? QString::fromStdString(steps[static_cast<std::size_t>(row - 1)].current)
                                             : QString());
        DisplayedCell(row, 2)->setText(given ? QString::fromStdString(steps[static_cast<std::size_t>(row - 1)].time)
                                             : QString());
    }
}

QTableWidgetItem* TForm4::DisplayedCell(int row, int column) const {
    // Row and column are visual positions from 1, mapped to the logical item.
    const int logicalRow = StringGrid1->verticalHeader()->logicalIndex(row - 1);
    const int logicalColumn = StringGrid1->horizontalHeader()->logicalIndex(column - 1);
    return StringGrid1->item(logicalRow, logicalColumn);
}

WorkingConditionProfile TForm4::DisplayedSteps() const {
    WorkingConditionProfile steps;
    for (int row = 1; row <= StringGrid1->rowCount(); ++row) {
        auto text = [&](int column) {
            const QTableWidgetItem* item = DisplayedCell(row, column);
            if (!item) return std::string();
            // The current may be typed with the locale's decimal comma.
            return column == 1 ? EntryText(item->text()) : item->text().toStdString();
        };
        steps.push_back({text(1), text(2)});
    }
    return steps;
}

void TForm4::SpeedButton3Click() {
    CommitOpenEditor();
    Series1->clear();
    const WorkingConditionProfile steps = DisplayedSteps();
    const ProfileSummary s = EvaluateProfile(steps);

    SetPoints(Series1, s.points);
    const auto& points = s.points;
    QValueAxis* x = ValueAxis(Chart1, Qt::Horizontal);
    QValueAxis* y = ValueAxis(Chart1, Qt::Vertical);
    if (!points.empty()) {
        const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                                  [](const ChartPoint& a, const ChartPoint& b) { return a.x < b.x; });
        // When all points share one time, the x range is widened to one second.
        SetAxisRange(x, lo->x, hi->x > lo->x ? hi->x : lo->x + 1);
    }
    // Once a profile has fixed the current axis, later profiles without a fixed range keep that
    // range; nothing here clears the flag.
    if (s.axisMax) {
        // The fixed range runs between 0 and peak × 1.3, the lower bound first,
        // so that a negative peak still shows its profile.
        SetAxisRange(y, std::min(0.0, *s.axisMax), std::max(0.0, *s.axisMax));
        currentAxisFixed_ = true;
    } else if (!currentAxisFixed_ && !points.empty()) {
        const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                                  [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
        // The automatic range runs from the lowest point (or 0) to the highest, or to 1 when no
        // point is above 0, then it is rounded to even ticks.
        y->setRange(std::min(0.0, lo->y), hi->y > 0 ? hi->y : 1);
        y->applyNiceNumbers();
        RoundTicks(y);
    }
    // The steps are kept and the warnings shown before a failure is raised, so a failed profile
    // still shows its chart and notes. Only a successful profile is emitted.
    evaluated_ = steps;
    ShowSteppedNotes(s.warnings);
    if (s.failure) throw *s.failure;

    emit profileEvaluated(QString::fromStdString(s.workingTimeText), QString::fromStdString(s.periodText),
                          QString::fromStdString(s.currentText), steps);
}

}  // namespace zun::ui
