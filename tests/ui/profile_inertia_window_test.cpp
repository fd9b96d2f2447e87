/*
 * Tests the working-condition profile window and the inertia window, each reached from the main
 * window. The profile fixture first fills the main window's three hand-over boxes with marker text
 * and opens the profile window. Tests then fill its grid by displayed position and press
 * SpeedButton3 to chart the steps and write the results back into those boxes. The inertia fixture
 * opens its window with SpeedButton5. In that window, Button1 shows the looked-up value in Panel1
 * and Button2 copies Panel1 into the main window's Edit11.
 */
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QValueAxis>

#include "program_fixture.hpp"

namespace zun::ui::test {
namespace {

class ProfileWindow : public ProgramTest {
protected:
    // The marker texts let ExpectMainBoxesUntouched notice any write to the main boxes; clicking
    // RadioButton2 is what brings the window up, as the first test asserts.
    ProfileWindow() : w(*forms().Form4) {
        f().Edit1->setText("old t");
        f().Edit2->setText("old T");
        f().Edit3->setText("old I");
        Click(f().RadioButton2);
    }
    // GridRowCount includes the heading row, so it holds one more than the number of steps; rows
    // are only added, never removed, so a shorter list leaves earlier rows and their contents in
    // place.
    void Fill(std::initializer_list<std::pair<const char*, const char*>> steps) {
        while (w.GridRowCount() - 1 < static_cast<int>(steps.size())) w.SpeedButton1->click();
        int row = 1;
        for (const auto& [current, time] : steps) {
            w.DisplayedCell(row, 1)->setText(current);
            w.DisplayedCell(row, 2)->setText(time);
            ++row;
        }
    }
    // Displayed rows count from 1 and map through the header's visual order, so after moveSection
    // the label read is the one that travelled with its logical row.
    QString Label(int displayedRow) {
        const int logical = w.StringGrid1->verticalHeader()->logicalIndex(displayedRow - 1);
        return w.StringGrid1->verticalHeaderItem(logical)->text();
    }
    QValueAxis* CurrentAxis() { return qobject_cast<QValueAxis*>(w.Chart1->chart()->axes(Qt::Vertical).first()); }
    void ExpectMainBoxesUntouched() {
        EXPECT_EQ(f().Edit1->text(), "old t");
        EXPECT_EQ(f().Edit2->text(), "old T");
        EXPECT_EQ(f().Edit3->text(), "old I");
    }
    TForm4& w;
};

// A fresh grid is the heading plus two empty steps; the empty first cell fails integer conversion
// before anything is handed over.
TEST_F(ProfileWindow, StartsWithTwoEmptyStepsAndRefusesThem) {
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.GridRowCount(), 3);
    EXPECT_EQ(Label(1), "負載型式1");
    EXPECT_EQ(Label(2), "負載型式2");
    EXPECT_EQ(w.StringGrid1->horizontalHeaderItem(0)->text(), "電流(A)");
    EXPECT_EQ(w.StringGrid1->horizontalHeaderItem(1)->text(), "時間(sec)");
    EXPECT_EQ(w.Chart1->chart()->title(), "工況圖");
    EXPECT_EQ(w.Series1->pen().width(), 3);
    EXPECT_FALSE(w.Chart1->chart()->legend()->isVisible());
    Click(w.SpeedButton3);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'' is not a valid integer value.")});
    ExpectMainBoxesUntouched();
    EXPECT_EQ(w.GridRowCount(), 3);
}

// Twenty clicks stop at 16 rows, which is fifteen steps; a removed row comes back empty rather
// than with its old "5", and removals stop at two steps.
TEST_F(ProfileWindow, AddAndRemoveKeepTwoToFifteenSteps) {
    for (int k = 0; k < 20; ++k) Click(w.SpeedButton1);
    EXPECT_EQ(w.GridRowCount(), 16);
    EXPECT_EQ(Label(15), "負載型式15");
    w.DisplayedCell(15, 1)->setText("5");
    Click(w.SpeedButton2);
    Click(w.SpeedButton1);
    EXPECT_EQ(Label(15), "負載型式15");
    EXPECT_EQ(w.DisplayedCell(15, 1)->text(), "");
    for (int k = 0; k < 20; ++k) Click(w.SpeedButton2);
    EXPECT_EQ(w.GridRowCount(), 3);
    Click(w.SpeedButton1);
    EXPECT_EQ(Label(3), "負載型式3");
}

// For 30 A for 10 s and 10 A for 20 s, the axis top is 39 = 30 × 1.3 and Edit2 gets 30 = 10 + 20.
// The expected 16.7 agrees with (30·10 + 10·20)/30.
TEST_F(ProfileWindow, ExampleIsChartedAndHandedToTheHiddenBoxes) {
    Fill({{"30", "10"}, {"10", "20"}});
    Click(w.SpeedButton3);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(w.Series1->count(), 64);
    EXPECT_EQ(CurrentAxis()->min(), 0.0);
    EXPECT_DOUBLE_EQ(CurrentAxis()->max(), 39.0);
    EXPECT_TRUE(f().Edit1->isHidden());
    EXPECT_EQ(f().Edit1->text(), "16.7");
    EXPECT_EQ(f().Edit2->text(), "30");
    EXPECT_EQ(f().Edit3->text(), "30");
    EXPECT_TRUE(w.isVisible());
    // The main window's calculation reads them as if typed.
    f().ComboBox1->setCurrentIndex(1);
    f().ComboBox4->setCurrentIndex(1);
    f().Edit22->setText("25");
    Click(f().SpeedButton1);
    EXPECT_EQ(f().Panel1->text(), "55.7");
    EXPECT_TRUE(w.Notes->isHidden());

    // A step no real duty has is used as entered and said over the chart.
    Fill({{"30", "10"}, {"10", "-2"}});
    Click(w.SpeedButton3);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(w.Notes->isHidden());
    EXPECT_TRUE(w.Notes->text().contains("Step 2: time -2 s: no step lasts a negative time"))
        << w.Notes->text().toStdString();
}

// Here the peak is the larger signed current, -10, not -30, so the range runs from -10 × 1.3 = -13
// up to 0.
TEST_F(ProfileWindow, NegativePeakGivesARangeFromPeakTimesOnePointThreeToZero) {
    Fill({{"-30", "10"}, {"-10", "20"}});
    Click(w.SpeedButton3);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(f().Edit3->text(), "-10");
    EXPECT_DOUBLE_EQ(CurrentAxis()->min(), -13.0);
    EXPECT_EQ(CurrentAxis()->max(), 0.0);
    EXPECT_EQ(w.Series1->count(), 64);
}

// The 2.5 s time stops the run part way, after step 1's points are drawn; the cell keeps what was
// typed.
TEST_F(ProfileWindow, BadCellsStopWithTheirMessageAndChangeNothingElse) {
    Fill({{"30", "10"}, {"10", "2.5"}});
    Click(w.SpeedButton3);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("'2.5' is not a valid integer value.")});
    EXPECT_EQ(w.Series1->count(), 11);  // step 1 was drawn before the stop
    ExpectMainBoxesUntouched();
    EXPECT_EQ(w.DisplayedCell(2, 2)->text(), "2.5");

    Fill({{"0.5", "10"}, {"0.5", "10"}});  // peak 0
    Click(w.SpeedButton3);
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox("Floating point division by zero.")});
    EXPECT_EQ(CurrentAxis()->max(), 0.0);
    EXPECT_EQ(w.Series1->count(), 44);
    ExpectMainBoxesUntouched();
}

