// The windows as a keyboard user meets them, and results that outlive
// their entries: what the working-condition grid shows is what its buttons
// read; Tab cycles through every page; picture buttons take the focus and
// Space, Return and Enter; Return in a box presses the page's main button;
// a result panel a calculation did not write is shown stale.
#include <QChartView>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <set>

#include "project/ui/project_window.hpp"
#include "common/ui/picture_button.hpp"
#include "energy/ui/energy_window.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"
#include "common/ui/result_panel.hpp"
#include "program_fixture.hpp"
#include "report/sizing_report.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

class Keyboard : public ProgramTest {
protected:
    Keyboard() {
        f().activateWindow();
        QApplication::processEvents();
    }

    // The widget that has the focus after Tab pressed where the focus is.
    QWidget* PressTab() {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : static_cast<QWidget*>(&f()), Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    // From the tab strip, Tab until the focus is back on it: every widget
    // on the way, or nothing when it never comes back.
    std::vector<QWidget*> TabRound() {
        QWidget* strip = f().PageControl1->tabBar();
        strip->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> visited;
        for (int k = 0; k < 80; ++k) {
            QWidget* w = PressTab();
            if (w == strip) return visited;
            visited.push_back(w);
        }
        return {};
    }
};

// The open editor of the grid's current cell.
QLineEdit* OpenEditor(QTableWidget* grid) { return qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex())); }

// Types the steps into the grid as a user does: each cell's text, then Tab.
// The last cell is left open, still being edited.
void TypeSteps(QTableWidget* grid, const std::vector<const char*>& texts) {
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    grid->edit(grid->currentIndex());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        QLineEdit* editor = OpenEditor(grid);
        ASSERT_NE(editor, nullptr) << "no editor open at text " << k;
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(texts[k]));
        if (k + 1 < texts.size()) QTest::keyClick(editor, Qt::Key_Tab);
    }
}

// Opens the editor of a cell and types into it, leaving it open.
QLineEdit* TypeIntoCell(QTableWidget* grid, int row, int column, const char* text) {
    grid->setCurrentCell(row, column);
    grid->edit(grid->currentIndex());
    QLineEdit* editor = OpenEditor(grid);
    if (!editor) return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, QString::fromUtf8(text));
    return editor;
}

TEST_F(Keyboard, TheGridsButtonsReadTheCellStillBeingEdited) {
    Click(f().RadioButton2);
    TForm4& w = *forms().Form4;
    // ✓ right after the last cell: "20" counts although its editor is open.
    TypeSteps(w.StringGrid1, {"30", "10", "10", "20"});
    w.SpeedButton3->click();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(f().Edit1->text(), "16.7");
    EXPECT_EQ(f().Edit2->text(), "30");
    EXPECT_EQ(f().Edit3->text(), "30");

    // A current changed from 10 to 12 and ✓ at once: the chart and the
    // hand-over use 12 A.
    ASSERT_NE(TypeIntoCell(w.StringGrid1, 1, 0, "12"), nullptr);
    w.SpeedButton3->click();
    EXPECT_EQ(f().Edit1->text(), "18");

    // + and − keep the text being typed.
    ASSERT_NE(TypeIntoCell(w.StringGrid1, 0, 1, "5"), nullptr);
    w.SpeedButton1->click();
    EXPECT_EQ(w.DisplayedCell(1, 2)->text(), "5");
    EXPECT_EQ(w.GridRowCount(), 4);
    ASSERT_NE(TypeIntoCell(w.StringGrid1, 0, 0, "40"), nullptr);
    w.SpeedButton2->click();
    EXPECT_EQ(w.DisplayedCell(1, 1)->text(), "40");
    EXPECT_EQ(w.GridRowCount(), 3);

    // Enter in the grid commits the cell; it evaluates nothing.
    f().Edit1->setText("kept");
    QLineEdit* editor = TypeIntoCell(w.StringGrid1, 1, 1, "25");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid commits a Return once the editor has seen it
    EXPECT_EQ(w.DisplayedCell(2, 2)->text(), "25");
    EXPECT_EQ(f().Edit1->text(), "kept");
}

