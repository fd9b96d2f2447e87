#include "app/ui/tform1.hpp"

#include <QAction>
#include <QChartView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QKeyEvent>
#include <QLineSeries>
#include <QTabBar>
#include <atomic>
#include <functional>

#include "app/ui/forms.hpp"
#include "common/text.hpp"
#include "cases/ui/what_if_window.hpp"
#include "common/ui/file_names.hpp"
#include "report/report_facts.hpp"
#include "report/sizing_report.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/result_panel.hpp"
#include "common/ui/picture_button.hpp"
#include "common/ui/pictures.hpp"
#include "duty/simple_selection.hpp"
#include "duty/ui/simple_selection_view.hpp"
#include "duty/ui/tform4.hpp"
#include "elevator/ui/cycle_charts.hpp"
#include "elevator/elevator_model.hpp"
#include "elevator/ui/elevator_view.hpp"
#include "project/ui/project_window.hpp"
#include "energy/ui/energy_window.hpp"
#include "help/help_texts.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"

namespace zun::ui {
namespace {

// A project by its name: .zunproj, or JSON Lines of cases.
bool IsProjectFileName(const QString& file) {
    return file.endsWith(QStringLiteral(".zunproj"), Qt::CaseInsensitive) ||
           file.endsWith(QStringLiteral(".jsonl"), Qt::CaseInsensitive);
}

constexpr const char* kStepsChangedText =
    QT_TRANSLATE_NOOP("zun::ui::TForm1", "The working-condition steps changed since they were handed over: press ✓ in "
                                         "the working-condition window to hand them over");

constexpr int kEditWidth = 90;
constexpr int kEditHeight = 24;
constexpr int kBigButton = 73;
constexpr int kHelpButton = 33;
constexpr int kResultCaptionStretch = 96;  // per cent of the face's normal width

QString Text(const std::string& text) { return QString::fromStdString(text); }

template <std::size_t N>
QStringList Items(const char* const (&texts)[N]) {
    QStringList items;
    for (const char* text : texts) items << QString::fromUtf8(text);
    return items;
}

QStringList VoltageItems() {
    QStringList items;
    for (VoltageClass v : {VoltageClass::V220, VoltageClass::V380, VoltageClass::V440}) items << VoltageText(v);
    return items;
}

// The elevator boxes' initial texts.
const ElevatorTexts kElevatorDefaults{};

}  // namespace

TForm1::TForm1(Forms& forms, MessageSink& messages, TableSource tables, FileNameSource& files)
    : ZunWindow(QStringLiteral("ZUN_ST"), QSize(579, 625), kWindow, PixelFont(kMingLiU, 13)),
      forms_(forms),
      messages_(messages),
      tables_(std::move(tables)),
      files_(files),
      document_(this,
                {QStringLiteral("case"), QStringLiteral("cases"), QStringLiteral("ZUN cases (*.zun);;All files (*)"),
                 {QStringLiteral(".zun")}},
                messages, files, [this] { return CurrentCase().Text(); }) {
    setObjectName(QStringLiteral("Form1"));
    setupUi(this);
    ApplyLook(this);
    SetUpFromCore();
    BuildReportAction();
    BuildCaseActions();
    ConnectHandlers();
    ConnectEntryChanges();
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
    ConnectCaseHeading();
    setAcceptDrops(true);
    Retranslate();
    RememberPristinePages();
    // A case never saved is changed once a page holds entries typed since
    // start-up or New; looking at the other tab changes nothing.
    document_.SetChangedWhileNew([this] {
        return PageHasEntries(SizingCase::Kind::Simple) || PageHasEntries(SizingCase::Kind::Elevator) ||
               !CaseNameEdit->text().isEmpty() || !CaseNotesEdit->toPlainText().isEmpty();
    });
    document_.SetSave([this] { SaveCase(); });
    document_.Started();
}

namespace {

QAction* MakeAction(QWidget* owner, const char* name, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    owner->addAction(action);
    return action;
}

}  // namespace

void TForm1::BuildReportAction() {
    SaveReportAction = new QAction(this);
    SaveReportAction->setObjectName(QStringLiteral("SaveReportAction"));
    SaveReportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    SaveReportAction->setShortcutContext(Qt::WindowShortcut);
    addAction(SaveReportAction);
    EnergyAction = new QAction(this);
    EnergyAction->setObjectName(QStringLiteral("EnergyAction"));
    EnergyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    EnergyAction->setShortcutContext(Qt::WindowShortcut);
    addAction(EnergyAction);
    connect(EnergyAction, &QAction::triggered, this, &TForm1::energyRequested);
    ProjectAction = new QAction(this);
    ProjectAction->setObjectName(QStringLiteral("ProjectAction"));
    ProjectAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    ProjectAction->setShortcutContext(Qt::WindowShortcut);
    addAction(ProjectAction);
    connect(ProjectAction, &QAction::triggered, this, &TForm1::projectRequested);
    WhatIfAction = MakeAction(this, "WhatIfAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(WhatIfAction, &QAction::triggered, this, [this] { emit whatIfRequested(false); });
    CoverageAction =
        MakeAction(this, "CoverageAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(CoverageAction, &QAction::triggered, this, [this] { emit whatIfRequested(true); });
    UpdateInProjectAction = new QAction(this);
    UpdateInProjectAction->setObjectName(QStringLiteral("UpdateInProjectAction"));
    UpdateInProjectAction->setEnabled(false);
    addAction(UpdateInProjectAction);
    connect(UpdateInProjectAction, &QAction::triggered, this, [this] {
        if (projectRow_) emit updateInProjectRequested(*projectRow_, CurrentCase());
    });
    // The panels' menu from the keyboard too: Shift+F10 and the Menu key.
    ContextMenuAction = new QAction(this);
    ContextMenuAction->setObjectName(QStringLiteral("ContextMenuAction"));
    ContextMenuAction->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    ContextMenuAction->setShortcutContext(Qt::WindowShortcut);
    addAction(ContextMenuAction);
    connect(ContextMenuAction, &QAction::triggered, this, &TForm1::ShowResultMenu);
    // The language of every window, remembered between runs.
    LanguageMenu = MakeLanguageMenu(this);
    // The result panels offer them in their context menu.
    for (QLabel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6}) {
        panel->setContextMenuPolicy(Qt::ActionsContextMenu);
        panel->addAction(SaveReportAction);
        panel->addAction(EnergyAction);
        panel->addAction(ProjectAction);
        panel->addAction(WhatIfAction);
        panel->addAction(CoverageAction);
        panel->addAction(UpdateInProjectAction);
        panel->addAction(LanguageMenu->menuAction());
    }
}

std::string TForm1::CaseName() const {
    if (const std::string name = CaseNameEdit->text().trimmed().toStdString(); !name.empty()) return name;
    return document_.file().isEmpty() ? std::string() : QFileInfo(document_.file()).completeBaseName().toStdString();
}

// Typing or pasting stops at the notes' bound, as in a line edit; notes a
// file brought are kept whole.
void TForm1::KeepNotesTyped() {
    const QString text = CaseNotesEdit->toPlainText();
    if (text.size() <= kCaseNotesCharacters || text.size() <= notesFromFile_) return;
    QTextCursor cursor = CaseNotesEdit->textCursor();
    const int at = cursor.position();
    const int over = static_cast<int>(text.size()) - std::max(kCaseNotesCharacters, notesFromFile_);
    // What was just typed or pasted ends at the cursor: it is cut there.
    cursor.setPosition(std::max(0, at - over));
    cursor.setPosition(at, QTextCursor::KeepAnchor);
    const QSignalBlocker quiet(CaseNotesEdit);
    cursor.removeSelectedText();
    CaseNotesEdit->setTextCursor(cursor);
}

std::string TForm1::CaseNotes() const { return CaseNotesEdit->toPlainText().toStdString(); }

void TForm1::ConnectCaseHeading() {
    // A name or a note is a change to the case, not to its results.
    connect(CaseNameEdit, &QLineEdit::textChanged, this, [this] { document_.UpdateTitle(); });
    connect(CaseNotesEdit, &QPlainTextEdit::textChanged, this, [this] {
        KeepNotesTyped();
        document_.UpdateTitle();
    });
}

void TForm1::ShowResultMenu() {
    QLabel* panel = PageControl1->currentWidget() == TabSheet2 ? Panel6 : Panel2;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ResultMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(panel->actions());
    const QPoint at = panel->isVisible() ? panel->mapToGlobal(panel->rect().center()) : mapToGlobal(rect().center());
    menu->popup(at);
    if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
}

void TForm1::SetEnergyEntries(const EnergyEntries& entries) {
    energyEntries_ = entries;
    document_.UpdateTitle();
}


void TForm1::BuildCaseActions() {
    // Key sequences written out: a platform's standard keys differ (Save as
    // has none on X11).
    NewCaseAction = MakeAction(this, "NewCaseAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_N));
    OpenCaseAction =
        MakeAction(this, "OpenCaseAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveCaseAction = MakeAction(this, "SaveCaseAction", QString(), QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveCaseAsAction = MakeAction(this, "SaveCaseAsAction", QString(),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    RecentCasesAction = document_.RecentAction(QString(),
                                               [this](const QString& file) { OpenCaseFile(file); });
    RecentCasesAction->setObjectName(QStringLiteral("RecentCasesAction"));
    for (QLabel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6}) {
        panel->insertActions(SaveReportAction,
                             {NewCaseAction, OpenCaseAction, SaveCaseAction, SaveCaseAsAction, RecentCasesAction});
    }
}

std::vector<std::pair<QLineEdit*, std::string ElevatorTexts::*>> TForm1::ElevatorBoxes() const {
    return {{Edit9, &ElevatorTexts::pfMotor},         {Edit21, &ElevatorTexts::pfGenerator},
            {Edit16, &ElevatorTexts::t1},             {Edit17, &ElevatorTexts::t2},
            {Edit18, &ElevatorTexts::t3},             {Edit19, &ElevatorTexts::t4},
            {Edit15, &ElevatorTexts::sourceVoltage},  {Edit14, &ElevatorTexts::vfdVoltage},
            {Edit4, &ElevatorTexts::maxLoad},         {Edit5, &ElevatorTexts::carWeight},
            {Edit6, &ElevatorTexts::weighting},       {Edit8, &ElevatorTexts::speed},
            {Edit7, &ElevatorTexts::cableDiameter},   {Edit10, &ElevatorTexts::meEfficiency},
            {Edit13, &ElevatorTexts::motorEfficiency}, {Edit20, &ElevatorTexts::vfdEfficiency},
            {Edit11, &ElevatorTexts::inertia},        {Edit12, &ElevatorTexts::reductionRatio}};
}

SimpleSelectionInputs TForm1::SimpleInputsShown() const {
    SimpleSelectionInputs in;
    if (int v = ComboBox1->currentIndex(); v >= 0) in.voltage = static_cast<VoltageClass>(v);
    if (int k = ComboBox4->currentIndex(); k >= 0) in.condition = static_cast<CurrentCondition>(k);
    in.currentText = Edit3->text().toStdString();
    in.temperatureText = Edit22->text().toStdString();
    in.workingTimeText = Edit1->text().toStdString();
    in.periodText = Edit2->text().toStdString();
    in.continuous = CheckBox1->isChecked();
    return in;
}

ElevatorTexts TForm1::ElevatorTextsShown() const {
    ElevatorTexts t;
    if (int k = ComboBox3->currentIndex(); k >= 0) t.suspension = static_cast<Suspension>(k);
    if (int k = ComboBox2->currentIndex(); k >= 0) t.voltage = static_cast<VoltageClass>(k);
    for (const auto& [box, field] : ElevatorBoxes()) t.*field = box->text().toStdString();
    return t;
}

SizingCase TForm1::CaseOfPage(SizingCase::Kind kind) const {
    if (kind == SizingCase::Kind::Elevator) return SizingCase::FromElevator(ElevatorTextsShown());
    // The steps go with the case while the boxes hold their hand-over.
    const WorkingConditionProfile* steps = nullptr;
    if (RadioButton2->isChecked() && handedProfile_ && Edit1->text() == handedProfile_->workingTime &&
        Edit2->text() == handedProfile_->period && Edit3->text() == handedProfile_->current) {
        steps = &handedProfile_->steps;
    }
    SizingCase sized = SizingCase::FromSimple(SimpleInputsShown(), steps);
    if (const HandedTrace* trace = TraceShown()) sized.SetTrace(trace->record);
    return sized;
}

const TForm1::HandedTrace* TForm1::TraceShown() const {
    if (!handedTrace_ || Edit1->text() != handedTrace_->workingTime || Edit2->text() != handedTrace_->period ||
        Edit3->text() != handedTrace_->current) {
        return nullptr;
    }
    return &*handedTrace_;
}

bool TForm1::StepsChangedSinceHandOver() const {
    return RadioButton2->isChecked() && handedProfile_ && shownSteps_ && *shownSteps_ != handedProfile_->steps &&
           Edit1->text() == handedProfile_->workingTime && Edit2->text() == handedProfile_->period &&
           Edit3->text() == handedProfile_->current;
}

bool TForm1::LastCalculationIsShown(SizingCase::Kind kind) const {
    if (kind == SizingCase::Kind::Elevator) {
        return lastElevator_ && SizingCase::FromElevator(lastElevator_->texts).Text() ==
                                    SizingCase::FromElevator(ElevatorTextsShown()).Text();
    }
    return lastSimple_ && !StepsChangedSinceHandOver() &&
           SizingCase::FromSimple(lastSimple_->inputs).Text() == SizingCase::FromSimple(SimpleInputsShown()).Text();
}

void TForm1::SimpleEntriesChanged() {
    document_.UpdateTitle();
    if (LastCalculationIsShown(SizingCase::Kind::Simple)) return;
    for (QLabel* panel : {Panel1, Panel2}) MarkStale(panel);
    Notes1->clear();  // they belong to a result that no longer is
}

void TForm1::ElevatorEntriesChanged() {
    document_.UpdateTitle();
    if (LastCalculationIsShown(SizingCase::Kind::Elevator)) return;
    for (QLabel* panel : {Panel3, Panel4, Panel5, Panel6}) MarkStale(panel);
    Notes2->clear();
}

void TForm1::SetShownSteps(const WorkingConditionProfile& steps) {
    shownSteps_ = steps;
    SimpleEntriesChanged();
}

void TForm1::ConnectEntryChanges() {
    for (QLineEdit* box : {Edit3, Edit22, Edit1, Edit2}) {
        connect(box, &QLineEdit::textChanged, this, &TForm1::SimpleEntriesChanged);
    }
    for (QComboBox* box : {ComboBox1, ComboBox4}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TForm1::SimpleEntriesChanged);
    }
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::SimpleEntriesChanged);
    connect(RadioButton2, &QRadioButton::toggled, this, &TForm1::SimpleEntriesChanged);
    for (const auto& [box, field] : ElevatorBoxes()) {
        connect(box, &QLineEdit::textChanged, this, &TForm1::ElevatorEntriesChanged);
    }
    for (QComboBox* box : {ComboBox2, ComboBox3}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TForm1::ElevatorEntriesChanged);
    }
}