// Moving section 1 to 0 puts step 2 visually first, so the chart starts at 10 A and reaches 30 A
// at t = 20. The mean 16.7 does not depend on order.
TEST_F(ProfileWindow, DraggedRowsAndColumnsAreReadByPosition) {
    Fill({{"30", "10"}, {"10", "20"}});
    w.StringGrid1->verticalHeader()->moveSection(1, 0);  // step 2 dragged to the top
    EXPECT_EQ(Label(1), "負載型式2");                    // the label travels with its row
    Click(w.SpeedButton3);
    EXPECT_EQ(w.Series1->at(0), QPointF(0, 10));
    EXPECT_EQ(w.Series1->at(21), QPointF(20, 30));
    EXPECT_EQ(f().Edit1->text(), "16.7");

    // After the column drag, displayed column 1 holds the times 10 and 20, so 20 becomes both the
    // first current and the peak.
    w.StringGrid1->horizontalHeader()->moveSection(1, 0);  // the time column dragged first
    Click(w.SpeedButton3);
    EXPECT_EQ(w.Series1->at(0), QPointF(0, 20));  // column 1 is read as the current
    EXPECT_EQ(f().Edit3->text(), "20");
}

// Fifteen steps of one million seconds sum to 15000000 s, and the peak is row 15's current; the
// chart keeps to at most 60 points.
TEST_F(ProfileWindow, HugeProfilesStaySmall) {
    for (int k = 0; k < 13; ++k) Click(w.SpeedButton1);
    for (int row = 1; row <= 15; ++row) {
        w.DisplayedCell(row, 1)->setText(QString::number(row));
        w.DisplayedCell(row, 2)->setText("1000000");
    }
    Click(w.SpeedButton3);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_LE(w.Series1->count(), 60);
    EXPECT_EQ(f().Edit2->text(), "15000000");
    EXPECT_EQ(f().Edit3->text(), "15");
}