// Escape closes the secondary windows as it closes a dialog; an open grid
// editor takes its Escape for itself; the main window stays.
TEST_F(Keyboard, EscapeClosesTheSecondaryWindows) {
    for (ZunWindow* w : std::initializer_list<ZunWindow*>{forms().Form2, forms().Form3, forms().Form4, forms().Energy,
                                                          forms().Project}) {
        w->ShowToFront(&f());
        QApplication::processEvents();
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // An open grid editor takes the first Escape; the next closes.
        for (int press = 0; press < 2 && w->isVisible(); ++press) {
            QWidget* focus = QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget())
                                 ? QApplication::focusWidget()
                                 : w;
            const bool editor =
                focus->parentWidget() && focus->parentWidget()->objectName() == "qt_scrollarea_viewport";
            QTest::keyClick(focus, Qt::Key_Escape);
            QApplication::processEvents();
            if (!editor) break;
        }
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    TForm4& grid = *forms().Form4;
    grid.ShowToFront(&f());
    QLineEdit* editor = TypeIntoCell(grid.StringGrid1, 0, 0, "7");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(grid.isVisible());
    QTest::keyClick(&f(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(f().isVisible());
}

// A step changed in the grid after its hand-over: the main ✓ says so, and
// the result is stale until the steps are handed over again.
TEST_F(Keyboard, StepsChangedSinceTheirHandOverAreSaid) {
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().RadioButton2);
    TForm4& w = *forms().Form4;
    TypeSteps(w.StringGrid1, {"30", "10", "10", "20"});
    w.SpeedButton3->click();
    Click(f().SpeedButton1);
    ASSERT_TRUE(TakeBoxes().empty());
    ASSERT_FALSE(IsStale(f().Panel2));
    QLineEdit* editor = TypeIntoCell(w.StringGrid1, 1, 0, "12");
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(IsStale(f().Panel2));
    Click(f().SpeedButton1);
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("The working-condition steps changed since they were handed over"));
    w.SpeedButton3->click();
    Click(f().SpeedButton1);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(IsStale(f().Panel2));
}

// The result panels' menu opens from the keyboard, from a box as well:
// Shift+F10 and the Menu key.
TEST_F(Keyboard, TheResultMenuOpensFromTheKeyboard) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        f().Edit3->setFocus();
        QTest::keyClick(f().Edit3, key, modifiers);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << key;
        QStringList texts;
        for (const QAction* a : menu->actions()) texts << a->text();
        EXPECT_TRUE(texts.contains("Save case")) << texts.join(", ").toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(kSaveReportText)));
        menu->close();
        QApplication::processEvents();
    }
}

TEST_F(Keyboard, TabCyclesThroughEveryPageAndBack) {
    struct Page {
        const char* name;
        std::function<void()> open;
        std::vector<QWidget*> expected;
    };
    const std::vector<Page> pages = {
        {"Current Selection",
         [&] { f().PageControl1->setCurrentIndex(0); },
         {f().SpeedButton9, f().ComboBox1, f().ComboBox4, f().RadioButton1, f().SpeedButton10, f().Edit3, f().Edit22,
          f().Edit1, f().Edit2, f().CheckBox1, f().SpeedButton1}},
        {"elevator page 1",
         [&] { f().PageControl1->setCurrentIndex(1); },
         {f().ComboBox3, f().Edit4, f().Edit5, f().Edit6, f().SpeedButton13, f().Edit8, f().Edit7, f().Edit10,
          f().SpeedButton6, f().Edit11, f().SpeedButton5, f().Edit12, f().SpeedButton12, f().Edit13, f().SpeedButton2}},
        {"elevator page 2",
         [&] {
             f().PageControl1->setCurrentIndex(1);
             Click(f().SpeedButton2);
         },
         {f().ComboBox2, f().Edit14, f().SpeedButton7, f().Edit9, f().SpeedButton8, f().Edit21, f().SpeedButton11,
          f().Edit15, f().Edit20, f().Edit16, f().Edit17, f().Edit18, f().Edit19, f().SpeedButton3, f().SpeedButton4}},
    };
    for (const Page& page : pages) {
        page.open();
        QApplication::processEvents();
        const std::vector<QWidget*> round = TabRound();
        ASSERT_FALSE(round.empty()) << page.name << ": Tab never came back to the tab strip";
        const std::set<QWidget*> reached(round.begin(), round.end());
        EXPECT_EQ(reached.size(), round.size()) << page.name << ": a widget reached twice in one round";
        for (QWidget* w : page.expected) {
            EXPECT_TRUE(reached.count(w)) << page.name << ": Tab never reaches " << w->objectName().toStdString();
        }
        for (QWidget* w : round) EXPECT_TRUE(w->isVisible()) << page.name << ": " << w->objectName().toStdString();
    }
}

