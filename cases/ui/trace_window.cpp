/*
 * Reads a measured trace on a worker thread and shows the result. Read gathers the option texts,
 * checks them and hands a shared Reading to a QThread. The thread writes its progress into the
 * Reading's atomics, which a 50 ms timer copies to the bar, and writes the view, hash or error
 * before it ends. When the thread's finished signal arrives, ReadingEnded joins the thread and
 * takes the Reading back. It then reports a cancel or an error, or shows the view and keeps the
 * record and view for Use and Retranslate. Only one reading runs at a time: thread_ stays set from
 * Read until ReadingEnded.
 */
#include "cases/ui/trace_window.hpp"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "cases/what_if_pictures.hpp"
#include "common/error.hpp"
#include "common/ui/file_names.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/svg_picture.hpp"

namespace zun::ui {

// What a reading shares with its thread: its progress and its stop asked
// for, then what it gave.
struct TraceWindow::Reading {
    // The file and options are copied in before the thread starts and are only read by it, so they
    // need no atomics.
    std::string file;
    TraceOptionTexts options;
    // Progress counters written by the reading thread and read by ShowProgress on the interface
    // thread while the reading runs.
    std::atomic<std::uintmax_t> done{0};
    std::atomic<std::uintmax_t> total{0};
    // Set from the interface thread, by CancelReading or the destructor; the progress callback
    // answers false once it is true.
    std::atomic<bool> cancel{false};
    // Written by the thread before it ends, read after.
    std::optional<TraceView> view;
    std::string sha256;
    std::optional<std::string> error;
    // True only when an Error ended the reading after a cancel was asked for, so a cancel is told
    // apart from a refused file.
    bool cancelled = false;
};

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each item carries its option value as data. Items with empty text get their words in
// Retranslate, so OptionTexts reads the data and never the shown text.
QComboBox* Choices(QWidget* parent, const char* name,
                   std::initializer_list<std::pair<const char*, const char*>> items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const auto& [text, data] : items) box->addItem(QString::fromUtf8(text), QString::fromUtf8(data));
    return box;
}

// An editable combo that holds a column by header name or by number. NoInsert keeps typed text out
// of the list, which ShowView fills with the columns found; the given column is the text used
// before any file is read.
QComboBox* ColumnBox(QWidget* parent, const char* name, const char* column) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setEditText(QString::fromLatin1(column));
    return box;
}

