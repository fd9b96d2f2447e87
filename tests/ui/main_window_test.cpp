/*
 * Tests the main window through the ProgramTest fixture: its designed start state, the narrow and
 * wide views that follow the tabs and page buttons, the continuous box locking working time and
 * period, the buttons that open the other windows, and the simple sizing button's results and
 * messages. Message boxes are not shown in most tests; a recording sink keeps them, and TakeBoxes
 * reads and empties that list. Guarded is checked for how it turns a thrown error into an error
 * box. The last tests show real QMessageBox windows and close them from timers on the event loop.
 */
#include <QChartView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QLineSeries>
#include <QTimer>

#include "common/ui/look.hpp"
#include "common/error.hpp"
#include "program_fixture.hpp"

namespace zun::ui::test {
namespace {

using MainWindow = ProgramTest;

// The wide view's result area. Label30 and Panel6 are left out because they are visible at start
// and hidden only once the elevator tab is chosen, so they cannot share the "all hidden" checks.
std::vector<QWidget*> ResultArea(TForm1& f) {
    return {f.Label27, f.Label28, f.Label29, f.Panel3, f.Panel4, f.Panel5, f.Image2, f.Chart1, f.Chart2};
}

// The Base role is the edit's background fill. Tests expect kButtonFace while a box is locked and
// white once it can be edited again.
QColor BoxColour(QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

TEST_F(MainWindow, StartsWithEveryControlAsDesigned) {
    EXPECT_EQ(f().windowTitle(), "ZUN_ST");
    EXPECT_EQ(f().size(), QSize(579, 625));
    EXPECT_TRUE(f().isVisible());
    EXPECT_EQ(f().PageControl1->currentWidget(), f().TabSheet1);
    EXPECT_EQ(f().PageControl1->tabText(0), "Current Selection");
    EXPECT_EQ(f().PageControl1->tabText(1), "Elevator Application");
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet4);
    // An index of -1 means no item is chosen. SimpleButton's Enter uses -1 to clear a choice.
    for (QComboBox* box : {f().ComboBox1, f().ComboBox4, f().ComboBox2, f().ComboBox3}) {
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
    }
    EXPECT_EQ(f().ComboBox1->count(), 3);
    EXPECT_EQ(f().ComboBox4->itemText(1), "ZUN output current(Aac)");
    EXPECT_EQ(f().Panel7->text(), "Current(A)");
    EXPECT_TRUE(f().RadioButton1->isChecked());
    EXPECT_FALSE(f().RadioButton2->isChecked());
    EXPECT_FALSE(f().CheckBox1->isChecked());
    EXPECT_TRUE(f().Edit1->isEnabled());
    // Results belong to the elevator tab's wide view, so the window opens with all of them hidden.
    for (QWidget* w : ResultArea(f())) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(f().Label30->isHidden());
    EXPECT_FALSE(f().Panel6->isHidden());
    // An empty text means the box starts empty and has no default value.
    const std::pair<QLineEdit*, const char*> defaults[] = {{f().Edit6, "0.5"}, {f().Edit10, "0.9"}, {f().Edit13, "0.8"},
                                                           {f().Edit9, "0.8"}, {f().Edit21, "0.8"}, {f().Edit20, "0.9"},
                                                           {f().Edit3, ""},    {f().Edit11, ""},    {f().Edit19, ""}};
    for (const auto& [edit, text] : defaults) EXPECT_EQ(edit->text(), text) << edit->objectName().toStdString();
    EXPECT_EQ(f().Chart1->chart()->title(), "VFD & ZUN Current");
    EXPECT_EQ(f().Chart2->chart()->title(), "Moter speed");
    EXPECT_EQ(f().Series3->name(), "馬達轉速");
    EXPECT_EQ(f().SpeedButton1->size(), QSize(73, 73));
    EXPECT_EQ(f().SpeedButton9->size(), QSize(49, 49));
    EXPECT_EQ(f().SpeedButton10->size(), QSize(25, 25));
    EXPECT_EQ(f().SpeedButton13->size(), QSize(33, 33));
}

// Each of these windows exists from the start but stays hidden. A fixed size is checked by
// comparing the minimum and maximum sizes, and only the minimize button is allowed.
TEST_F(MainWindow, OtherWindowsExistHiddenWithTheirProperties) {
    struct Expect {
        QWidget* window;
        const char* name;
        const char* caption;
        QSize client;
    } windows[] = {
        {forms().Form2, "Form2", "馬達慣量", {432, 151}},
        {forms().Form3, "Form3", "Form3", {627, 467}},
        {forms().Form4, "Form4", "工況設定", {992, 407}},
    };
    for (const auto& w : windows) {
        EXPECT_TRUE(w.window->isHidden()) << w.name;
        EXPECT_EQ(w.window->objectName(), w.name);
        EXPECT_EQ(w.window->windowTitle(), QString::fromUtf8(w.caption));
        EXPECT_EQ(w.window->size(), w.client) << w.name;
        EXPECT_EQ(w.window->minimumSize(), w.window->maximumSize()) << w.name;  // fixed frame
        EXPECT_FALSE(w.window->windowFlags() & Qt::WindowMaximizeButtonHint) << w.name;
        EXPECT_TRUE(w.window->windowFlags() & Qt::WindowMinimizeButtonHint) << w.name;
    }
    EXPECT_EQ(forms().Form3->palette().color(QPalette::Window), kButtonFace);
    EXPECT_EQ(forms().Form2->palette().color(QPalette::Window), QColor(Qt::white));
}

// SpeedButton2 moves to page 2 and the wide width, and SpeedButton3 goes back to page 1 and the
// narrow width. The frame width is compared against the two fixture constants.
TEST_F(MainWindow, ViewStatesFollowTabsAndPageButtons) {
    f().PageControl1->setCurrentWidget(f().TabSheet2);  // the user changes the tab
    EXPECT_EQ(f().frameGeometry().width(), kNarrowWidth);
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet4);
    EXPECT_TRUE(f().Label30->isHidden());
    EXPECT_TRUE(f().Panel6->isHidden());