TEST_F(Keyboard, PictureButtonsTakeTheFocusShowItAndArePressedBySpaceReturnAndEnter) {
    QList<QToolButton*> buttons = f().findChildren<QToolButton*>();
    for (QToolButton* b : forms().Form4->findChildren<QToolButton*>()) buttons.push_back(b);
    ASSERT_GE(buttons.size(), 16);
    for (QToolButton* b : buttons) {
        if (!b->objectName().startsWith("SpeedButton")) continue;  // a tab strip's scroll arrows
        EXPECT_TRUE(dynamic_cast<PictureButton*>(b)) << b->objectName().toStdString();
        EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << b->objectName().toStdString();
    }

    f().PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    QToolButton* help = f().SpeedButton13;
    const QImage plain = help->grab().toImage();
    help->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(help->hasFocus());
    EXPECT_NE(help->grab().toImage(), plain) << "no focus frame";
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(help, key);
        EXPECT_EQ(TakeBoxes().size(), 1u) << "key " << key;
    }
}

TEST_F(Keyboard, ReturnInABoxPressesThePagesMainButton) {
    examples::Enter(f(), examples::SimpleDuty());
    f().Edit2->setFocus();
    QTest::keyClick(f().Edit2, Qt::Key_Return);
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");

    f().PageControl1->setCurrentIndex(1);
    examples::Enter(f(), examples::Elevator());
    f().Edit12->setFocus();
    QTest::keyClick(f().Edit12, Qt::Key_Enter);
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet5);  // next
    EXPECT_TRUE(f().Panel6->text().isEmpty());
    f().Edit19->setFocus();
    QTest::keyClick(f().Edit19, Qt::Key_Return);
    EXPECT_FALSE(f().Panel6->text().isEmpty());  // calculated
    EXPECT_FALSE(f().Chart1->isHidden());
}

using StaleResults = ProgramTest;

TEST_F(StaleResults, APanelTheCalculationDidNotWriteIsGreyAndSaysWhereItIsFrom) {
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");
    EXPECT_FALSE(IsStale(f().Panel2));
    const QColor current = f().Panel2->palette().color(QPalette::WindowText);

    struct Case {
        const char* what;
        std::function<void()> change;
        bool dutyStale;
        QString duty;
    };
    const std::vector<Case> cases = {
        {"over current", [&] { f().Edit3->setText("500"); }, false, "25"},
        {"an entry that is not a number", [&] { f().Edit3->setText("abc"); }, true, "25"},
        {"duty out of range", [&] { f().Edit1->setText("50"); }, false, "125"},
        {"no voltage class", [&] { f().ComboBox1->setCurrentIndex(-1); }, false, "25"},
    };
    for (const Case& c : cases) {
        examples::Enter(f(), examples::SimpleDuty());
        Click(f().SpeedButton1);
        TakeBoxes();
        ASSERT_FALSE(IsStale(f().Panel2));
        c.change();
        Click(f().SpeedButton1);
        TakeBoxes();
        EXPECT_EQ(f().Panel2->text(), "ZUN-H02") << c.what;
        EXPECT_TRUE(IsStale(f().Panel2)) << c.what;
        EXPECT_NE(f().Panel2->palette().color(QPalette::WindowText), current) << c.what;
        EXPECT_EQ(f().Panel2->toolTip(), "from the calculation before: 380V, 20 A, 45 ℃, t 10 s, T 40 s") << c.what;
        EXPECT_EQ(IsStale(f().Panel1), c.dutyStale) << c.what;
        EXPECT_EQ(f().Panel1->text(), c.duty) << c.what;
    }
    // Continuous: the duty panel is not written, and says so.
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().CheckBox1);
    Click(f().SpeedButton1);
    EXPECT_TRUE(IsStale(f().Panel1));
    EXPECT_FALSE(IsStale(f().Panel2));
    // A calculation that writes them again shows them as current.
    Click(f().CheckBox1);
    Click(f().SpeedButton1);
    EXPECT_FALSE(IsStale(f().Panel1));
    EXPECT_EQ(f().Panel2->toolTip(), "");
    EXPECT_EQ(f().Panel2->palette().color(QPalette::WindowText), current);
}

TEST_F(StaleResults, ElevatorPanelsLeftByAnErrorAreStale) {
    f().PageControl1->setCurrentIndex(1);
    examples::Enter(f(), examples::Elevator());
    Click(f().SpeedButton2);
    Click(f().SpeedButton4);
    for (QLabel* p : {f().Panel3, f().Panel4, f().Panel5, f().Panel6}) EXPECT_FALSE(IsStale(p));
    f().Edit16->setText("x");  // T1: an error before any panel is written
    Click(f().SpeedButton4);
    TakeBoxes();
    for (QLabel* p : {f().Panel3, f().Panel4, f().Panel5, f().Panel6}) {
        EXPECT_TRUE(IsStale(p)) << p->objectName().toStdString();
        EXPECT_TRUE(p->toolTip().startsWith("from the calculation before: 1000 kg load, 1200 kg car, 60 m/min"))
            << p->toolTip().toStdString();
    }
}

}  // namespace
}  // namespace zun::ui::test