QLineEdit* Entry(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

TraceWindow::TraceWindow(MessageSink& messages, FileNameSource& files, Sha256 sha256)
    : ZunWindow(QString(), QSize(1000, 600), kWindow, PixelFont(kArial, 13)),
      messages_(messages),
      files_(files),
      sha256_(std::move(sha256)),
      progressTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("TraceWindow"));
    SetClosesOnEscape(true);
    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    layout->addLayout(side);

    auto* fileRow = new QHBoxLayout;
    FileEdit = Entry(this, "FileEdit");
    FileEdit->setReadOnly(true);
    ChooseButton = new QPushButton(this);
    ChooseButton->setObjectName(QStringLiteral("ChooseButton"));
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(ChooseButton);
    side->addLayout(fileRow);

    TimeColumn = ColumnBox(this, "TimeColumn", "1");
    TimeUnit = Choices(this, "TimeUnit", {{"", ""}, {"s", "s"}, {"ms", "ms"}, {"µs", "us"}});
    Quantity = Choices(this, "Quantity", {{"", "current"}, {"", "power"}});
    ValueColumn = ColumnBox(this, "ValueColumn", "2");
    BusVoltage = Entry(this, "BusVoltage");
    BrakingSign = Choices(this, "BrakingSign", {{"", "positive"}, {"", "negative"}});
    SkipLines = Entry(this, "SkipLines");
    SkipLines->setPlaceholderText(QStringLiteral("0"));
    Period = Entry(this, "Period");
    auto* form = new QFormLayout;
    for (QWidget* field : std::initializer_list<QWidget*>{TimeColumn, TimeUnit, Quantity, ValueColumn, BusVoltage,
                                                          BrakingSign, SkipLines, Period}) {
        form->addRow(QString(), field);
    }
    form_ = form;
    side->addLayout(form);

    auto* readRow = new QHBoxLayout;
    ReadButton = new QPushButton(this);
    ReadButton->setObjectName(QStringLiteral("ReadButton"));
    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setRange(0, 1000);
    Progress->setTextVisible(false);
    Progress->hide();
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->hide();
    readRow->addWidget(ReadButton);
    readRow->addWidget(Progress, 1);
    readRow->addWidget(CancelButton);
    side->addLayout(readRow);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    side->addWidget(Status);

    Figures = new QTableWidget(0, 2, this);
    Figures->setObjectName(QStringLiteral("Figures"));
    Figures->horizontalHeader()->hide();
    Figures->verticalHeader()->hide();
    Figures->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Figures->horizontalHeader()->setStretchLastSection(true);
    Figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Figures->setWordWrap(true);
    Figures->setMinimumWidth(360);
    side->addWidget(Figures, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 1);
    Warnings = new QLabel(this);
    Warnings->setObjectName(QStringLiteral("Warnings"));
    Warnings->setWordWrap(true);
    Warnings->setAutoFillBackground(true);
    SetBackground(Warnings, QColor(0xFF, 0xF3, 0xE0));
    Warnings->setMargin(4);
    Warnings->hide();
    right->addWidget(Warnings);
    Chart = new SvgPicture(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    right->addWidget(Chart, 1);
    auto* useRow = new QHBoxLayout;
    auto* useNote = new QLabel(this);
    useNote_ = useNote;
    useNote->setWordWrap(true);
    useRow->addWidget(useNote, 1);
    UseButton = new QPushButton(this);
    UseButton->setObjectName(QStringLiteral("UseButton"));
    UseButton->setEnabled(false);
    useRow->addWidget(UseButton);
    right->addLayout(useRow);

    ConnectGuarded(ChooseButton, &QPushButton::clicked, this, messages_, &TraceWindow::ChooseFile);
    ConnectGuarded(ReadButton, &QPushButton::clicked, this, messages_, &TraceWindow::Read);
    ConnectGuarded(CancelButton, &QPushButton::clicked, this, messages_, &TraceWindow::CancelReading);
    ConnectGuarded(UseButton, &QPushButton::clicked, this, messages_, &TraceWindow::Use);
    // The bus voltage is enabled only while the quantity's data is "power", since only a power
    // entry needs it.
    connect(Quantity, &QComboBox::currentIndexChanged, this,
            [this] { BusVoltage->setEnabled(Quantity->currentData().toString() == QLatin1String("power")); });
    Retranslate();
    // The signal fires only on a change and item 0 is current, so the box has to start disabled
    // here.
    BusVoltage->setEnabled(false);
    // The timer polls the Reading's counters every 50 ms; it is started in Read and stopped in
    // ReadingEnded.
    progressTimer_->setInterval(50);
    connect(progressTimer_, &QTimer::timeout, this, &TraceWindow::ShowProgress);
}

TraceWindow::~TraceWindow() {
    // The window must not go while the thread runs: a cancel is asked for, and the wait blocks
    // until the reading returns.
    if (thread_) {
        reading_->cancel = true;
        thread_->wait();
    }
}

TraceOptionTexts TraceWindow::OptionTexts() const {
    TraceOptionTexts t;
    t.skipLines = SkipLines->text().toStdString();
    t.timeColumn = TimeColumn->currentText().toStdString();
    t.timeUnit = TimeUnit->currentData().toString().toStdString();
    const std::string column = ValueColumn->currentText().toStdString();
    // One value column serves both quantities. Its text goes to powerColumn, together with the bus
    // voltage, for a power, and to currentColumn otherwise; the other field stays empty.
    if (Quantity->currentData().toString() == QLatin1String("power")) {
        t.powerColumn = column;
        t.busVoltage = BusVoltage->text().toStdString();
    } else {
        t.currentColumn = column;
    }
    t.brakingSign = BrakingSign->currentData().toString().toStdString();
    t.period = Period->text().toStdString();
    return t;
}

void TraceWindow::ChooseFile() {
    QSettings settings;
    // The folder of the last trace chosen, kept in QSettings under traces/folder, is offered
    // again.
    const QString folder = settings.value(QStringLiteral("traces/folder")).toString();
    const QString file = files_.OpenFileName(this, tr("Choose a measured trace"), folder,
                                             tr("Traces (*.csv *.txt *.tsv *.dat);;All files (*)"));
    if (file.isEmpty()) return;
    settings.setValue(QStringLiteral("traces/folder"), QFileInfo(file).absolutePath());
    // A new file's columns are found again.
    TimeColumn->clear();
    TimeColumn->setEditText(QStringLiteral("1"));
    ValueColumn->clear();
    ValueColumn->setEditText(QStringLiteral("2"));
    // The reading starts at once with the first two columns as the starting guess.
    ReadFile(QFileInfo(file).absoluteFilePath());
}