bool TForm1::PageHasEntries(SizingCase::Kind kind) const {
    return CaseOfPage(kind).Text() != pristine_[kind == SizingCase::Kind::Elevator ? 1 : 0];
}

void TForm1::RememberPristinePages() {
    pristine_[0] = CaseOfPage(SizingCase::Kind::Simple).Text();
    pristine_[1] = CaseOfPage(SizingCase::Kind::Elevator).Text();
}

SizingCase::Kind TForm1::CaseKind() const {
    if (openedCase_) return openedCase_->kind();
    const bool simple = PageHasEntries(SizingCase::Kind::Simple);
    const bool elevator = PageHasEntries(SizingCase::Kind::Elevator);
    if (simple != elevator) return elevator ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
    return PageControl1->currentWidget() == TabSheet2 ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
}

SizingCase TForm1::CurrentCase() const {
    SizingCase sized = CaseOfPage(CaseKind());
    sized.SetEnergy(energyEntries_);
    ApplyCaseHeading(sized);
    // The opened case's keys this version does not know stay in their places.
    if (openedCase_ && openedCase_->kind() == sized.kind()) {
        nlohmann::ordered_json doc = openedCase_->Updated(sized).json();
        doc.erase("saved");
        sized = SizingCase::FromJson(doc, "the opened case");
    }
    return sized;
}