    Click(f().SpeedButton2);  // next: wide view before a calculation
    EXPECT_EQ(f().frameGeometry().width(), kWideWidth);
    EXPECT_GE(f().width(), 993);  // the whole result area
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet5);
    for (QWidget* w : {f().Label27, f().Label28, f().Label29, f().Label30, f().Panel3, f().Panel4, f().Panel5,
                       f().Panel6, f().Image2}) {
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    }
    EXPECT_TRUE(f().Chart1->isHidden());
    EXPECT_TRUE(f().Chart2->isHidden());

    // What a calculation leaves: results and charts.
    f().Panel4->setText("1433.1");
    f().Image2->hide();
    f().Chart1->show();
    f().Chart2->show();

    // Going back hides the whole result area, including the charts a calculation showed.
    Click(f().SpeedButton3);  // back: narrow view
    EXPECT_EQ(f().frameGeometry().width(), kNarrowWidth);
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet4);
    for (QWidget* w : ResultArea(f())) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    Click(f().SpeedButton2);  // the old numbers beside the picture, not the charts
    EXPECT_EQ(f().Panel4->text(), "1433.1");
    EXPECT_FALSE(f().Image2->isHidden());
    EXPECT_TRUE(f().Chart1->isHidden());

    // The wide state is not remembered across tab changes. Re-entering the tab always starts on
    // page 1 at the narrow width.
    f().PageControl1->setCurrentWidget(f().TabSheet1);  // leaving the tab from the wide view
    EXPECT_EQ(f().frameGeometry().width(), kNarrowWidth);
    for (QWidget* w : ResultArea(f())) EXPECT_TRUE(w->isHidden());
    f().PageControl1->setCurrentWidget(f().TabSheet2);  // entering it again shows page 1
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet4);
    EXPECT_EQ(f().frameGeometry().width(), kNarrowWidth);
}