void TraceWindow::ReadFile(const QString& file) {
    FileEdit->setText(file);
    Read();
}

void TraceWindow::Read() {
    // A second Read while a thread runs does nothing; the button also stays disabled until
    // ReadingEnded.
    if (thread_) return;
    // Thrown before any Reading or thread exists, so nothing is left half started.
    if (FileEdit->text().isEmpty()) throw Error(tr("Choose the trace's file first").toStdString());
    auto r = std::make_shared<Reading>();
    r->file = FileEdit->text().toStdString();
    r->options = OptionTexts();
    ReadTraceOptions(r->options);             // an entry that cannot be read is named now
    RefuseSpecialFile(r->file, "The trace");  // a pipe would keep the reading waiting
    // reading_ is set before the thread starts, so ShowProgress and CancelReading reach it at
    // once.
    reading_ = r;
    // The lambda captures the shared Reading and a copy of the hash maker by value, so the thread
    // touches no member of the window.
    thread_ = QThread::create([r, sha256 = sha256_] {
        try {
            // A fresh hash is made for each reading. Its add goes to ReadTraceView, so the bytes
            // are hashed as they are read.
            const ByteHash hash = sha256();
            r->view = ReadTraceView(
                r->file, r->options,
                [&r = *r](std::uintmax_t done, std::uintmax_t total) {
                    r.done = done;
                    r.total = total;
                    return !r.cancel;
                },
                hash.add);
            r->sha256 = hash.hex();
        } catch (const Error& e) {
            // The cancel flag is read after the Error arrives: an Error thrown after Cancel counts
            // as a cancel, and one thrown before it as a refusal.
            r->cancelled = r->cancel;
            r->error = ErrorBoxText(e.text());
        } catch (const std::exception& e) {
            // Other exceptions are reported as errors and never as cancels.
            r->error = ErrorBoxText(e.what());
        }
    });
    thread_->setObjectName(QStringLiteral("trace reading"));
    // finished is emitted from the worker thread, so the connection queues ReadingEnded onto the
    // window's thread.
    connect(thread_, &QThread::finished, this, &TraceWindow::ReadingEnded);
    ReadButton->setEnabled(false);
    Progress->setValue(0);
    Progress->show();
    CancelButton->show();
    // The status is kept as a function, so Retranslate can say it again in a new language.
    SayStatus([this] { return tr("Reading %1…").arg(QFileInfo(FileEdit->text()).fileName()); });
    progressTimer_->start();
    thread_->start();
}

void TraceWindow::ShowProgress() {
    if (!reading_) return;
    // Example: 250 done of a total of 1000 gives 250 on the 0..1000 bar. A total of 0, not yet
    // known, leaves the bar where it is, and the min keeps the value at 1000 at most.
    const std::uintmax_t total = reading_->total, done = reading_->done;
    if (total > 0) Progress->setValue(static_cast<int>(std::min<std::uintmax_t>(1000, done * 1000 / total)));
}

void TraceWindow::CancelReading() {
    // Only sets the flag; the thread stops at its next progress call, and ReadingEnded does the
    // rest.
    if (reading_) reading_->cancel = true;
}

void TraceWindow::ReadingEnded() {
    progressTimer_->stop();
    // finished is emitted just before the thread's run returns, so the wait makes sure the
    // Reading's plain fields are complete before they are read.
    thread_->wait();
    // deleteLater is used because this slot runs from the thread's own finished signal.
    thread_->deleteLater();
    thread_ = nullptr;
    // Moving reading_ out leaves it null, so ShowProgress and CancelReading do nothing until the
    // next Read.
    const std::shared_ptr<Reading> r = std::move(reading_);
    ReadButton->setEnabled(true);
    Progress->hide();
    CancelButton->hide();
    // On a cancel or an error, the figures, chart and record of the last good reading stay, so Use
    // still hands those over.
    if (r->cancelled) {
        SayStatus([] { return tr("The reading was cancelled; the figures shown are the last read."); });
    } else if (r->error) {
        SayStatus([] { return tr("The trace could not be used; the figures shown are the last read."); });
        messages_.Error(Q(*r->error));
    } else {
        // The record keeps the file, its SHA-256, the options it was read with and the summary as
        // JSON.
        ShowView(*r->view, TraceRecord{r->file, r->sha256, r->options, TraceJson(r->view->summary)});
        SayStatus([this] { return tr("Read %1.").arg(QFileInfo(FileEdit->text()).fileName()); });
    }
    emit readingFinished();
}

