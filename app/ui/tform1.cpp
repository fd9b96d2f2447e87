/*
 * Runs the main window, which has two tabs: a simple current selection, and an elevator
 * calculation whose inner pages switch between a narrow entry view and a wide result view. The
 * entry boxes live in a CaseBoxes, the last finished runs in a ShownResults that reads those
 * boxes, and the case file in a CaseDocument. The CaseDocument calls back here to learn the shown
 * tab, to fill or clear it, and to read the energy entries. Editing any entry marks that tab's
 * results stale unless the boxes still match the stored run. Each finished or cleared calculation
 * and each tab change sends a new energy case to the energy window. Other windows hand their
 * results in through the Set… methods, and handlers are connected through ConnectGuarded with the
 * message sink.
 */
#include "app/ui/tform1.hpp"

#include <QAction>
#include <QChartView>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextCursor>

#include "app/ui/form_controls.hpp"
#include "app/ui/forms.hpp"
#include "common/ui/guarded_connect.hpp"
#include "common/ui/documents.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "common/ui/pictures.hpp"
#include "common/ui/result_panel.hpp"
#include "cases/ui/what_if_window.hpp"
#include "energy/ui/energy_window.hpp"
#include "project/ui/bus_window.hpp"
#include "project/ui/project_window.hpp"
#include "report/report_facts.hpp"
#include "duty/ui/tform4.hpp"
#include "elevator/ui/cycle_charts.hpp"
#include "help/help_texts.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"