void TForm1::ApplyCaseHeading(SizingCase& sized) const {
    // An empty box leaves a case without the key as it was.
    const std::string name = CaseNameEdit->text().trimmed().toStdString();
    if (!name.empty() || sized.json().contains("name")) sized.SetName(name);
    const std::string notes = CaseNotes();
    if (!notes.empty() || sized.json().contains("notes")) sized.SetNotes(notes);
}

bool TForm1::HasUnsavedChanges() const { return document_.HasUnsavedChanges(); }

std::optional<SizingCase::Kind> TForm1::KindToSave() {
    if (openedCase_) return openedCase_->kind();
    if (!(PageHasEntries(SizingCase::Kind::Simple) && PageHasEntries(SizingCase::Kind::Elevator))) return CaseKind();
    const auto choice = messages_.AskChoice(
        tr("Both tabs hold entries. Which one is the case to save?"),
        {tr("Current Selection"), tr("Elevator Application")});
    if (!choice) return std::nullopt;
    return *choice == 1 ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
}

void TForm1::NewCase() {
    if (!document_.MaySetAside()) return;
    const ElevatorTexts defaults{};
    for (QLineEdit* e : {Edit3, Edit22, Edit1, Edit2, Edit4, Edit8, Edit5, Edit7, Edit11, Edit12, Edit14, Edit15, Edit16,
                         Edit17, Edit18, Edit19}) {
        e->clear();
    }
    Edit6->setText(Text(defaults.weighting));
    Edit10->setText(Text(defaults.meEfficiency));
    Edit13->setText(Text(defaults.motorEfficiency));
    Edit9->setText(Text(defaults.pfMotor));
    Edit21->setText(Text(defaults.pfGenerator));
    Edit20->setText(Text(defaults.vfdEfficiency));
    for (QComboBox* box : {ComboBox1, ComboBox4, ComboBox2, ComboBox3}) box->setCurrentIndex(-1);
    CaseNameEdit->clear();
    notesFromFile_ = 0;
    CaseNotesEdit->clear();
    Panel7->setText(Panel7Text());
    if (CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
    RadioButton1->setChecked(true);
    RadioButton1Click();
    for (QLabel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Notes1, Notes2}) {
        panel->clear();
        panel->setToolTip(QString());
    }
    lastSimple_.reset();
    lastElevator_.reset();
    handedProfile_.reset();
    handedTrace_.reset();
    openedCase_.reset();
    projectRow_.reset();
    UpdateInProjectAction->setEnabled(false);
    PageControl1->setCurrentWidget(TabSheet1);
    RememberPristinePages();
    document_.Started();
    AnnounceEnergyCase();
}

