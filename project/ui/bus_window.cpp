/*
 * Edits a DC bus: name, voltage class, temperature, window and horizon entries, plus a table of
 * drives, each either read from the opened bus file or taken from the main window's entries. Bus()
 * turns the entries and rows into a BusFile through EditedBus. Start sizes that file on a worker
 * thread, CalculationEnded takes the result back only if its generation still matches, and
 * ShowResult fills the drive columns, figures, sums and chart from it. Every edit goes through
 * Changed, which bumps generation_ and clears the result, so a late result for older entries is
 * dropped. rows_ stays parallel to the table rows, and Use and Report each run a fresh calculation
 * and act when it ends.
 */
#include "project/ui/bus_window.hpp"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include "cases/trace_sizing.hpp"
#include "common/error.hpp"
#include "common/ui/file_names.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/svg_picture.hpp"
#include "report/sizing_report.hpp"

namespace zun::ui {
namespace {

// Q converts as is, while S also trims, so every entry read through S loses its leading and
// trailing blanks.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.trimmed().toStdString(); }

// The drives' columns: the first five are the user's, the rest the result's.
enum Column { kName, kDuty, kOffset, kCount, kMotors, kCycle, kPeak, kBrakes, kColumns };
// The combo box's items in order: Bus reads the class by index, and ShowBus maps a voltage not in
// this list to the empty first item.
const char* const kVoltages[] = {"", "220", "380", "440"};

// The item is created on the heap and passed to setItem, after which the table owns it; a
// read-only cell has only its editable flag cleared, so it stays selectable.
QTableWidgetItem* Cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The result tables built here take no edits at all, and their last column stretches to the
// table's width.
QTableWidget* Table(QWidget* parent, const char* name, int columns) {
    auto* table = new QTableWidget(0, columns, parent);
    table->setObjectName(QString::fromLatin1(name));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// Sets the row count to the rows given; cells past the table's column count are dropped, and a
// short row leaves its remaining cells empty.
void Fill(QTableWidget* table, const std::vector<std::vector<std::string>>& rows) {
    table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size() && static_cast<int>(c) < table->columnCount(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c), Cell(Q(rows[r][c]), false));
}

// The same organization and application names are used for reading and writing, so the report
// folder chosen once is found on the next report.
QSettings Settings() { return QSettings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST")); }

}  // namespace

BusWindow::BusWindow(MessageSink& messages, FileNameSource& files, TableSource tables)
    : ZunWindow(QString(), QSize(1280, 760), kWindow, PixelFont(kArial, 13)),
      messages_(messages),
      files_(files),
      tables_(std::move(tables)),
      document_(this,
                {QStringLiteral("bus"),
                 QStringLiteral("buses"),
                 QStringLiteral("ZUN buses (*.zunbus);;All files (*)"),
                 {QStringLiteral(".zunbus")}},
                messages, files, [this] {
                    // The document's text of the bus is its JSON indented by 2; while the entries
                    // do not yet make a bus (Bus raises an Error), a fixed text is returned
                    // instead.
                    try {
                        return Bus().doc.dump(2);
                    } catch (const Error&) {
                        return std::string("(not yet a bus)");
                    }
                }) {
    setObjectName(QStringLiteral("BusWindow"));
    SetClosesOnEscape(true);
    auto* layout = new QVBoxLayout(this);
    auto* entries = new QHBoxLayout;
    // Labels and boxes are appended to the one entry row as they are made, so the order of the
    // calls below fixes their order from left to right.
    auto label = [&](QLabel*& l) {
        l = new QLabel(this);
        entries->addWidget(l);
    };
    // A width of 0 lets the edit stretch with factor 1; a positive width fixes it and gives it no
    // stretch.
    auto box = [&](const char* name, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (width > 0) e->setFixedWidth(width);
        entries->addWidget(e, width > 0 ? 0 : 1);
        return e;
    };
    label(nameLabel_);
    NameEdit = box("NameEdit", 0);
    label(voltageLabel_);
    Voltage = new QComboBox(this);
    Voltage->setObjectName(QStringLiteral("Voltage"));
    for (const char* v : kVoltages) Voltage->addItem(Q(v));
    entries->addWidget(Voltage);
    label(temperatureLabel_);
    Temperature = box("Temperature", 60);
    label(windowLabel_);
    Window = box("Window", 110);
    label(horizonLabel_);
    Horizon = box("Horizon", 110);
    for (QLabel* l : {nameLabel_, voltageLabel_, temperatureLabel_, windowLabel_, horizonLabel_}) l->setBuddy(nullptr);
    // Each label's & shortcut, set in Retranslate, moves the focus to its buddy.
    nameLabel_->setBuddy(NameEdit);
    voltageLabel_->setBuddy(Voltage);
    temperatureLabel_->setBuddy(Temperature);
    windowLabel_->setBuddy(Window);
    horizonLabel_->setBuddy(Horizon);
    layout->addLayout(entries);

    // Unlike the result tables, Drives keeps Qt's default edit triggers, so the cells made
    // editable by AddRow (name, offset, count) can be typed in; single row selection matches
    // Replace, Open and Remove, which act on currentRow.
    Drives = new QTableWidget(0, kColumns, this);
    Drives->setObjectName(QStringLiteral("Drives"));
    Drives->setSelectionBehavior(QAbstractItemView::SelectRows);
    Drives->setSelectionMode(QAbstractItemView::SingleSelection);
    Drives->verticalHeader()->hide();
    Drives->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Drives->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(Drives, 2);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    AddButton = button("AddButton");
    ReplaceButton = button("ReplaceButton");
    OpenDriveButton = button("OpenDriveButton");
    RemoveButton = button("RemoveButton");
    buttons->addStretch(1);
    CalculateButton = button("CalculateButton");
    UseButton = button("UseButton");
    OpenButton = button("OpenButton");
    SaveButton = button("SaveButton");
    ReportButton = button("ReportButton");
    layout->addLayout(buttons);

    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setWordWrap(true);
    layout->addWidget(Status);
    auto* results = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    Figures = Table(this, "Figures", 2);
    Figures->horizontalHeader()->hide();
    column->addWidget(Figures, 1);
    Sums = Table(this, "Sums", 3);
    Sums->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Sums->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Sums->setWordWrap(true);
    Sums->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(Sums, 1);
    results->addLayout(column, 1);
    Chart = new SvgPicture(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setMinimumSize(560, 236);
    results->addWidget(Chart, 1);
    layout->addLayout(results, 3);

    connect(AddButton, &QPushButton::clicked, this, &BusWindow::addCurrentRequested);
    // Only a valid selection is passed on: with no current row the user is told to choose one and
    // no signal is sent.
    connect(ReplaceButton, &QPushButton::clicked, this, [this] {
        if (Drives->currentRow() < 0) {
            messages_.Information(tr("Choose a drive in the table first"));
            return;
        }
        emit replaceWithCurrentRequested(Drives->currentRow());
    });
    ConnectGuarded(OpenDriveButton, &QPushButton::clicked, this, messages_, &BusWindow::OpenSelected);
    ConnectGuarded(RemoveButton, &QPushButton::clicked, this, messages_, &BusWindow::RemoveSelected);
    ConnectGuarded(CalculateButton, &QPushButton::clicked, this, messages_, &BusWindow::Calculate);
    ConnectGuarded(UseButton, &QPushButton::clicked, this, messages_, &BusWindow::Use);
    ConnectGuarded(OpenButton, &QPushButton::clicked, this, messages_, &BusWindow::OpenBus);
    ConnectGuarded(SaveButton, &QPushButton::clicked, this, messages_, &BusWindow::SaveBus);
    ConnectGuarded(ReportButton, &QPushButton::clicked, this, messages_, &BusWindow::WriteReport);
    // textEdited fires on typing only, not on setText, so ShowBus filling these edits does not
    // mark the bus changed field by field.
    for (QLineEdit* e : {NameEdit, Temperature, Window, Horizon})
        connect(e, &QLineEdit::textEdited, this, &BusWindow::Changed);
    // currentIndexChanged fires on programmatic changes too, so setCurrentIndex in ShowBus also
    // reaches Changed.
    connect(Voltage, &QComboBox::currentIndexChanged, this, &BusWindow::Changed);
    // itemChanged also fires when code sets a cell's text or item; filling_ masks those, so only
    // the user's edits (name, offset, count, the motors check) count as changes.
    connect(Drives, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) Changed();
    });
    document_.SetSave([this] { SaveBus(); });
    Retranslate();
    document_.Started();
}

// Rewrites every translated text. The Duty column is reset under filling_ because itemChanged
// would otherwise mark the bus changed, and ShowResult rebuilds the result texts in the new
// language.
void BusWindow::Retranslate() {
    document_.Retitle(tr("DC bus"), tr("bus"), tr("ZUN buses (*.zunbus);;All files (*)"));
    nameLabel_->setText(tr("&Name"));
    voltageLabel_->setText(tr("&Voltage class"));
    temperatureLabel_->setText(tr("&Temperature (℃)"));
    windowLabel_->setText(tr("&Window T (s)"));
    horizonLabel_->setText(tr("&Horizon (s)"));
    Window->setPlaceholderText(tr("longest cycle"));
    Horizon->setPlaceholderText(tr("common period"));
    QStringList headers;
    for (const std::string& h : BusDriveHeaders()) headers << Q(h);
    Drives->setHorizontalHeaderLabels(headers);
    AddButton->setText(tr("&Add main window's entries"));
    ReplaceButton->setText(tr("Re&place with main window's entries"));
    OpenDriveButton->setText(tr("&Open in main window"));
    RemoveButton->setText(tr("Remo&ve"));
    CalculateButton->setText(tr("&Calculate"));
    UseButton->setText(tr("&Use"));
    OpenButton->setText(tr("Open bus…"));
    SaveButton->setText(tr("Save bus…"));
    ReportButton->setText(tr("Bus report…"));
    Sums->setHorizontalHeaderLabels(
        {tr("Figure"), CoreText("Bus", kBrakingSumTitle), CoreText("Bus", kSharedBusTitle)});
    filling_ = true;
    for (int row = 0; row < Drives->rowCount(); ++row) {
        Drives->item(row, kDuty)->setText(Q(BusDriveKind(DutyOf(static_cast<std::size_t>(row)))));
    }
    filling_ = false;
    ShowResult();
}

// A row's own duty (added or replaced) wins; otherwise the row needs `from` to index a drive of
// bus_, and one of the two must be set.
const SizingCase& BusWindow::DutyOf(std::size_t row) const {
    const Row& r = rows_[row];
    if (r.duty) return *r.duty;
    return bus_.drives[*r.from].duty;
}

// Pairs table row k with rows_[k], so the two must stay the same length. std::max turns a current
// index of -1 into the empty first class.
BusFile BusWindow::Bus() const {
    BusEdit edit;
    edit.name = S(NameEdit->text());
    edit.voltage = kVoltages[std::max(0, Voltage->currentIndex())];
    edit.temperature = S(Temperature->text());
    edit.window = S(Window->text());
    edit.horizon = S(Horizon->text());
    for (int row = 0; row < Drives->rowCount(); ++row) {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        edit.drives.push_back({r.from, S(Drives->item(row, kName)->text()), S(Drives->item(row, kOffset)->text()),
                               S(Drives->item(row, kCount)->text()),
                               Drives->item(row, kMotors)->checkState() == Qt::Checked, r.duty});
    }
    // EditedBus gets the file's name, or "The bus" before any file is chosen, along with bus_ and
    // the edit.
    const QString where = document_.file().isEmpty() ? tr("The bus") : QFileInfo(document_.file()).fileName();
    return EditedBus(bus_, edit, S(where));
}

// rows_ is pushed first because DutyOf(rows_.size() - 1) reads the new entry while the Duty cell
// is made.
void BusWindow::AddRow(const BusEdit::Drive& drive, Row row) {
    rows_.push_back(std::move(row));
    const int at = Drives->rowCount();
    filling_ = true;
    Drives->setRowCount(at + 1);
    Drives->setItem(at, kName, Cell(Q(drive.name), true));
    Drives->setItem(at, kDuty, Cell(Q(BusDriveKind(DutyOf(rows_.size() - 1))), false));
    Drives->setItem(at, kOffset, Cell(Q(drive.offset), true));
    Drives->setItem(at, kCount, Cell(Q(drive.count), true));
    // The motors cell is not editable but is checkable, so only its check box can be changed.
    auto* motors = Cell(QString(), false);
    motors->setFlags(motors->flags() | Qt::ItemIsUserCheckable);
    motors->setCheckState(drive.motorsIntoBus ? Qt::Checked : Qt::Unchecked);
    Drives->setItem(at, kMotors, motors);
    // Empty result cells are created here because ShowResult calls setText on item(row, c), which
    // needs an item in every result column.
    for (int c = kCycle; c < kColumns; ++c) Drives->setItem(at, c, Cell(QString(), false));
    filling_ = false;
}

// Clears rows_ and the table before refilling; every row then points into bus_ by its `from` index
// and has no duty of its own.
void BusWindow::ShowBus(const BusFile& bus) {
    bus_ = bus;
    rows_.clear();
    Drives->setRowCount(0);
    const BusEdit edit = BusEditOf(bus);
    NameEdit->setText(Q(edit.name));
    const auto at =
        std::find_if(std::begin(kVoltages), std::end(kVoltages), [&](const char* v) { return edit.voltage == v; });
    Voltage->setCurrentIndex(at == std::end(kVoltages) ? 0 : static_cast<int>(at - std::begin(kVoltages)));
    Temperature->setText(Q(edit.temperature));
    Window->setText(Q(edit.window));
    Horizon->setText(Q(edit.horizon));
    for (const BusEdit::Drive& d : edit.drives) AddRow(d, {d.from, std::nullopt});
    // Changed drops any result of the previous bus and refreshes the title.
    Changed();
}

void BusWindow::AddDrive(const SizingCase& duty) {
    // At kMaxBusDrives rows the drive is refused with a message and nothing changes.
    if (rows_.size() >= kMaxBusDrives) {
        messages_.Information(tr("A bus holds at most %1 drives").arg(kMaxBusDrives));
        return;
    }
    BusEdit::Drive d;
    // An unnamed duty is named after the count of rows so far: with two rows it becomes "Drive 3".
    d.name = duty.name().empty() ? S(tr("Drive %1").arg(rows_.size() + 1)) : duty.name();
    // A simple duty brakes only, as a bus file without the word takes it.
    d.motorsIntoBus = duty.kind() == SizingCase::Kind::Elevator || duty.Machine() || duty.Profile();
    AddRow(d, {std::nullopt, duty});
    Drives->selectRow(Drives->rowCount() - 1);
    Changed();
}

void BusWindow::ReplaceDrive(int row, const SizingCase& duty) {
    // A row outside the table, such as -1 for no selection, falls back to adding a drive.
    if (row < 0 || row >= Drives->rowCount()) {
        AddDrive(duty);
        return;
    }
    // Only the duty is replaced; the row's name, offset, count and motors check stay as typed.
    rows_[static_cast<std::size_t>(row)].duty = duty;
    filling_ = true;
    Drives->item(row, kDuty)->setText(Q(BusDriveKind(duty)));
    filling_ = false;
    Drives->selectRow(row);
    Changed();
}

void BusWindow::RemoveSelected() {
    const int row = Drives->currentRow();
    if (row < 0) return;
    // rows_ and the table lose the same index together to stay parallel; bus_ is left as is, so
    // the other rows' `from` indexes still hold.
    rows_.erase(rows_.begin() + row);
    Drives->removeRow(row);
    Changed();
}

void BusWindow::OpenSelected() {
    const int row = Drives->currentRow();
    if (row < 0) {
        messages_.Information(tr("Choose a drive in the table first"));
        return;
    }
    emit openDriveRequested(DutyOf(static_cast<std::size_t>(row)));
}

void BusWindow::Changed() {
    // The new generation makes a running job stale, so its result is dropped when it ends.
    ++generation_;
    result_.reset();
    sized_.reset();
    error_.reset();
    ShowResult();
    document_.UpdateTitle();
}

void BusWindow::Calculate() { Start(After::Show); }

// The bus is read here (its drives' case files are small); sizing it, with
// the traces its drives were logged in, runs on a thread of its own, so
// that the window keeps answering. What the result is for is done when it
// comes; a result of entries changed since is dropped.
void BusWindow::Start(After after) {
    // While a job runs, only the last request is kept in next_: Calculate and then Use during one
    // run starts only Use afterwards.
    if (thread_) {
        next_ = after;
        return;
    }
    result_.reset();
    sized_.reset();
    error_.reset();
    auto job = std::make_shared<Job>();
    // An invalid bus is shown in the status at once; a popup is added only for Use and Report,
    // which would otherwise end silently.
    try {
        job->bus = Bus();
    } catch (const Error& e) {
        error_ = e.text();
        ShowResult();
        if (after != After::Show) messages_.Error(Q(*error_));
        return;
    }
    job->generation = generation_;
    job->after = after;
    job_ = job;
    // The worker gets the job through a shared pointer and a copy of tables_, not the window's
    // members; every Error or std::exception is stored in job->error, so none leaves the thread.
    thread_ = QThread::create([job, tables = tables_] {
        try {
            job->result = SizeBus(job->bus, tables);
        } catch (const Error& e) {
            job->error = e.text();
        } catch (const std::exception& e) {
            job->error = e.what();
        }
    });
    thread_->setObjectName(QStringLiteral("bus sizing"));
    // finished is emitted on the worker thread and the window lives on the GUI thread, so
    // CalculationEnded runs queued on the GUI thread.
    connect(thread_, &QThread::finished, this, &BusWindow::CalculationEnded);
    Status->setText(tr("Calculating the bus…"));
    CalculateButton->setEnabled(false);
    thread_->start();
}

void BusWindow::WaitForCalculation() {
    // Loops because CalculationEnded may start the request kept in next_; it returns only when no
    // job runs.
    while (thread_) {
        thread_->wait();
        CalculationEnded();
    }
}

void BusWindow::CalculationEnded() {
    // A queued finished that arrives after WaitForCalculation has already ended the job finds
    // thread_ null and returns here.
    if (!thread_) return;
    thread_->wait();
    thread_->deleteLater();
    thread_ = nullptr;
    CalculateButton->setEnabled(true);
    const std::shared_ptr<Job> job = std::move(job_);
    // A result counts only if no entry has changed since the job started; otherwise its result and
    // error are dropped.
    const bool current = job->generation == generation_;
    if (current) {
        error_ = job->error;
        if (job->result) {
            result_ = std::move(job->result);
            sized_ = std::move(job->bus);
        }
        ShowResult();
    }
    // A pending request restarts at once, and the ended job's Use or Report is not run, because
    // the next job's own After decides.
    if (next_) {
        const After again = *next_;
        next_.reset();
        Start(again);
        return;
    }
    // A stale job still needs ShowResult here, since the status would otherwise keep "Calculating
    // the bus…".
    if (!current) {
        ShowResult();
        return;
    }
    Guarded(messages_, [&] {
        if (job->after == After::Use) Hand();
        if (job->after == After::Report) Report();
    });
}

// Clears every result view first, so a missing result leaves no old figures. The drive columns
// come from sized_, the bus that was actually sized, and are filled only up to the smaller of its
// row count and the table's.
void BusWindow::ShowResult() {
    Figures->setRowCount(0);
    Sums->setRowCount(0);
    filling_ = true;
    for (int row = 0; row < Drives->rowCount(); ++row)
        for (int c = kCycle; c < kColumns; ++c) Drives->item(row, c)->setText(QString());
    filling_ = false;
    // Use needs only rows, not a result, because Use starts its own calculation.
    UseButton->setEnabled(rows_.size() > 0);
    if (!result_) {
        Chart->SetSvg(std::string());
        Status->setText(error_ ? Q(*error_)
                               : tr("Add the drives on the bus (each the main window's entries), give their "
                                    "offsets and counts, and calculate: both sums, their worst windows and the "
                                    "model appear here."));
        return;
    }
    const BusResult& r = *result_;
    const BusSum& selected = HandedSum(r);
    Status->setText(r.sharedBus.neverBrakes
                        ? tr("The shared bus never brakes; the braking sum hands over %1 A for %2 s in every %3 s")
                              .arg(Q(selected.currentText), Q(selected.timeText), Q(selected.periodText))
                        : tr("The shared bus hands over %1 A for %2 s in every %3 s")
                              .arg(Q(selected.currentText), Q(selected.timeText), Q(selected.periodText)));
    filling_ = true;
    const auto rows = BusDriveRows(*sized_, r);
    for (std::size_t k = 0; k < rows.size() && static_cast<int>(k) < Drives->rowCount(); ++k)
        for (int c = kCycle; c < kColumns; ++c)
            Drives->item(static_cast<int>(k), c)->setText(Q(rows[k][static_cast<std::size_t>(c)]));
    filling_ = false;
    std::vector<std::vector<std::string>> figures;
    for (auto& [label, value] : BusFigureRows(r)) figures.push_back({label, value});
    Fill(Figures, figures);
    Fill(Sums, BusSumsSideBySide(r));
    Chart->SetSvg(SvgText(BusPictureOf(*sized_, r), kPictureFont));
}

void BusWindow::Use() { Start(After::Use); }

void BusWindow::Hand() {
    // Without a result only the error, if any, is shown, and nothing is handed.
    if (!result_) {
        if (error_) messages_.Error(Q(*error_));
        return;
    }
    const BusSum& s = HandedSum(*result_);
    // The handed sum's inputs are expected to hold a voltage class, since it is dereferenced here.
    emit busUsed(Q(s.timeText), Q(s.periodText), Q(s.currentText), *s.inputs.voltage, Q(s.inputs.temperatureText));
}

void BusWindow::OpenBus() {
    // Unsaved changes are offered to be saved or dropped before another bus replaces them; a
    // refusal ends the open.
    if (!MaySetChangesAside()) return;
    const QString name = document_.AskOpenName(tr("Open bus"));
    if (!name.isEmpty()) OpenBusFile(name);
}

void BusWindow::OpenBusFile(const QString& file) {
    RefuseSpecialFile(file.toStdString(), "The bus file");  // a pipe would keep the window waiting
    ShowBus(ReadBusFile(file.toStdString()));
    document_.Opened(file);
    // A bus just opened is sized at once, so its figures appear without pressing Calculate.
    Calculate();
}

void BusWindow::SaveBus() {
    // The bus is built before the save dialog, so entries that do not make a bus raise before any
    // file is asked for.
    const BusFile bus = Bus();
    const QString name = document_.AskSaveName(
        tr("Save bus"), (NameEdit->text().trimmed().isEmpty() ? tr("bus") : NameEdit->text()) + ".zunbus");
    if (name.isEmpty()) return;
    WriteBusFile(name.toStdString(), bus);
    // What was saved is what the window now holds, every row from its file.
    const int row = Drives->currentRow();
    // Making every row point to drive k of the saved bus assumes EditedBus keeps the drives in
    // table order.
    bus_ = bus;
    for (std::size_t k = 0; k < rows_.size(); ++k) rows_[k] = {k, std::nullopt};
    document_.Saved(name);
    // The row selection is restored after the rows are rebuilt.
    if (row >= 0) Drives->selectRow(row);
}

void BusWindow::WriteReport() { Start(After::Report); }

void BusWindow::Report() {
    if (!result_) {
        messages_.Error(error_ ? Q(*error_) : tr("Calculate first"));
        return;
    }
    // The folder of the last report is kept in the settings, with the home folder the first time.
    const QString folder = Settings().value(QStringLiteral("reports/folder"), QDir::homePath()).toString();
    const QString base = NameEdit->text().trimmed().isEmpty() ? tr("bus") : NameEdit->text().trimmed();
    QString name = files_.SaveFileName(this, tr("Save bus report"), QDir(folder).filePath(base + ".pdf"),
                                       QStringLiteral("PDF (*.pdf)"));
    if (name.isEmpty()) return;
    // A name chosen without the extension gets ".pdf" added; any case of it is accepted as is.
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    WriteBusReport(name.toStdString(), *sized_, *result_);
    Settings().setValue(QStringLiteral("reports/folder"), QFileInfo(name).absolutePath());
}

BusWindow::~BusWindow() {
    // Waits for a running job before deleting its thread, so the worker finishes while the thread
    // object still exists; its result is not used.
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

bool BusWindow::MaySetChangesAside() { return document_.MaySetAside(); }

}  // namespace zun::ui