namespace zun::ui {
namespace {

constexpr const char* kStepsChangedText =
    QT_TRANSLATE_NOOP("zun::ui::TForm1",
                      "The working-condition steps changed since they were handed over: press ✓ in "
                      "the working-condition window to hand them over");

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

// boxes_ is given the window, and results_ keeps a reference to boxes_, so boxes_ has to be built
// first. case_ gets callbacks for the shown tab, for filling and for clearing the case, and for
// the energy entries.
TForm1::TForm1(Forms& forms, MessageSink& messages, TableSource tables, FileNameSource& files)
    : ZunWindow(QStringLiteral("ZUN_ST"), QSize(579, 625), kWindow, PixelFont(kMingLiU, 13)),
      forms_(forms),
      messages_(messages),
      tables_(std::move(tables)),
      files_(files),
      boxes_(*this),
      results_(boxes_),
      case_({this, [this] { return ShownKind(); }, [this](const SizingCase& sized) { ShowCase(sized); },
             [this] { ClearCase(); }, [this]() -> const EnergyEntries& { return energyEntries_; }},
            boxes_, messages, files, tables_) {
    setObjectName(QStringLiteral("Form1"));
    // setupUi creates the designer's widgets, so it must run before any step below uses them.
    setupUi(this);
    ApplyLook(this);
    // The lists and the elevator defaults are filled before ConnectEntryChanges. Because of this
    // order, the initial texts do not run the stale checks.
    SetUpFromCore();
    ConnectActions();
    ConnectHandlers();
    ConnectEntryChanges();
    // Every line edit is filtered so that eventFilter can give the window's shortcuts back to it.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
    ConnectCaseHeading();
    connect(&case_, &CaseDocument::projectFileOpened, this, &TForm1::projectFileOpened);
    connect(&case_, &CaseDocument::traceFileOpened, this, &TForm1::traceFileOpened);
    connect(&case_, &CaseDocument::traceChecked, this, &TForm1::traceChecked);
    // Update in project is enabled only while the case has a project row.
    connect(&case_, &CaseDocument::projectRowChanged, this,
            [this] { UpdateInProjectAction->setEnabled(case_.projectRow().has_value()); });
    setAcceptDrops(true);
    // Retranslate sets the texts of the actions created in ConnectActions, so it has to run after
    // it.
    Retranslate();
    // The pristine state is taken only after the defaults and translated texts are in place.
    boxes_.RememberPristine();
    // A case never saved is changed once a page holds entries typed since
    // start-up or New; looking at the other tab changes nothing.
    case_.document().SetChangedWhileNew([this] {
        return boxes_.PageHasEntries(SizingCase::Kind::Simple) || boxes_.PageHasEntries(SizingCase::Kind::Elevator) ||
               !CaseNameEdit->text().isEmpty() || !CaseNotesEdit->toPlainText().isEmpty();
    });
    case_.document().SetSave([this] { case_.Save(); });
    // Started comes last, after the save and change callbacks are set.
    case_.document().Started();
}

void TForm1::ConnectActions() {
    // The actions and the panels' context menus are the form's; here what
    // each does, and what the form cannot hold.
    connect(EnergyAction, &QAction::triggered, this, &TForm1::energyRequested);
    connect(ProjectAction, &QAction::triggered, this, &TForm1::projectRequested);
    connect(BusAction, &QAction::triggered, this, &TForm1::busRequested);
    // What if and Coverage open the same window, told apart only by the flag.
    connect(WhatIfAction, &QAction::triggered, this, [this] { emit whatIfRequested(false); });
    connect(CoverageAction, &QAction::triggered, this, [this] { emit whatIfRequested(true); });
    connect(UpdateInProjectAction, &QAction::triggered, this, [this] {
        // When no project row is set, nothing is emitted.
        if (const auto row = case_.projectRow()) emit updateInProjectRequested(*row, CurrentCase());
    });
    // The panels' menu from the keyboard too: Shift+F10 and the Menu key.
    ContextMenuAction = new QAction(this);
    ContextMenuAction->setObjectName(QStringLiteral("ContextMenuAction"));
    ContextMenuAction->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    // WindowShortcut lets these keys work while any child of the window has the focus.
    ContextMenuAction->setShortcutContext(Qt::WindowShortcut);
    addAction(ContextMenuAction);
    connect(ContextMenuAction, &QAction::triggered, this, &TForm1::ShowResultMenu);
    // The recent files, and the language of every window (remembered
    // between runs), in the panels' menus too.
    RecentCasesAction = case_.document().RecentAction(QString(), [this](const QString& file) { OpenCaseFile(file); });
    RecentCasesAction->setObjectName(QStringLiteral("RecentCasesAction"));
    LanguageMenu = MakeLanguageMenu(this);
    ManualAction = new QAction(this);
    ManualAction->setObjectName(QStringLiteral("ManualAction"));
    QuickStartAction = new QAction(this);
    QuickStartAction->setObjectName(QStringLiteral("QuickStartAction"));
    // All six panels get the same extra actions. The recent files go just before SaveReportAction
    // in each panel's list, and the rest go at the end.
    for (QLabel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6}) {
        panel->insertAction(SaveReportAction, RecentCasesAction);
        panel->addAction(LanguageMenu->menuAction());
        panel->addAction(ManualAction);
        panel->addAction(QuickStartAction);
    }
}

std::string TForm1::CaseNotes() const { return CaseNotesEdit->toPlainText().toStdString(); }

void TForm1::ConnectCaseHeading() {
    // A name or a note is a change to the case, not to its results.
    connect(CaseNameEdit, &QLineEdit::textChanged, this, [this] { case_.document().UpdateTitle(); });
    // Typed notes are also recorded in the boxes before the title is updated.
    connect(CaseNotesEdit, &QPlainTextEdit::textChanged, this, [this] {
        boxes_.KeepNotesTyped();
        case_.document().UpdateTitle();
    });
}

void TForm1::ShowResultMenu() {
    // The menu belongs to the shown tab's result panel: Panel6 on the elevator tab, Panel2
    // otherwise.
    QLabel* panel = PageControl1->currentWidget() == TabSheet2 ? Panel6 : Panel2;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ResultMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(panel->actions());
    // A hidden panel (Panel6 in the narrow view) has no useful position, so the menu then opens at
    // the centre of the window.
    const QPoint at = panel->isVisible() ? panel->mapToGlobal(panel->rect().center()) : mapToGlobal(rect().center());
    menu->popup(at);
    // The first action is made active so that keyboard use starts on it.
    if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
}

void TForm1::SetEnergyEntries(const EnergyEntries& entries) {
    // New entries are a change to the case, so the title is updated.
    energyEntries_ = entries;
    case_.document().UpdateTitle();
}

void TForm1::SimpleEntriesChanged() {
    // The title is updated on every edit. Only when the boxes no longer match the stored run are
    // Panel1 and Panel2 marked stale and the notes cleared.
    case_.document().UpdateTitle();
    if (results_.IsShown(SizingCase::Kind::Simple, shownSteps_)) return;
    for (QLabel* panel : {Panel1, Panel2}) MarkStale(panel);
    Notes1->clear();  // they belong to a result that no longer is
}

void TForm1::ElevatorEntriesChanged() {
    case_.document().UpdateTitle();
    // shownSteps_ is passed along, but IsShown does not use it for the elevator kind.
    if (results_.IsShown(SizingCase::Kind::Elevator, shownSteps_)) return;
    for (QLabel* panel : {Panel3, Panel4, Panel5, Panel6}) MarkStale(panel);
    Notes2->clear();
}

void TForm1::SetShownSteps(const WorkingConditionProfile& steps) {
    // The steps are stored before the check, so a simple result made from other steps turns stale.
    shownSteps_ = steps;
    SimpleEntriesChanged();
}

void TForm1::ConnectEntryChanges() {
    // Only boxes that form part of a case are watched. Each signal runs the stale check for its
    // own tab.
    for (QLineEdit* box : {Edit3, Edit22, Edit1, Edit2}) {
        connect(box, &QLineEdit::textChanged, this, &TForm1::SimpleEntriesChanged);
    }
    for (QComboBox* box : {ComboBox1, ComboBox4}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TForm1::SimpleEntriesChanged);
    }
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::SimpleEntriesChanged);
    connect(RadioButton2, &QRadioButton::toggled, this, &TForm1::SimpleEntriesChanged);
    // The field member pointer is not needed here, only the boxes.
    for (const auto& [box, field] : boxes_.ElevatorBoxes()) {
        connect(box, &QLineEdit::textChanged, this, &TForm1::ElevatorEntriesChanged);
    }
    for (QComboBox* box : {ComboBox2, ComboBox3}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TForm1::ElevatorEntriesChanged);
    }
}