class InertiaWindow : public ProgramTest {
protected:
    InertiaWindow() : w(*forms().Form2) { Click(f().SpeedButton5); }
    // QComboBox::setCurrentIndex does not emit activated, which Qt sends only for user choices, so
    // it is emitted here to run the window's handler.
    void Pick(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    TForm2& w;
};

TEST_F(InertiaWindow, StartsEmptyWithThe220VoltListShown) {
    EXPECT_EQ(w.ComboBox1->placeholderText(), "Moter voltage");
    EXPECT_EQ(w.ComboBox2->placeholderText(), "馬達馬力與轉速");
    EXPECT_EQ(w.ComboBox3->placeholderText(), "Power & Speed");
    EXPECT_EQ(w.ComboBox2->count(), 69);
    EXPECT_EQ(w.ComboBox3->itemText(39), "50HP 29405RPM");
    EXPECT_FALSE(w.ComboBox2->isHidden());
    EXPECT_TRUE(w.ComboBox3->isHidden());
    EXPECT_EQ(w.Panel1->text(), "");
    EXPECT_EQ(w.Panel2->text(), "kg-m^2");
    EXPECT_EQ(w.font().family(), "MS Sans Serif");
    EXPECT_EQ(w.font().pixelSize(), 11);
    for (QWidget* control : std::initializer_list<QWidget*>{w.ComboBox1, w.ComboBox2, w.ComboBox3, w.Panel1, w.Panel2,
                                                            w.Button1, w.Button2}) {
        EXPECT_EQ(control->font().pixelSize(), 13) << control->objectName().toStdString();
    }
}

TEST_F(InertiaWindow, LooksUpShowsAndExports) {
    // Before a voltage is chosen, the pick yields 0 both on screen and when exported to Edit11.
    Pick(w.ComboBox2, 48);  // "75HP 885RPM" before any voltage: not counted
    Click(w.Button1);
    EXPECT_EQ(w.Panel1->text(), "0");
    Click(w.Button2);
    EXPECT_EQ(f().Edit11->text(), "0");

    Pick(w.ComboBox1, 0);
    Click(w.Button1);
    EXPECT_EQ(w.Panel1->text(), "16");

    // Switching voltage swaps which list is shown. With nothing yet picked in the 380 V list,
    // Button1 leaves the last value.
    Pick(w.ComboBox1, 1);  // switching keeps both selections
    EXPECT_TRUE(w.ComboBox2->isHidden());
    EXPECT_FALSE(w.ComboBox3->isHidden());
    Click(w.Button1);  // no item in the 380 V list yet: previous value again
    EXPECT_EQ(w.Panel1->text(), "16");
    Pick(w.ComboBox3, 59);
    Click(w.Button1);
    EXPECT_EQ(w.Panel1->text(), "15.2");
    Pick(w.ComboBox3, 39);
    Click(w.Button1);
    EXPECT_EQ(w.Panel1->text(), "0.602");

    // Button2 exports Panel1 as it stands, so the newly picked motor's value is not used until
    // Button1 is pressed.
    Pick(w.ComboBox3, 0);  // another motor, exported without "OK"
    Click(w.Button2);
    EXPECT_EQ(f().Edit11->text(), "0.602");
    EXPECT_EQ(w.Panel1->text(), "0.602");
    Pick(w.ComboBox1, 0);
    EXPECT_EQ(w.ComboBox2->currentIndex(), 48);
    Click(w.Button1);
    EXPECT_EQ(w.Panel1->text(), "16");

    w.close();  // contents survive hiding
    Click(f().SpeedButton5);
    EXPECT_EQ(w.Panel1->text(), "16");
    EXPECT_TRUE(TakeBoxes().empty());
}

}  // namespace
}  // namespace zun::ui::test