// Ctrl+Tab, Ctrl+Shift+Backtab, Ctrl+PageUp and Ctrl+PageDown are the keys that switch tab pages.
// Each is sent from an edit on the page being checked. Neither tab control, nor the width, may
// change on either page.
TEST_F(MainWindow, KeysThatTurnTabsLeaveTheHiddenElevatorPagesAlone) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_PageUp, Qt::ControlModifier},
        {Qt::Key_PageDown, Qt::ControlModifier},
    };
    f().PageControl1->setCurrentWidget(f().TabSheet2);
    for (const bool secondPage : {false, true}) {
        if (secondPage) Click(f().SpeedButton2);
        QWidget* page = secondPage ? f().TabSheet5 : f().TabSheet4;
        QLineEdit* focus = secondPage ? f().Edit14 : f().Edit4;
        const int width = secondPage ? kWideWidth : kNarrowWidth;
        for (const auto& [key, modifiers] : keys) {
            focus->setFocus();
            QTest::keyClick(focus, key, modifiers);
            QApplication::processEvents();
            // secondPage + 1 promotes the bool to an int, so the message names page 1 or page 2.
            EXPECT_EQ(f().PageControl1->currentWidget(), f().TabSheet2) << key << " on page " << secondPage + 1;
            EXPECT_EQ(f().PageControl2->currentWidget(), page) << key << " on page " << secondPage + 1;
            EXPECT_EQ(f().frameGeometry().width(), width) << key << " on page " << secondPage + 1;
        }
    }
}

// Checking the box locks and greys Edit1 and Edit2 but keeps their text. The multiform mode
// (RadioButton2) hides the boxes and opens Form4. Returning to simple mode shows them still
// locked, and Form4 stays open.
TEST_F(MainWindow, ContinuousLocksWorkingTimeAndPeriodAcrossSettings) {
    f().Edit1->setText("10");
    Click(f().CheckBox1);
    for (QLineEdit* e : {f().Edit1, f().Edit2}) {
        EXPECT_FALSE(e->isEnabled());
        EXPECT_EQ(BoxColour(e), kButtonFace);
    }
    EXPECT_EQ(f().Edit1->text(), "10");

    // While the boxes are hidden they stay disabled, so the lock survives the switch.
    Click(f().RadioButton2);  // multiform: boxes hidden, working-condition window open
    EXPECT_TRUE(forms().Form4->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(f().Edit1), static_cast<QWidget*>(f().Edit2),
                       static_cast<QWidget*>(f().Edit3), static_cast<QWidget*>(f().CheckBox1)}) {
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_FALSE(f().Edit1->isEnabled());
    EXPECT_FALSE(f().Panel7->isHidden());
    EXPECT_FALSE(f().Edit22->isHidden());

    f().Edit3->setText("30");  // as the working-condition window hands it over
    Click(f().RadioButton1);   // simple again: shown, still locked, window stays open
    EXPECT_FALSE(f().Edit1->isHidden());
    EXPECT_FALSE(f().CheckBox1->isHidden());
    EXPECT_FALSE(f().Edit1->isEnabled());
    EXPECT_EQ(BoxColour(f().Edit2), kButtonFace);
    EXPECT_TRUE(f().CheckBox1->isChecked());
    EXPECT_TRUE(forms().Form4->isVisible());
    EXPECT_EQ(f().Edit3->text(), "30");

    // Unchecking unlocks the boxes and restores the white background.
    Click(f().CheckBox1);
    EXPECT_TRUE(f().Edit2->isEnabled());
    EXPECT_EQ(BoxColour(f().Edit2), QColor(Qt::white));
}

// Unlike RadioButton2, this button opens Form4 but leaves the simple mode and its boxes as they
// were.
TEST_F(MainWindow, ChartButtonOpensWorkingConditionWindowWithoutChangingSettings) {
    Click(f().SpeedButton10);
    EXPECT_TRUE(forms().Form4->isVisible());
    EXPECT_TRUE(f().RadioButton1->isChecked());
    EXPECT_FALSE(f().Edit1->isHidden());
}