void TForm1::ClearCase() {
    // This is CaseDocument's clear callback. setChecked emits toggled but not clicked, so the
    // click handlers are called by hand.
    boxes_.Clear();
    Panel7->setText(Panel7Text());
    if (CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
    // RadioButton1Click runs every time, so the plain-current boxes are shown again even if the
    // button was already checked.
    RadioButton1->setChecked(true);
    RadioButton1Click();
    for (QLabel* panel : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Notes1, Notes2}) {
        panel->clear();
        panel->setToolTip(QString());
    }
    // Once the runs are forgotten and the simple tab is shown, AnnounceEnergyCase sends the energy
    // window a null case.
    results_.Forget();
    PageControl1->setCurrentWidget(TabSheet1);
    AnnounceEnergyCase();
}

void TForm1::ShowCase(const SizingCase& sized) {
    // This is CaseDocument's callback for an opened case. The calculate button's click() goes
    // through its connected handler, the same path a user's click takes.
    FillFromCase(sized);
    // Calculated once, as the user would.
    (sized.kind() == SizingCase::Kind::Elevator ? SpeedButton4 : SpeedButton1)->click();
}

void TForm1::FillFromCase(const SizingCase& sized) {
    if (sized.kind() == SizingCase::Kind::Elevator) {
        // The elevator boxes are filled before the tab switch, which runs the tab's handler and
        // narrows the view.
        boxes_.Fill(sized);
        PageControl1->setCurrentWidget(TabSheet2);
        // This runs after the tab switch narrowed the view, so the wide result page is what stays.
        SpeedButton2Click();  // the page with the calculate button
    } else {
        PageControl1->setCurrentWidget(TabSheet1);
        boxes_.Fill(sized);
        // A programmatic index change does not emit activated, so Panel7's text is set by hand.
        ComboBox4Change();
        const bool continuous = CaseBoxes::FilledInputs(sized).continuous;
        // CheckBox1Click is called only when the state really changes, so that Edit1 and Edit2 are
        // enabled or locked to match.
        if (CheckBox1->isChecked() != continuous) {
            CheckBox1->setChecked(continuous);
            CheckBox1Click();
        }
        // The machine and the steps go to their own windows through these signals.
        if (const auto machine = sized.Machine()) emit machineOpened(*machine, sized.SimpleInputs().voltage);
        if (const auto steps = sized.Profile()) {
            emit profileOpened(*steps);
            // Opening steps selects step entry, which brings Form4 forward. Without steps, plain
            // entry is brought back only if it is not already selected.
            RadioButton2->setChecked(true);
            RadioButton2Click();
        } else if (!RadioButton1->isChecked()) {
            RadioButton1->setChecked(true);
            RadioButton1Click();
        }
    }
    // The entries go to the energy window and are kept here. They are the entries that reports and
    // AnnounceEnergyCase's receivers use.
    emit energyEntriesOpened(sized.Energy());
    energyEntries_ = sized.Energy();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted as soon as one URL is a local file. Otherwise it is left unaccepted and
    // the drop is refused.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    // Which of the dropped URLs are opened is left to CaseDocument.
    case_.OpenDropped(event->mimeData()->urls());
}

