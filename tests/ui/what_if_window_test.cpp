// "What if…" and "Coverage…": opened by Ctrl+I and Ctrl+M and the result
// panels' menu beside the main window, with the entries as they stand; each
// row and each map is the core's sweep and map of that case; a range that
// cannot be read is named; a map can be stopped.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "cases/coverage_map.hpp"
#include "cases/ui/what_if_window.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/numerics.hpp"
#include "program_fixture.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

// Fixture that reaches the what-if window through the program's forms and fills in its range
// controls as a user would type them.
class WhatIfWindowTest : public ProgramTest {
protected:
    WhatIfWindow& w() { return *forms().WhatIf; }
    void EnterElevator() {
        // The tab is switched before the example goes in, so the entries are typed with the
        // elevator page showing.
        f().PageControl1->setCurrentIndex(1);
        examples::Enter(f(), examples::Elevator());
    }
    // Picks the entry by its data key, not its shown text, so the choice does not depend on the
    // language; from and to go in as typed texts and count is the number of points. For example,
    // "speed", "30", "150", 7 fills the same range that ReadSweepRange reads from "speed:30:150:7"
    // further down.
    static void Choose(const RangeControls& r, const char* entry, const char* from, const char* to, int count) {
        // findData gives -1 for an unknown key, and setCurrentIndex(-1) leaves no entry chosen
        // instead of failing, so a mistyped key only shows up in later expectations.
        r.entry->setCurrentIndex(r.entry->findData(QString::fromUtf8(entry)));
        r.from->setText(QString::fromUtf8(from));
        r.to->setText(QString::fromUtf8(to));
        r.count->setValue(count);
    }
};

TEST_F(WhatIfWindowTest, OpenedByItsKeysAndTheResultPanelsWithTheEntriesAsTheyStand) {
    EXPECT_EQ(f().WhatIfAction->text(), "What if…");
    EXPECT_EQ(f().CoverageAction->text(), "Coverage…");
    EXPECT_EQ(f().WhatIfAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(f().CoverageAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(f().Panel6->actions().contains(f().WhatIfAction));
    EXPECT_TRUE(f().Panel1->actions().contains(f().CoverageAction));
    EnterElevator();
    // The shortcut is sent to the main window, which holds the action; the window must open on its
    // first page.
    QTest::keyClick(&f(), Qt::Key_I, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(w().Pages->currentIndex(), 0);
    // Not calculated in the main window: the entries as typed are the case.
    const ElevatorSizing s = SizeElevatorCase(examples::Elevator(), {}, FileTableSource(TablePath()));
    ASSERT_TRUE(s.result.model);
    EXPECT_TRUE(w().Baseline->text().startsWith(QStringLiteral("The elevator as it stands: ") +
                                                QString::fromUtf8(s.result.model->name)))
        << w().Baseline->text().toStdString();
    // The lift's max. load, around its value.
    EXPECT_EQ(w().Sweep.entry->currentData().toString(), "max-load");
    EXPECT_EQ(w().Sweep.from->text(), "500");
    EXPECT_EQ(w().Sweep.to->text(), "1500");
    // Opening the window already ran the default sweep around the entry's value, filling 21 rows.
    EXPECT_EQ(w().SweepTable->rowCount(), 21);
    // The main window is made active again so that Ctrl+M goes to the window that holds the
    // shortcut.
    f().activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&f(), Qt::Key_M, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(w().Pages->currentIndex(), 1);
    EXPECT_EQ(w().MapX.entry->currentData().toString(), "speed");
    EXPECT_NE(w().MapPicture->svg().find("Models over speed and max-load"), std::string::npos);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(WhatIfWindowTest, EveryRowAndEveryMapIsTheCoresForTheCase) {
    EnterElevator();
    f().WhatIfAction->trigger();
    Choose(w().Sweep, "speed", "30", "150", 7);
    Click(w().SweepButton);
    const TableSource tables = FileTableSource(TablePath());
    // The range text matches what Choose put into the four controls, so the core reads the same
    // sweep that the window ran.
    const SweepRange range = ReadSweepRange("speed:30:150:7", true);
    // The expected points come from the main window's current case, so the window and the core
    // sweep the same inputs.
    const auto points = SweepElevator(f().CurrentCase().ElevatorInputs(), f().CurrentCase().Energy(), range, tables);
    ASSERT_EQ(w().SweepTable->rowCount(), 7);
    for (int row = 0; row < 7; ++row) {
        const SweepPoint& p = points[static_cast<std::size_t>(row)];
        EXPECT_EQ(w().SweepTable->item(row, 0)->text().toStdString(), p.text);
        // A point with no model shows its status in that column instead, and the third column
        // stays empty when there is no selection current.
        EXPECT_EQ(w().SweepTable->item(row, 1)->text().toStdString(), p.model ? *p.model : p.status);
        EXPECT_EQ(w().SweepTable->item(row, 2)->text().toStdString(),
                  p.selectionCurrent ? ReadableNumber(*p.selectionCurrent) : "");
    }
    EXPECT_EQ(w().SweepPicture->svg(),
              SvgText(SweepPicture(range, points, VoltageClass::V380, 60.0), "Liberation Sans"));

    f().CoverageAction->trigger();
    Choose(w().MapX, "t4", "1", "40", 6);
    Choose(w().MapY, "max-load", "0", "3000", 5);
    Click(w().MapButton);
    const auto [x, y] = ReadMapRanges("t4:1:40:6", "max-load:0:3000:5", true);
    const CoverageMap map = MapElevator(f().CurrentCase().ElevatorInputs(), x, y, tables);
    EXPECT_EQ(w().MapPicture->svg(), SvgText(CoveragePicture(map, std::make_pair(10.0, 1000.0)), "Liberation Sans"));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(WhatIfWindowTest, ARangeThatCannotBeReadIsNamedAndAMapCanBeStopped) {
    examples::Enter(f(), examples::SimpleDuty());
    f().WhatIfAction->trigger();
    EXPECT_EQ(w().Sweep.entry->currentData().toString(), "current");
    TakeBoxes();
    const std::string before = w().SweepPicture->svg();
    Choose(w().Sweep, "current", "40", "ten", 5);
    Click(w().SweepButton);
    // The text that cannot be read is named in one error box, and no sweep runs.
    EXPECT_EQ(TakeBoxes(), (std::vector<RecordingSink::Box>{ErrorBox("'ten' is not a valid floating point value.")}));
    EXPECT_EQ(w().SweepPicture->svg(), before);  // the last picture stays

    f().CoverageAction->trigger();
    TakeBoxes();
    Choose(w().MapX, "time", "1", "40", 1000);
    Choose(w().MapY, "current", "5", "100", 1000);
    // Stop as soon as the first row is done.
    QTimer::singleShot(0, w().MapStopButton, [this] { Click(w().MapStopButton); });
    Click(w().MapButton);
    EXPECT_NE(w().MapPicture->svg().find("Stopped: "), std::string::npos);
    // Once the map is stopped, it can be started again and the stop button is hidden.
    EXPECT_TRUE(w().MapButton->isEnabled());
    EXPECT_FALSE(w().MapStopButton->isVisible());
    EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
}  // namespace zun::ui::test