// The first opening centres each window on the main window. If the user moves a window by (37, 21)
// and closes it, it reopens at that moved position. A click while it is open keeps the position
// too.
TEST_F(MainWindow, WindowButtonsShowTheirWindowsWherePlaced) {
    const std::pair<QAbstractButton*, QWidget*> buttons[] = {
        {f().SpeedButton5, forms().Form2}, {f().SpeedButton9, forms().Form3}, {f().SpeedButton10, forms().Form4}};
    for (const auto& [button, window] : buttons) {
        Click(button);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->frameGeometry().center(), f().frameGeometry().center()) << window->objectName().toStdString();
        window->move(window->pos() + QPoint(37, 21));  // the user moves it, then closes it
        const QPoint moved = window->pos();
        window->close();
        EXPECT_TRUE(window->isHidden());
        Click(button);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->pos(), moved);
        Click(button);  // already open: only to the front
        EXPECT_EQ(window->pos(), moved);
    }
    EXPECT_TRUE(f().isVisible());
    // Opening, moving and closing the windows raises no message box.
    EXPECT_TRUE(TakeBoxes().empty());
}

// setCurrentIndex does not emit activated; in Qt only user interaction does. So the test emits it
// by hand, and Panel7's label follows the chosen condition. Emitting the same index again leaves
// the label unchanged.
TEST_F(MainWindow, ConditionNamesTheCurrentBox) {
    f().ComboBox4->setCurrentIndex(0);
    emit f().ComboBox4->activated(0);
    EXPECT_EQ(f().Panel7->text(), "VFD DCBUS current(Adc)");
    f().ComboBox4->setCurrentIndex(1);
    emit f().ComboBox4->activated(1);
    EXPECT_EQ(f().Panel7->text(), "ZUN output current(Aac)");
    emit f().ComboBox4->activated(1);
    EXPECT_EQ(f().Panel7->text(), "ZUN output current(Aac)");
}

// Enter sets both combos by index, where -1 clears the choice, and the four boxes as text, before
// the simple sizing button is clicked.
class SimpleButton : public ProgramTest {
protected:
    void Enter(int voltage, int condition, const char* current, const char* temperature, const char* t,
               const char* period) {
        f().ComboBox1->setCurrentIndex(voltage);
        f().ComboBox4->setCurrentIndex(condition);
        f().Edit3->setText(current);
        f().Edit22->setText(temperature);
        f().Edit1->setText(t);
        f().Edit2->setText(period);
    }
};

// Duty is working time over period, 10 / 40 = 25 %, shown as "25". With continuous checked, Edit1
// is never parsed, so "bad" raises no box. The duty panel keeps 25 and the model changes to
// ZUN-H04.
TEST_F(SimpleButton, ShowsDutyAndModelOfTheWorkedExample) {
    Enter(1, 0, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    EXPECT_EQ(f().Panel1->text(), "25");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");
    EXPECT_TRUE(TakeBoxes().empty());

    Click(f().CheckBox1);  // continuous: the duty panel keeps its text
    f().Edit1->setText("bad");
    Click(f().SpeedButton1);
    EXPECT_EQ(f().Panel1->text(), "25");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H04");
    EXPECT_TRUE(TakeBoxes().empty());
}

// Each failure raises one error box and leaves earlier results standing. The duty is shown before
// the temperature is parsed: 1 / 3 gives "33.3" even though "warm" then fails. A period of 0 fails
// in the division itself.
TEST_F(SimpleButton, FailuresKeepWhatWasShownBefore) {
    Enter(1, 0, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    TakeBoxes();

    Enter(1, 0, "x", "45", "2.5", "10");  // a bad current shows nothing
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'x' is not a valid floating point value.")});
    EXPECT_EQ(f().Panel1->text(), "25");

    Enter(1, 0, "20", "warm", "1", "3");  // a bad temperature after the duty is shown
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'warm' is not a valid floating point value.")});
    EXPECT_EQ(f().Panel1->text(), "33.3");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");

    Enter(1, 0, "20", "45", "10", "0");
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("Floating point division by zero.")});
}