// A null case tells the energy window that the shown tab has nothing to size.
void TForm1::AnnounceEnergyCase() { emit energyCaseShown(results_.EnergyCaseOf(ShownKind())); }

SizingCase::Kind TForm1::ShownKind() const {
    return PageControl1->currentWidget() == TabSheet2 ? SizingCase::Kind::Elevator : SizingCase::Kind::Simple;
}

void TForm1::SetUpFromCore() {
    // The lists' items and the elevator boxes' initial texts, as the core has them.
    ComboBox1->addItems(VoltageItems());
    ComboBox4->addItems(Items(kConditionTexts));
    ComboBox3->addItems(Items(kSuspensionTexts));
    ComboBox2->addItems(VoltageItems());
    // At start no list has an item chosen, so Panel7Text shows Current(A).
    for (QComboBox* box : {ComboBox1, ComboBox4, ComboBox3, ComboBox2}) box->setCurrentIndex(-1);
    // Each elevator box gets its field's default text through the member pointer.
    for (const auto& [box, field] : boxes_.ElevatorBoxes()) box->setText(Text(kElevatorDefaults.*field));
    // The buttons' pictures, a little smaller than the buttons.
    const std::pair<QToolButton*, Picture> pictures[] = {
        {SpeedButton9, Picture::ChartIcon}, {SpeedButton10, Picture::ChartIcon}, {SpeedButton1, Picture::CheckMark},
        {SpeedButton13, Picture::Help},     {SpeedButton6, Picture::Help},       {SpeedButton5, Picture::Help},
        {SpeedButton12, Picture::Help},     {SpeedButton2, Picture::RightArrow}, {SpeedButton7, Picture::Help},
        {SpeedButton8, Picture::Help},      {SpeedButton11, Picture::Help},      {SpeedButton3, Picture::LeftArrow},
        {SpeedButton4, Picture::CheckMark}};
    for (const auto& [button, picture] : pictures) {
        // For example, a 40×40 button gets a 32×32 picture.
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
    // The window opens in the narrow view with the elevator results hidden.
    for (QWidget* w : ResultArea()) w->hide();
    CaseNameEdit->setMaxLength(kCaseNameCharacters);
}

std::vector<QWidget*> TForm1::ResultArea() const {
    // Label30 and Panel6 are left out: NarrowView hides them itself, and SpeedButton2Click shows
    // them while keeping the charts hidden.
    return {Label27, Label28, Label29, Panel3, Panel4, Panel5, Image2, Chart1, Chart2};
}

template <typename Sender, typename Signal>
void TForm1::On(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    // Every handler connected this way is run through ConnectGuarded with the message sink.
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
    // activated fires only for the user's choices, never for setCurrentIndex.
    On(ComboBox4, &QComboBox::activated, &TForm1::ComboBox4Change);
    On(SaveReportAction, &QAction::triggered, &TForm1::SaveSizingReport);
    On(ManualAction, &QAction::triggered, &TForm1::OpenManual);
    On(QuickStartAction, &QAction::triggered, &TForm1::OpenQuickStart);
    On(NewCaseAction, &QAction::triggered, &TForm1::NewCase);
    On(OpenCaseAction, &QAction::triggered, &TForm1::OpenCase);
    On(SaveCaseAction, &QAction::triggered, &TForm1::SaveCase);
    On(SaveCaseAsAction, &QAction::triggered, &TForm1::SaveCaseAs);

    // Return or Enter in an entry box presses its page's main button.
    auto pressOnReturn = [this](std::initializer_list<QLineEdit*> edits, QToolButton* button) {
        for (QLineEdit* edit : edits) connect(edit, &QLineEdit::returnPressed, button, &QToolButton::click);
    };
    // SpeedButton1 calculates the simple tab, SpeedButton2 opens the elevator result page, and
    // SpeedButton4 calculates the elevator.
    pressOnReturn({Edit3, Edit22, Edit1, Edit2}, SpeedButton1);
    pressOnReturn({Edit4, Edit5, Edit6, Edit8, Edit7, Edit10, Edit11, Edit12, Edit13}, SpeedButton2);
    pressOnReturn({Edit14, Edit9, Edit21, Edit15, Edit20, Edit16, Edit17, Edit18, Edit19}, SpeedButton4);
}

void TForm1::SaveSizingReport() {
    // The report's heading is the case name and notes now in the boxes.
    results_.SaveReport(this, messages_, files_, ShownKind(), shownSteps_, energyEntries_, {CaseName(), CaseNotes()});
}

void TForm1::closeEvent(QCloseEvent* event) {
    bool close = true;
    // Because of short-circuiting, closeGuard_ is asked only after the document agrees, and only
    // if closeGuard_ is set.
    Guarded(messages_, [&] { close = case_.document().MaySetAside() && (!closeGuard_ || closeGuard_()); });
    if (!close) {
        event->ignore();
        return;
    }
    event->accept();
    // Closing the main window ends the program.
    QCoreApplication::quit();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A box would take some of the window's keys for itself (Ctrl+E is the
    // end of the line in an X11 line edit): the window's own win.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : actions()) {
            // Ignoring the override and returning true keeps the edit from taking the key, so the
            // window's action gets the shortcut.
            if (action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    // Ctrl+Tab, Ctrl+Backtab, Ctrl+PageUp and Ctrl+PageDown are swallowed on the hidden elevator
    // tab strip, so the keyboard cannot turn its pages.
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
    // The elevator tab returns to its entry page at the narrow width, with every result widget
    // hidden.
    PageControl2->setCurrentWidget(TabSheet4);
    SetOverallWidth(kNarrowWidth);
    for (QWidget* w : ResultArea()) w->hide();
    Label30->hide();
    Panel6->hide();
}

void TForm1::PageControl1Change() {
    // A tab change always narrows the view and announces the case of the newly shown kind.
    NarrowView();
    AnnounceEnergyCase();
}
void TForm1::SpeedButton3Click() { NarrowView(); }

void TForm1::SpeedButton2Click() {
    // The result page at the wide width. The charts are hidden here even though ResultArea lists
    // them.
    PageControl2->setCurrentWidget(TabSheet5);
    SetOverallWidth(kWideWidth);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label27, Label28, Label29, Label30, Panel3, Panel4, Panel5, Panel6, Image2}) {
        w->show();
    }
    Chart1->hide();
    Chart2->hide();
}