void TForm1::OpenCase() {
    if (!document_.MaySetAside()) return;
    const QString name = document_.AskOpenName(tr("Open case"));
    if (name.isEmpty()) return;
    LoadCaseFile(name);  // already asked
}

void TForm1::OpenCaseFile(const QString& file) {
    if (!document_.MaySetAside()) return;
    LoadCaseFile(file);
}

void TForm1::LoadCaseFile(const QString& file) {
    RefuseSpecialFile(file.toStdString(), "The file");  // a pipe would keep the window waiting
    SizingCase sized;
    try {
        sized = ReadCaseFile(file.toStdString());
    } catch (const Error& e) {
        // A measured trace named as a case: offered to the trace window.
        if (e.code().rfind("case_", 0) == 0 && LooksLikeTrace(file.toStdString())) {
            const std::optional<int> choice = messages_.AskChoice(
                tr("%1 is not a case file: it looks like a measured trace. Read it in the trace window?")
                    .arg(QFileInfo(file).fileName()),
                {tr("Read as a trace")});
            if (choice == 0) emit traceFileOpened(file);
            return;
        }
        throw;
    }
    OpenCaseAndCalculate(sized, file);
}

struct TForm1::TraceCheck {
    TraceRecord record;
    std::filesystem::path file;
    std::atomic<std::uintmax_t> done{0};
    std::atomic<std::uintmax_t> total{0};
    std::atomic<bool> cancel{false};
    // Written by the thread before it ends, read after.
    std::optional<std::string> sha256;
    bool cancelled = false;
};

TForm1::~TForm1() { StopTraceCheck(); }

void TForm1::CheckTrace(const TraceRecord& record, const std::filesystem::path& home) {
    const TraceFileToHash check = TraceFileToCheck(record, home);
    if (check.said) {
        messages_.Information(QString::fromStdString(*check.said));
        emit traceChecked();
        return;
    }
    auto c = std::make_shared<TraceCheck>();
    c->record = record;
    c->file = check.file;
    traceCheck_ = c;
    traceThread_ = QThread::create([c] {
        try {
            c->sha256 = TraceFileSha256(c->file, [&c = *c](std::uintmax_t done, std::uintmax_t total) {
                c.done = done;
                c.total = total;
                return !c.cancel;
            });
        } catch (const Error&) {
            c->cancelled = c->cancel;
        }
    });
    traceThread_->setObjectName(QStringLiteral("trace check"));
    traceProgress_ = new QProgressDialog(tr("Checking the trace %1 this case was sized from…")
                                             .arg(QString::fromStdString(PrintableText(record.file))),
                                         tr("Cancel"), 0, 1000, this);
    traceProgress_->setMinimumDuration(300);
    traceProgress_->setAutoClose(false);
    traceProgress_->setAutoReset(false);
    connect(traceProgress_, &QProgressDialog::canceled, this, [c] { c->cancel = true; });
    traceTimer_ = new QTimer(this);
    traceTimer_->setInterval(50);
    connect(traceTimer_, &QTimer::timeout, this, [this, c] {
        if (traceProgress_ && c->total > 0) {
            traceProgress_->setValue(static_cast<int>(std::min<std::uintmax_t>(999, c->done * 1000 / c->total)));
        }
    });
    connect(traceThread_, &QThread::finished, this, &TForm1::TraceCheckEnded);
    traceTimer_->start();
    traceThread_->start();
}

void TForm1::StopTraceCheck() {
    if (!traceThread_) return;
    traceCheck_->cancel = true;
    traceThread_->wait();
    TraceCheckEnded();
}

void TForm1::TraceCheckEnded() {
    if (!traceThread_) return;
    traceThread_->wait();
    traceThread_->deleteLater();
    traceThread_ = nullptr;
    traceTimer_->stop();
    traceTimer_->deleteLater();
    traceTimer_ = nullptr;
    delete traceProgress_;
    traceProgress_ = nullptr;
    const std::shared_ptr<TraceCheck> c = std::move(traceCheck_);
    if (!c->cancel) {
        if (const auto change = TraceHashChange(c->record, c->sha256)) messages_.Information(QString::fromStdString(*change));
    }
    emit traceChecked();
}

void TForm1::OpenSizingCase(const SizingCase& sized) {
    if (!document_.MaySetAside()) return;
    OpenCaseAndCalculate(sized, QString());
}