// 70° is clamped to 60 and written back into Edit22, with an info box, before the over-current
// info box. With no voltage class, only the duty is computed and the temperature is clamped to
// -10. Setting Panel1 to "old" proves the duty is rewritten as 25.
TEST_F(SimpleButton, OverCurrentAndTemperatureMessagesKeepThePreviousModel) {
    Enter(1, 0, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    Enter(0, 1, "500", "70", "10", "40");
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), (std::vector{Info("Temperature range is -10~60℃"), Info("電流過大，無符合機種")}));
    EXPECT_EQ(f().Edit22->text(), "60");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");

    Enter(-1, -1, "20", "-20", "10", "40");  // no voltage class: duty and temperature only
    f().Panel1->setText("old");
    Click(f().SpeedButton1);
    EXPECT_EQ(TakeBoxes(), std::vector{Info("Temperature range is -10~60℃")});
    EXPECT_EQ(f().Edit22->text(), "-10");
    EXPECT_EQ(f().Panel1->text(), "25");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");
}

// A note beside the model gives the headroom, and its tooltip names the next model. A missing
// condition is refused with an error box. A 0.05 s pulse in a 1 s period is sized without a box,
// and its note clears as soon as an entry changes. A negative current is refused, and the box
// names Panel7's label.
TEST_F(SimpleButton, SoundBehavioursAppearAsClearBoxesAndLeaveTheModel) {
    Enter(1, 0, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    TakeBoxes();
    // Beside the model: how far the current and the temperature may rise,
    // the core's own text, and what lies beyond in the tooltip.
    EXPECT_TRUE(f().Notes1->text().startsWith("↕ Headroom up to ")) << f().Notes1->text().toStdString();
    EXPECT_TRUE(f().Notes1->toolTip().contains("beyond: ZUN-H03 from ")) << f().Notes1->toolTip().toStdString();

    Enter(1, -1, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].error);
    EXPECT_TRUE(boxes[0].text.startsWith("Choose a condition"));

    // A pulse shorter than the table's 0.1 s is sized there, and said
    // beside the result, not in a box.
    Enter(1, 0, "20", "45", "0.05", "1");
    Click(f().SpeedButton1);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(f().Panel2->text().isEmpty());
    EXPECT_TRUE(f().Notes1->text().contains("lies below the table's 0.1 s")) << f().Notes1->text().toStdString();
    f().Edit1->setText("0.06");  // entries changed: the note goes with its result
    EXPECT_TRUE(f().Notes1->text().isEmpty());

    // A value no duty can have is refused, naming the box by its label.
    Enter(1, 0, "-5", "45", "10", "40");
    Click(f().SpeedButton1);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].error);
    EXPECT_EQ(boxes[0].text, f().Panel7->text() + ": The current -5 A cannot be negative.");
    Enter(1, 0, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    EXPECT_TRUE(TakeBoxes().empty());

    // WriteTable replaces the table file the sizing reads. A table holding only three numbers
    // fails with one box, and the earlier model stays shown.
    WriteTable("1 2 3");
    Enter(1, 0, "20", "45", "10", "40");
    Click(f().SpeedButton1);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("holds only 3 numbers"));
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");

    // The string is built with an explicit length of 10, so the NUL and the bytes after it reach
    // the file. The message shows the NUL escaped as \x00.
    WriteTable(std::string("150\0x 150\n", 10));  // a NUL byte shows, and so does all after it
    Click(f().SpeedButton1);
    boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.endsWith("bked.txt\" is damaged: number 1 ('150\\x00x') is not a valid number."))
        << boxes[0].text.toStdString();
}

// Each help button gives the same info box on every click, two per button here. The "garbage" in
// Edit6 is neither parsed nor changed, so help does not depend on the entries.
TEST_F(MainWindow, HelpButtonsShowTheirMessagesWhateverTheBoxesHold) {
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {f().SpeedButton13, "WC = (WC x Max. load) + EW"},
        {f().SpeedButton6, "效率說明"},
        {f().SpeedButton12, "Reduction ratio defined: motor 2 revolutions elevator pulley one turn"},
        {f().SpeedButton7, "When the motor speed to the highest, Max. operation of the inverter output voltage"},
        {f().SpeedButton8, "When Motor mode\xEF\xBC\x8CMax speed \xEF\xBC\x8CPower Factor of VFD."},
        {f().SpeedButton11, "When Generator mode\xEF\xBC\x8CMax speed \xEF\xBC\x8CPower Factor of VFD."},
    };
    f().Edit6->setText("garbage");
    for (const auto& [button, text] : buttons) {
        button->click();
        button->click();
        EXPECT_EQ(TakeBoxes(), (std::vector{Info(text), Info(text)}));
    }
    EXPECT_EQ(f().Edit6->text(), "garbage");
}