void TForm1::CheckBox1Click() {
    // When checked, Edit1 and Edit2 are disabled and painted in the button-face colour. When
    // unchecked, they are enabled again with the window colour.
    const bool locked = CheckBox1->isChecked();
    for (QLineEdit* edit : {Edit1, Edit2}) {
        edit->setEnabled(!locked);
        SetBackground(edit, locked ? kButtonFace : kWindow);
    }
}

void TForm1::RadioButton2Click() {
    // Step entry brings Form4 forward and hides the plain-current boxes and the checkbox.
    // RadioButton1Click shows them again.
    forms_.Form4->ShowToFront(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, CheckBox1}) w->hide();
}

void TForm1::RadioButton1Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, CheckBox1}) w->show();
}

QString TForm1::Panel7Text() const {
    // With no condition chosen the text is Current(A). Index 0 shows the first condition text, and
    // any other index shows the second, so index 3 reads the same as index 1.
    const int condition = ComboBox4->currentIndex();
    return condition < 0 ? tr("Current(A)") : CoreText("Selection", kConditionTexts[condition == 0 ? 0 : 1]);
}

void TForm1::Retranslate() {
    retranslateUi(this);
    // Only the first two condition items are given the new language's text here.
    for (int i = 0; i < 2; ++i) ComboBox4->setItemText(i, CoreText("Selection", kConditionTexts[i]));
    Panel7->setText(Panel7Text());
    SaveReportAction->setText(CoreText("Report", kSaveReportText));
    EnergyAction->setText(CoreText("Energy", kEnergyWindowText));
    ProjectAction->setText(CoreText("Project", kProjectWindowText));
    BusAction->setText(CoreText("Bus", kBusWindowText));
    WhatIfAction->setText(CoreText("WhatIf", kWhatIfText));
    CoverageAction->setText(CoreText("WhatIf", kCoverageText));
    ContextMenuAction->setText(tr("Menu"));
    RecentCasesAction->setText(tr("Recent cases"));
    ManualAction->setText(tr("Manual (English)"));
    QuickStartAction->setText(tr("Quick start in Chinese (快速入門)"));
    RetranslateCycleCharts({Chart1, Chart2, Series1, Series2, Series3});
    // The pictures' words.
    Image3->setPixmap(PicturePixmap(Picture::Banner, QSize(289, 121)));
    Image1->setPixmap(PicturePixmap(Picture::DutySketch, QSize(321, 109)));
    Image2->setPixmap(PicturePixmap(Picture::SpeedProfile, QSize(411, 365)));
    // The file dialog's filter and the case's title words follow the new language.
    case_.document().Retitle(QStringLiteral("ZUN_ST"), tr("case"), tr("ZUN cases (*.zun);;All files (*)"));
    // The notes beside a result still shown, said again in the new language.
    if (results_.simple && !Notes1->text().isEmpty()) ShowSelectionNotes(Notes1, *results_.simple);
    if (results_.elevator && !Notes2->text().isEmpty()) ShowElevatorNotes(Notes2, *results_.elevator);
}