void TraceWindow::ShowFigureRows(const TraceView& view) {
    const std::vector<std::pair<std::string, std::string>> rows = TraceFigureRows(view.layout, view.summary);
    // The row count is set from the new list each time, so a shorter list drops the old rows.
    Figures->setRowCount(static_cast<int>(rows.size()));
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        Figures->setItem(k, 0, new QTableWidgetItem(Q(rows[static_cast<std::size_t>(k)].first)));
        Figures->setItem(k, 1, new QTableWidgetItem(Q(rows[static_cast<std::size_t>(k)].second)));
    }
    Figures->resizeRowsToContents();
}

void TraceWindow::Retranslate() {
    setWindowTitle(tr("Measured trace"));
    FileEdit->setPlaceholderText(tr("no file chosen"));
    ChooseButton->setText(tr("&Choose file…"));
    // Item 0 of the time unit has empty data, meaning the unit comes from the header; the other
    // items keep their fixed unit texts.
    TimeUnit->setItemText(0, tr("as its header says (else s)"));
    Quantity->setItemText(0, tr("current (A)"));
    Quantity->setItemText(1, tr("power (W; kW by its header)"));
    BrakingSign->setItemText(0, tr("positive"));
    BrakingSign->setItemText(1, tr("negative"));
    BusVoltage->setPlaceholderText(tr("V, for a power"));
    Period->setPlaceholderText(tr("the whole trace"));
    for (QComboBox* box : {TimeColumn, ValueColumn})
        box->setToolTip(tr("The column's header name, or its number from 1"));
    const std::pair<QWidget*, QString> labels[] = {
        {TimeColumn, tr("&Time column")},  {TimeUnit, tr("Time &unit")},         {Quantity, tr("&Braking from")},
        {ValueColumn, tr("&Its column")},  {BusVoltage, tr("Bus &voltage (V)")}, {BrakingSign, tr("Braking &sign")},
        {SkipLines, tr("Lines to s&kip")}, {Period, tr("&Period T (s)")},
    };
    for (const auto& [field, label] : labels) SetFormLabel(form_, field, label);
    ReadButton->setText(tr("&Read"));
    CancelButton->setText(tr("Cancel"));
    useNote_->setText(
        tr("The working time t, the period T and the peak current P go to the main window, as the "
           "steps' figures do."));
    UseButton->setText(tr("&Use"));
    // The figures' names, the warnings and the picture's words come from the
    // core, in the language.
    if (shownView_) {
        ShowFigureRows(*shownView_);
        ShowPictureAndWarnings(*shownView_);
    }
    // The stored status function is called again, so the status now reads in the new language.
    if (status_) Status->setText(status_());
}

void TraceWindow::SayStatus(std::function<QString()> status) {
    status_ = std::move(status);
    Status->setText(status_());
}

void TraceWindow::ShowView(const TraceView& view, const TraceRecord& record) {
    ShowFigureRows(view);
    // The columns found, to choose from.
    for (QComboBox* box : {TimeColumn, ValueColumn}) {
        // Signals are blocked while each list is refilled, so clearing and adding raise no index
        // changes.
        box->blockSignals(true);
        box->clear();
        for (const std::string& name : view.layout.names) box->addItem(Q(name));
        box->blockSignals(false);
    }
    // The columns the reading used are chosen by their position in view.layout.names.
    TimeColumn->setCurrentIndex(static_cast<int>(view.layout.timeIndex));
    ValueColumn->setCurrentIndex(static_cast<int>(view.layout.valueIndex));
    ShowPictureAndWarnings(view);
    // shown_ and shownView_ are set only here, after a good reading, and stay until the next good
    // one.
    shown_ = record;
    shownView_ = view;
    UseButton->setEnabled(true);
}

void TraceWindow::ShowPictureAndWarnings(const TraceView& view) {
    QStringList warnings;
    // Each warning goes through SayAgain so it follows the language; an empty list hides the box.
    for (const Said& w : view.summary.warnings) warnings << Q(SayAgain(w));
    Warnings->setText(warnings.join(QLatin1Char('\n')));
    Warnings->setVisible(!warnings.isEmpty());
    Chart->SetSvg(SvgText(TracePicture(view.envelope, view.summary), kPictureFont));
}

void TraceWindow::Use() {
    // Use needs both the record and the view, and ShowView sets them together.
    if (!shown_ || !shownView_) throw Error(tr("Read a trace first").toStdString());
    const TraceSummary& s = shownView_->summary;
    emit traceUsed(Q(s.timeText), Q(s.periodText), Q(s.currentText), *shown_, *shownView_);
}

}  // namespace zun::ui