// Guarded records one box per thrown error, and changes made before the throw are kept. A
// zun::Error text gets a full stop where the expected list shows one; "Stopped (see above)" stays
// as thrown. Throwing an int gives an empty error box, and a handler that does not throw adds
// none, so five calls give four boxes. The 12-character text with an inner NUL is kept whole, and
// the full stop makes it 13.
TEST(ErrorGuard, ShowsTheErrorBoxAndKeepsWhatTheHandlerChanged) {
    RecordingSink sink;
    QString changed;
    Guarded(sink, [&] {
        changed = "written";
        throw zun::Error("'abc' is not a valid floating point value");
    });
    Guarded(sink, [] { throw zun::Error("Stopped (see above)"); });
    Guarded(sink, [] { throw 42; });
    Guarded(sink, [] {});
    Guarded(sink, [] { throw zun::Error(std::string("before\0after", 12)); });
    EXPECT_EQ(changed, "written");
    EXPECT_EQ(sink.boxes,
              (std::vector{ErrorBox("'abc' is not a valid floating point value."), ErrorBox("Stopped (see above)"),
                           ErrorBox(""), RecordingSink::Box{true, QString::fromUtf8("before\0after.", 13)}}));
}

// Closing Form3 only hides it, and the main window stays. The zero-delay timer is queued before
// exec, so it closes the main window once the loop runs. exec then returns 0.
TEST_F(MainWindow, ClosingTheMainWindowEndsTheProgramWithCodeZero) {
    Click(f().SpeedButton9);
    forms().Form3->close();  // closing another window only hides it
    EXPECT_TRUE(forms().Form3->isHidden());
    EXPECT_TRUE(f().isVisible());
    Click(f().SpeedButton9);
    QTimer::singleShot(0, &f(), [this] { f().close(); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// What ShowAndClose reads from the box while it is open. buttons is the count of standard buttons.
struct SeenBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    int buttons;
    bool modal;
};

// Shows a real box and closes it from the event loop once it is up; a
// second timer closes any box left open, so the test cannot hang.
SeenBox ShowAndClose(const std::function<void()>& show) {
    SeenBox seen{};
    QTimer guard;
    guard.setSingleShot(true);
    // The backstop timer finishes any message box still open after 3 s, so show() returns even if
    // the reader never ran.
    QObject::connect(&guard, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->done(0);
        }
    });
    guard.start(3000);
    // show() blocks in the box's own modal loop, and that loop runs this zero-delay timer with the
    // box already active. If the ASSERT fails it leaves only this lambda, so seen stays zero and
    // the guard closes the box.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->icon(), box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()), box->isModal()};
        // Clicking OK ends the modal loop, so show() returns and seen can be read.
        box->button(QMessageBox::Ok)->click();
    });
    show();
    return seen;
}

// Both boxes are titled with the executable's base name. The information box has no icon. An error
// thrown through Guarded shows a critical icon, and its text gets a full stop. Each box has a
// single OK button.
TEST(MessageBoxes, InformationAndErrorBoxesAreModalWithOneOk) {
    MessageBoxSink sink;
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    auto info = ShowAndClose([&] { sink.Information("電流過大，無符合機種"); });
    EXPECT_EQ(info.icon, QMessageBox::NoIcon);
    EXPECT_EQ(info.title, title);
    EXPECT_EQ(info.text, "電流過大，無符合機種");
    EXPECT_EQ(info.buttons, 1);
    EXPECT_TRUE(info.modal);
    auto error =
        ShowAndClose([&] { Guarded(sink, [] { throw zun::Error("'x' is not a valid floating point value"); }); });
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.title, title);
    EXPECT_EQ(error.text, "'x' is not a valid floating point value.");
    EXPECT_EQ(error.buttons, 1);
}

}  // namespace
}  // namespace zun::ui::test