void TForm1::ComboBox4Change() { Panel7->setText(Panel7Text()); }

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

// The old run is dropped before the new one starts. If RunSimpleSelection throws, the stored run
// stays empty, and the destructor during unwinding gives the energy window a null case.
void TForm1::SpeedButton1Click() {
    // The boxes are calculated as shown; the user hears that the grid's
    // steps are no longer the ones behind them.
    if (boxes_.StepsChangedSinceHandOver(shownSteps_)) messages_.Information(tr(kStepsChangedText));
    results_.simple.reset();
    const AnnounceAtEnd announce{[this] { AnnounceEnergyCase(); }};
    results_.simple = RunSimpleSelection(SimpleControlsOf(*this), messages_, tables_);
}

void TForm1::SpeedButton4Click() {
    // The same order as the simple calculation: the old run is dropped first, and the announcement
    // comes at the end either way.
    results_.elevator.reset();
    const AnnounceAtEnd announce{[this] { AnnounceEnergyCase(); }};
    results_.elevator = RunElevatorCalculation(ElevatorControlsOf(*this, {Chart1, Chart2, Series1, Series2, Series3}),
                                               messages_, tables_);
}

void TForm1::SetProfileTexts(const QString& workingTime, const QString& period, const QString& current,
                             const WorkingConditionProfile& steps) {
    // Each setText runs the simple stale check. HandProfile then records the hand-over with its
    // steps.
    Edit1->setText(workingTime);
    Edit2->setText(period);
    Edit3->setText(current);
    boxes_.HandProfile(workingTime, period, current, steps);
    // shownSteps_ is set directly here, without the stale check that SetShownSteps runs.
    shownSteps_ = steps;
}