void TForm1::OpenProjectCase(const SizingCase& sized, int row) {
    if (!document_.MaySetAside()) return;
    OpenCaseAndCalculate(sized, QString());
    projectRow_ = row;
    UpdateInProjectAction->setEnabled(true);
}

void TForm1::OpenCaseAndCalculate(const SizingCase& sized, const QString& file) {
    projectRow_.reset();
    UpdateInProjectAction->setEnabled(false);
    openedCase_ = sized;
    FillFromCase(sized);
    // The trace a case was condensed from goes with the boxes as they are
    // filled, so that the case opens as it was saved: unchanged.
    handedTrace_.reset();
    std::optional<TraceRecord> trace = sized.kind() == SizingCase::Kind::Simple ? sized.Trace() : std::nullopt;
    // As the case names it, relative to its folder (the case's home).
    if (trace) handedTrace_ = HandedTrace{Edit1->text(), Edit2->text(), Edit3->text(), *trace, std::nullopt};
    document_.Opened(file);
    // Said when it is gone or changed; the saved figures stay either way.
    StopTraceCheck();
    if (trace) CheckTrace(*trace, sized.home());
    // Calculate once, as the user would; then say when the result differs.
    if (sized.kind() == SizingCase::Kind::Elevator) {
        SpeedButton4->click();
    } else {
        SpeedButton1->click();
    }
    if (const auto saved = sized.Saved()) {
        const SavedResult now = ResultNow(sized, tables_);
        if (const auto text = ChangedResultText(*saved, now)) messages_.Information(QString::fromStdString(*text));
    }
}

void TForm1::FillFromCase(const SizingCase& sized) {
    CaseNameEdit->setText(QString::fromStdString(sized.name()));
    const QString notes = QString::fromStdString(sized.notes());
    notesFromFile_ = static_cast<int>(notes.size());
    CaseNotesEdit->setPlainText(notes);
    if (sized.kind() == SizingCase::Kind::Elevator) {
        const ElevatorTexts t = sized.ElevatorInputs();
        ComboBox3->setCurrentIndex(t.suspension ? static_cast<int>(*t.suspension) : -1);
        ComboBox2->setCurrentIndex(t.voltage ? static_cast<int>(*t.voltage) : -1);
        for (const auto& [box, field] : ElevatorBoxes()) box->setText(QString::fromStdString(t.*field));
        PageControl1->setCurrentWidget(TabSheet2);
        SpeedButton2Click();  // the page with the calculate button
    } else {
        const SimpleSelectionInputs in = sized.SimpleInputs();
        PageControl1->setCurrentWidget(TabSheet1);
        ComboBox1->setCurrentIndex(in.voltage ? static_cast<int>(*in.voltage) : -1);
        ComboBox4->setCurrentIndex(in.condition ? static_cast<int>(*in.condition) : -1);
        if (in.condition) ComboBox4Change();
        Edit3->setText(QString::fromStdString(in.currentText));
        Edit22->setText(QString::fromStdString(in.temperatureText));
        Edit1->setText(QString::fromStdString(in.workingTimeText));
        Edit2->setText(QString::fromStdString(in.periodText));
        if (CheckBox1->isChecked() != in.continuous) {
            CheckBox1->setChecked(in.continuous);
            CheckBox1Click();
        }
        if (const auto steps = sized.Profile()) {
            emit profileOpened(*steps);
            handedProfile_ = HandedProfile{Edit1->text(), Edit2->text(), Edit3->text(), *steps};
            RadioButton2->setChecked(true);
            RadioButton2Click();
        } else if (!RadioButton1->isChecked()) {
            RadioButton1->setChecked(true);
            RadioButton1Click();
        }
    }
    emit energyEntriesOpened(sized.Energy());
    energyEntries_ = sized.Energy();
}

void TForm1::SaveCase() {
    if (document_.file().isEmpty()) {
        SaveCaseAs();
        return;
    }
    WriteCaseTo(document_.file(), CaseKind());
}

void TForm1::SaveCaseAs() {
    const auto kind = KindToSave();
    if (!kind) return;
    const QString name = document_.AskSaveName(tr("Save case"), *kind == SizingCase::Kind::Elevator
                                                                              ? QStringLiteral("elevator.zun")
                                                                              : QStringLiteral("current-selection.zun"));
    if (name.isEmpty()) return;
    WriteCaseTo(name, *kind);
}

bool TForm1::WriteCaseTo(const QString& file, SizingCase::Kind kind) {
    SizingCase sized = CaseOfPage(kind);
    if (openedCase_ && openedCase_->kind() == kind) sized = CurrentCase();
    sized.SetEnergy(energyEntries_);
    ApplyCaseHeading(sized);
    // What the calculation gives for these entries now.
    sized.SetSaved(ResultNow(sized, tables_));
    WriteCaseFile(file.toStdString(), sized);
    openedCase_ = sized;
    document_.Saved(file);
    return true;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    OpenDroppedFiles(event->mimeData()->urls());
}

void TForm1::OpenDroppedFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString file = url.toLocalFile();
        if (IsProjectFileName(file)) {
            emit projectFileOpened(file);
        } else {
            Guarded(messages_, [&] { OpenCaseFile(file); });
        }
        return;
    }
}

void TForm1::AnnounceEnergyCase() {
    std::shared_ptr<EnergyCase> sized;
    if (PageControl1->currentWidget() == TabSheet2) {
        if (lastElevator_ && lastElevator_->result.inputs) {
            sized = std::make_shared<EnergyCase>();
            sized->elevator = true;
            sized->elevatorInputs = *lastElevator_->result.inputs;
            if (lastElevator_->result.model) sized->model = lastElevator_->result.model->name;
        }
    } else if (lastSimple_ && lastSimple_->inputs.voltage) {
        sized = std::make_shared<EnergyCase>();
        sized->simpleInputs = lastSimple_->inputs;
        sized->simple = lastSimple_->result;
        if (const HandedTrace* trace = TraceShown()) sized->traceShare = TraceEnergyShare(trace->record.figures, lastSimple_->inputs);
        if (lastSimple_->result.model) sized->model = lastSimple_->result.model->name;
    }
    emit energyCaseShown(std::move(sized));
}

std::optional<EnergyResult> TForm1::EnergyOfShownTab() const {
    EnergyCase sized;
    if (PageControl1->currentWidget() == TabSheet2) {
        if (!lastElevator_ || !lastElevator_->result.inputs) return std::nullopt;
        sized.elevator = true;
        sized.elevatorInputs = *lastElevator_->result.inputs;
    } else {
        if (!lastSimple_ || !lastSimple_->inputs.voltage) return std::nullopt;
        sized.simpleInputs = lastSimple_->inputs;
        sized.simple = lastSimple_->result;
        if (const HandedTrace* trace = TraceShown()) sized.traceShare = TraceEnergyShare(trace->record.figures, lastSimple_->inputs);
    }
    // A refused energy entry does not stop the sizing report: its energy
    // section says which entry and keeps what the others give.
    EnergyBlock block = CaseEnergyKeepingWhatHolds(sized, energyEntries_);
    if (block.failure) throw *block.failure;
    return std::move(block.result);
}

void TForm1::SetUpFromCore() {
    // The lists' items and the elevator boxes' initial texts, as the core has them.
    ComboBox1->addItems(VoltageItems());
    ComboBox4->addItems(Items(kConditionTexts));
    ComboBox3->addItems(Items(kSuspensionTexts));
    ComboBox2->addItems(VoltageItems());
    for (QComboBox* box : {ComboBox1, ComboBox4, ComboBox3, ComboBox2}) box->setCurrentIndex(-1);
    for (const auto& [box, field] : ElevatorBoxes()) box->setText(Text(kElevatorDefaults.*field));
    // The buttons' pictures, a little smaller than the buttons.
    const std::pair<QToolButton*, Picture> pictures[] = {
        {SpeedButton9, Picture::ChartIcon},   {SpeedButton10, Picture::ChartIcon}, {SpeedButton1, Picture::CheckMark},
        {SpeedButton13, Picture::Help},       {SpeedButton6, Picture::Help},       {SpeedButton5, Picture::Help},
        {SpeedButton12, Picture::Help},       {SpeedButton2, Picture::RightArrow}, {SpeedButton7, Picture::Help},
        {SpeedButton8, Picture::Help},        {SpeedButton11, Picture::Help},      {SpeedButton3, Picture::LeftArrow},
        {SpeedButton4, Picture::CheckMark}};
    for (const auto& [button, picture] : pictures) {
        const QSize size = button->size() - QSize(8, 8);
        button->setIcon(PicturePixmap(picture, size));
        button->setIconSize(size);
    }
    PageControl1->tabBar()->setFont(PixelFont(kArial, 16));
    // The elevator pages' tabs are hidden: the keyboard passes them by for
    // the page's controls (focusing them would hand the focus to the hidden
    // tab strip, which keeps Tab from moving on).
    PageControl2->tabBar()->hide();
    PageControl2->setFocusPolicy(Qt::NoFocus);
    PageControl2->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControl2->installEventFilter(this);
    PageControl2->tabBar()->installEventFilter(this);
    const CycleChartViews charts = FillCycleCharts(Chart1, Chart2);
    Series1 = charts.Series1;
    Series2 = charts.Series2;
    Series3 = charts.Series3;
    for (QWidget* w : ResultArea()) w->hide();
    CaseNameEdit->setMaxLength(kCaseNameCharacters);
}

std::vector<QWidget*> TForm1::ResultArea() const {
    return {Label27, Label28, Label29, Panel3, Panel4, Panel5, Image2, Chart1, Chart2};
}

template <typename Sender, typename Signal>
void TForm1::On(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    ConnectGuarded(sender, signal, this, messages_, handler);
}