void TForm1::SetTraceTexts(const QString& workingTime, const QString& period, const QString& current,
                           const TraceRecord& trace, const TraceView& view) {
    Edit1->setText(workingTime);
    Edit2->setText(period);
    Edit3->setText(current);
    // The trace's hand-over is recorded in the boxes. shownSteps_ is left as it was.
    boxes_.HandTrace(workingTime, period, current, trace, view);
}

void TForm1::SetMachineTexts(const QString& workingTime, const QString& period, const QString& current, bool continuous,
                             VoltageClass voltage, const MachineTexts& machine) {
    // The machine window's result switches to the simple tab and the DC bus condition before the
    // texts are set.
    PageControl1->setCurrentWidget(TabSheet1);
    // The voltage's enum value is used directly as the list index, so it is read in the order
    // VoltageItems adds the classes.
    ComboBox1->setCurrentIndex(static_cast<int>(voltage));
    ComboBox4->setCurrentIndex(static_cast<int>(CurrentCondition::DcBus));
    // Programmatic changes emit neither activated nor clicked, so ComboBox4Change and
    // CheckBox1Click are called by hand.
    ComboBox4Change();
    if (CheckBox1->isChecked() != continuous) {
        CheckBox1->setChecked(continuous);
        CheckBox1Click();
    }
    Edit1->setText(workingTime);
    Edit2->setText(period);
    Edit3->setText(current);
    // The machine is recorded after the texts, so the boxes hold both together.
    boxes_.HandMachine(machine);
}

void TForm1::SetBusTexts(const QString& workingTime, const QString& period, const QString& current,
                         VoltageClass voltage, const QString& temperature) {
    PageControl1->setCurrentWidget(TabSheet1);
    ComboBox1->setCurrentIndex(static_cast<int>(voltage));
    ComboBox4->setCurrentIndex(static_cast<int>(CurrentCondition::DcBus));
    ComboBox4Change();
    if (CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
    Edit1->setText(workingTime);
    Edit2->setText(period);
    Edit3->setText(current);
    Edit22->setText(temperature);
    boxes_.HandPlain();
}

// The inertia window's result goes into Edit11.
void TForm1::SetInertiaText(const QString& inertia) { Edit11->setText(inertia); }

// Each help button shows its core help text in an information box.
void TForm1::SpeedButton6Click() { messages_.Information(CoreText("Help", kEfficiencyHelp)); }
void TForm1::SpeedButton7Click() { messages_.Information(CoreText("Help", kVfdVoltageHelp)); }
void TForm1::SpeedButton8Click() { messages_.Information(CoreText("Help", kMotorPowerFactorHelp)); }
void TForm1::SpeedButton11Click() { messages_.Information(CoreText("Help", kGeneratorPowerFactorHelp)); }
void TForm1::SpeedButton12Click() { messages_.Information(CoreText("Help", kReductionRatioHelp)); }
void TForm1::SpeedButton13Click() { messages_.Information(CoreText("Help", kWeightingHelp)); }

}  // namespace zun::ui