void TForm1::ConnectHandlers() {
    On(PageControl1, &QTabWidget::currentChanged, &TForm1::PageControl1Change);
    On(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
    On(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
    On(SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
    On(SpeedButton4, &QToolButton::clicked, &TForm1::SpeedButton4Click);
    On(SpeedButton5, &QToolButton::clicked, &TForm1::SpeedButton5Click);
    On(SpeedButton9, &QToolButton::clicked, &TForm1::SpeedButton9Click);
    On(SpeedButton10, &QToolButton::clicked, &TForm1::SpeedButton10Click);
    On(SpeedButton6, &QToolButton::clicked, &TForm1::SpeedButton6Click);
    On(SpeedButton7, &QToolButton::clicked, &TForm1::SpeedButton7Click);
    On(SpeedButton8, &QToolButton::clicked, &TForm1::SpeedButton8Click);
    On(SpeedButton11, &QToolButton::clicked, &TForm1::SpeedButton11Click);
    On(SpeedButton12, &QToolButton::clicked, &TForm1::SpeedButton12Click);
    On(SpeedButton13, &QToolButton::clicked, &TForm1::SpeedButton13Click);
    On(CheckBox1, &QCheckBox::clicked, &TForm1::CheckBox1Click);
    On(RadioButton1, &QRadioButton::clicked, &TForm1::RadioButton1Click);
    On(RadioButton2, &QRadioButton::clicked, &TForm1::RadioButton2Click);
    On(ComboBox4, &QComboBox::activated, &TForm1::ComboBox4Change);
    On(SaveReportAction, &QAction::triggered, &TForm1::SaveSizingReport);
    On(NewCaseAction, &QAction::triggered, &TForm1::NewCase);
    On(OpenCaseAction, &QAction::triggered, &TForm1::OpenCase);
    On(SaveCaseAction, &QAction::triggered, &TForm1::SaveCase);
    On(SaveCaseAsAction, &QAction::triggered, &TForm1::SaveCaseAs);

    // Return or Enter in an entry box presses its page's main button.
    auto pressOnReturn = [this](std::initializer_list<QLineEdit*> edits, QToolButton* button) {
        for (QLineEdit* edit : edits) connect(edit, &QLineEdit::returnPressed, button, &QToolButton::click);
    };
    pressOnReturn({Edit3, Edit22, Edit1, Edit2}, SpeedButton1);
    pressOnReturn({Edit4, Edit5, Edit6, Edit8, Edit7, Edit10, Edit11, Edit12, Edit13}, SpeedButton2);
    pressOnReturn({Edit14, Edit9, Edit21, Edit15, Edit20, Edit16, Edit17, Edit18, Edit19}, SpeedButton4);
}

void TForm1::SaveSizingReport() {
    const bool elevator = PageControl1->currentWidget() == TabSheet2;
    if (elevator ? !lastElevator_ : !lastSimple_) {
        messages_.Information(CoreText("Report", kReportNeedsCalculationText));
        return;
    }
    // A report shows the entries on the screen, never an earlier calculation's.
    if (!LastCalculationIsShown(elevator ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple)) {
        messages_.Information(CoreText("Report", kReportEntriesChangedText));
        return;
    }
    // Proposed: the folder last used (remembered between runs) and a name
    // of the kind, the model and the date.
    QSettings settings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST"));
    const QString folder = settings.value(QStringLiteral("reports/folder"), QDir::homePath()).toString();
    const std::optional<UnitModel>& model = elevator ? lastElevator_->result.model : lastSimple_->result.model;
    const QString proposed = QStringLiteral("%1-%2-%3.pdf")
                                 .arg(elevator ? QStringLiteral("elevator") : QStringLiteral("current-selection"),
                                      model ? QString::fromLatin1(model->name) : QStringLiteral("no-model"),
                                      QDate::currentDate().toString(Qt::ISODate));
    QString name = files_.SaveFileName(this, CoreText("Report", kSaveReportCaption), QDir(folder).filePath(proposed),
                                       QStringLiteral("PDF (*.pdf)"));
    if (name.isEmpty()) return;
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    settings.setValue(QStringLiteral("reports/folder"), QFileInfo(name).absolutePath());
    const std::filesystem::path file = name.toStdString();
    const std::optional<EnergyResult> energy = EnergyOfShownTab();
    const EnergyResult* block = energy ? &*energy : nullptr;
    if (elevator) {
        WriteElevatorReport(file, lastElevator_->texts, lastElevator_->result, block, {CaseName(), CaseNotes()});
        return;
    }
    // The profile goes with the report while the boxes still hold what it handed over.
    const WorkingConditionProfile* profile = nullptr;
    if (RadioButton2->isChecked() && handedProfile_ && Edit1->text() == handedProfile_->workingTime &&
        Edit2->text() == handedProfile_->period && Edit3->text() == handedProfile_->current) {
        profile = &handedProfile_->steps;
    }
    // The trace's section while the boxes hold what a trace handed over.
    std::optional<TraceFacts> trace;
    if (const HandedTrace* t = TraceShown(); t && t->view) {
        trace = TraceFacts{t->record.file, t->record.sha256, t->view->summary, t->view->envelope};
    }
    WriteSimpleReport(file, lastSimple_->inputs, lastSimple_->result, profile, block, {CaseName(), CaseNotes()},
                      nullptr, trace ? &*trace : nullptr);
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool close = true;
    Guarded(messages_, [&] { close = document_.MaySetAside() && (!closeGuard_ || closeGuard_()); });
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A box would take some of the window's keys for itself (Ctrl+E is the
    // end of the line in an X11 line edit): the window's own win.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : actions()) {
            if (action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    if ((watched == PageControl2 || watched == PageControl2->tabBar()) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool turnsPage = key->modifiers().testFlag(Qt::ControlModifier) &&
                               (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
        if (turnsPage) {
            event->accept();
            return true;
        }
    }
    return ZunWindow::eventFilter(watched, event);
}

void TForm1::NarrowView() {
    PageControl2->setCurrentWidget(TabSheet4);
    SetOverallWidth(kNarrowWidth);
    for (QWidget* w : ResultArea()) w->hide();
    Label30->hide();
    Panel6->hide();
}

void TForm1::PageControl1Change() {
    NarrowView();
    AnnounceEnergyCase();
}
void TForm1::SpeedButton3Click() { NarrowView(); }

void TForm1::SpeedButton2Click() {
    PageControl2->setCurrentWidget(TabSheet5);
    SetOverallWidth(kWideWidth);
    for (QWidget* w : std::initializer_list<QWidget*>{Label27, Label28, Label29, Label30, Panel3, Panel4, Panel5,
                                                      Panel6, Image2}) {
        w->show();
    }
    Chart1->hide();
    Chart2->hide();
}

void TForm1::CheckBox1Click() {
    const bool locked = CheckBox1->isChecked();
    for (QLineEdit* edit : {Edit1, Edit2}) {
        edit->setEnabled(!locked);
        SetBackground(edit, locked ? kButtonFace : kWindow);
    }
}

void TForm1::RadioButton2Click() {
    forms_.Form4->ShowToFront(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, CheckBox1}) w->hide();
}

void TForm1::RadioButton1Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, CheckBox1}) w->show();
}

QString TForm1::Panel7Text() const {
    const int condition = ComboBox4->currentIndex();
    return condition < 0 ? tr("Current(A)") : CoreText("Selection", kConditionTexts[condition == 0 ? 0 : 1]);
}

void TForm1::Retranslate() {
    retranslateUi(this);
    for (int i = 0; i < 2; ++i) ComboBox4->setItemText(i, CoreText("Selection", kConditionTexts[i]));
    Panel7->setText(Panel7Text());
    SaveReportAction->setText(CoreText("Report", kSaveReportText));
    EnergyAction->setText(CoreText("Energy", kEnergyWindowText));
    ProjectAction->setText(CoreText("Project", kProjectWindowText));
    WhatIfAction->setText(CoreText("WhatIf", kWhatIfText));
    CoverageAction->setText(CoreText("WhatIf", kCoverageText));
    UpdateInProjectAction->setText(tr("Update in project"));
    ContextMenuAction->setText(tr("Menu"));
    NewCaseAction->setText(tr("New case"));
    OpenCaseAction->setText(tr("Open case…"));
    SaveCaseAction->setText(tr("Save case"));
    SaveCaseAsAction->setText(tr("Save case as…"));
    RecentCasesAction->setText(tr("Recent cases"));
    RetranslateCycleCharts({Chart1, Chart2, Series1, Series2, Series3});
    // The pictures' words.
    Image3->setPixmap(PicturePixmap(Picture::Banner, QSize(289, 121)));
    Image1->setPixmap(PicturePixmap(Picture::DutySketch, QSize(321, 109)));
    Image2->setPixmap(PicturePixmap(Picture::SpeedProfile, QSize(411, 365)));
    document_.Retitle(QStringLiteral("ZUN_ST"), tr("case"), tr("ZUN cases (*.zun);;All files (*)"));
    // The notes beside a result still shown, said again in the new language.
    if (lastSimple_ && !Notes1->text().isEmpty()) ShowSelectionNotes(Notes1, *lastSimple_);
    if (lastElevator_ && !Notes2->text().isEmpty()) ShowElevatorNotes(Notes2, *lastElevator_);
}

void TForm1::ComboBox4Change() {
    Panel7->setText(Panel7Text());
}

void TForm1::SpeedButton5Click() { forms_.Form2->ShowToFront(this); }
void TForm1::SpeedButton9Click() { forms_.Form3->ShowToFront(this); }
void TForm1::SpeedButton10Click() { forms_.Form4->ShowToFront(this); }

namespace {
// Announces the energy case when the click ends, by its end or an error.
struct AnnounceAtEnd {
    std::function<void()> announce;
    ~AnnounceAtEnd() { announce(); }
};
}  // namespace

void TForm1::SpeedButton1Click() {
    // The boxes are calculated as shown; the user hears that the grid's
    // steps are no longer the ones behind them.
    if (StepsChangedSinceHandOver()) messages_.Information(tr(kStepsChangedText));
    lastSimple_.reset();
    const AnnounceAtEnd announce{[this] { AnnounceEnergyCase(); }};
    lastSimple_ = RunSimpleSelection({.voltage = ComboBox1,
                        .condition = ComboBox4,
                        .current = Edit3,
                        .temperature = Edit22,
                        .workingTime = Edit1,
                        .period = Edit2,
                        .continuous = CheckBox1,
                        .duty = Panel1,
                        .model = Panel2,
                        .notes = Notes1,
                        .currentLabel = Panel7,
                        .workingTimeLabel = Label7,
                        .periodLabel = Label3},
                       messages_, tables_);
}

void TForm1::SpeedButton4Click() {
    lastElevator_.reset();
    const AnnounceAtEnd announce{[this] { AnnounceEnergyCase(); }};
    lastElevator_ = RunElevatorCalculation({.suspension = ComboBox3,
                            .voltage = ComboBox2,
                            .pfMotor = Edit9,
                            .pfGenerator = Edit21,
                            .t1 = Edit16,
                            .t2 = Edit17,
                            .t3 = Edit18,
                            .t4 = Edit19,
                            .sourceVoltage = Edit15,
                            .vfdVoltage = Edit14,
                            .maxLoad = Edit4,
                            .carWeight = Edit5,
                            .weighting = Edit6,
                            .speed = Edit8,
                            .cableDiameter = Edit7,
                            .meEfficiency = Edit10,
                            .motorEfficiency = Edit13,
                            .vfdEfficiency = Edit20,
                            .inertia = Edit11,
                            .reductionRatio = Edit12,
                            .torque = Panel3,
                            .speedPanel = Panel4,
                            .maxTorque = Panel5,
                            .model = Panel6,
                            .picture = Image2,
                            .currentChart = Chart1,
                            .speedChart = Chart2,
                            .vfdSeries = Series1,
                            .unitSeries = Series2,
                            .speedSeries = Series3,
                            .notes = Notes2},
                           messages_, tables_);
}

void TForm1::SetProfileTexts(const QString& workingTime, const QString& period, const QString& current,
                             const WorkingConditionProfile& steps) {
    Edit1->setText(workingTime);
    Edit2->setText(period);
    Edit3->setText(current);
    handedProfile_ = HandedProfile{workingTime, period, current, steps};
    shownSteps_ = steps;
    handedTrace_.reset();
}

void TForm1::SetTraceTexts(const QString& workingTime, const QString& period, const QString& current,
                           const TraceRecord& trace, const TraceView& view) {
    Edit1->setText(workingTime);
    Edit2->setText(period);
    Edit3->setText(current);
    handedTrace_ = HandedTrace{workingTime, period, current, trace, view};
    handedProfile_.reset();
}

void TForm1::SetInertiaText(const QString& inertia) { Edit11->setText(inertia); }

void TForm1::SpeedButton6Click() { messages_.Information(CoreText("Help", kEfficiencyHelp)); }
void TForm1::SpeedButton7Click() { messages_.Information(CoreText("Help", kVfdVoltageHelp)); }
void TForm1::SpeedButton8Click() { messages_.Information(CoreText("Help", kMotorPowerFactorHelp)); }
void TForm1::SpeedButton11Click() { messages_.Information(CoreText("Help", kGeneratorPowerFactorHelp)); }
void TForm1::SpeedButton12Click() { messages_.Information(CoreText("Help", kReductionRatioHelp)); }
void TForm1::SpeedButton13Click() { messages_.Information(CoreText("Help", kWeightingHelp)); }

}  // namespace zun::ui
