// "Energy and payback…": opened by Ctrl+E and the result panels' menu
// beside the main window; its figures are zun-size's for the same entries,
// computed again at every change; bad entries are named; the entries are
// remembered and go into the report.
#include <QAction>
#include <QComboBox>
#include <QScreen>

#include "cli/cli_support.hpp"
#include "common/numerics.hpp"
#include "energy/ui/energy_window.hpp"
#include "program_fixture.hpp"
#include "support/pdf_tools.hpp"
#include "support/window_examples.hpp"
#include "support/zun_size_run.hpp"

#include <nlohmann/json.hpp>

namespace zun::ui::test {
namespace {

// Fixture that shares the program's windows with ProgramTest; it adds a handle to the energy
// window, a way to run the elevator calculation first, and a reader for a figure's shown text.
class EnergyWindowTest : public ProgramTest {
protected:
    // Returns the window held in forms(), so every test works on the same instance that the main
    // window's action opens.
    EnergyWindow& w() { return *forms().Energy; }
    // Switches to the elevator tab (index 1), enters the example, and presses SpeedButton2 and
    // then SpeedButton4 in that order. TakeBoxes then drops any message boxes, so later checks of
    // TakeBoxes start empty.
    void CalculateElevator() {
        f().PageControl1->setCurrentIndex(1);
        examples::Enter(f(), examples::Elevator());
        Click(f().SpeedButton2);
        Click(f().SpeedButton4);
        TakeBoxes();
    }
    // Figures are looked up by keys that match the JSON field names used in the comparisons below.
    std::string Shown(const char* key) { return w().Figure(key)->text().toStdString(); }
};

TEST_F(EnergyWindowTest, OpenedBesideTheMainWindowByCtrlEAndTheResultPanels) {
    EXPECT_EQ(f().EnergyAction->text(), "Energy and payback…");
    EXPECT_EQ(f().EnergyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    EXPECT_TRUE(f().Panel2->actions().contains(f().EnergyAction));
    EXPECT_FALSE(w().isVisible());
    // The key goes to the main window. processEvents lets the show finish before visibility and
    // geometry are read.
    QTest::keyClick(&f(), Qt::Key_E, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(w().isVisible());
    // Beside it where the screen has room; else as far right as it goes.
    const QRect area = w().screen()->availableGeometry();
    // Passes if the energy window lies wholly right of the main window, wholly left of it, or has
    // its right edge clamped to the screen's available right edge.
    EXPECT_TRUE(w().frameGeometry().left() > f().frameGeometry().right() ||
                w().frameGeometry().right() < f().frameGeometry().left() ||
                w().frameGeometry().right() == area.right());
    EXPECT_EQ(w().frameGeometry().top(), f().frameGeometry().top());
    // Only the first 40 characters are compared, so the rest of the sentence is free.
    EXPECT_EQ(w().SourceLabel()->text().left(40), "No calculation on the tab shown has run ");
}

TEST_F(EnergyWindowTest, FiguresAreZunSizesForTheSameEntries) {
    CalculateElevator();
    // Category index 3 and each entry below repeat the --usage-category and other flags passed to
    // the command line, so both compute from the same inputs.
    w().Category()->setCurrentIndex(3);
    w().Entry("energy-price")->setText("0.3");
    w().Entry("currency")->setText("EUR");
    w().Entry("unit-price")->setText("1500");
    w().Entry("co2-per-kwh")->setText("400");
    w().Entry("days-per-year")->setText("300");
    EXPECT_EQ(w().SourceLabel()->text(), "From the last elevator calculation (" + f().Panel6->text() + ").");

    auto args = examples::ElevatorOptions(examples::Elevator());
    args.insert(args.end(),
                {"--table", TablePath().string(), "--json", "--usage-category", "3", "--energy-price", "0.3",
                 "--currency", "EUR", "--unit-price", "1500", "--co2-per-kwh", "400", "--days-per-year", "300"});
    // Runs the command-line tool. A nonzero status stops the test and prints its error output
    // before the JSON is parsed.
    const auto run = zun::test::RunZunSize(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto j = nlohmann::json::parse(run.out);
    // Wrapping ReadableNumber lets each JSON value convert to double at the call.
    auto readable = [](double v) { return ReadableNumber(v); };
    EXPECT_EQ(Shown("kwh_per_year"), readable(j["energy"]["kwh_per_year"]) + " kWh");
    // Money as money, years to a tenth.
    EXPECT_EQ(Shown("savings_per_year"), MoneyText(j["energy"]["savings_per_year"].get<double>(), "EUR"));
    // These literal values fix the format: money shows two decimals plus the currency, and years
    // show one decimal.
    EXPECT_EQ(Shown("savings_per_year"), "78.89 EUR");
    EXPECT_EQ(Shown("payback_years"), YearsText(j["energy"]["payback_years"].get<double>()));
    EXPECT_EQ(Shown("payback_years"), "19.0 years");
    EXPECT_EQ(Shown("co2_kg_per_year"), readable(j["energy"]["co2_kg_per_year"]) + " kg");
    // The window shows kilojoules, so the JSON value is divided by 1000 before formatting.
    EXPECT_EQ(Shown("round_trip_energy"), readable(j["energy"]["round_trip_energy"].get<double>() / 1000) + " kJ");
    EXPECT_EQ(Shown("peak_power"), readable(j["resistor"]["peak_power"]) + " W");
    EXPECT_EQ(Shown("max_resistance"), readable(j["resistor"]["max_resistance"]) + " Ω");
    EXPECT_EQ(Shown("heat_average_power"), readable(j["resistor"]["heat_average_power"]) + " W");

    // Every change computes again; a bad entry is named, not boxed.
    w().Entry("energy-price")->setText("0.6");
    // Going from 0.3 to 0.6 must give exactly twice the savings, so the figure is recomputed on
    // each text change.
    EXPECT_EQ(Shown("savings_per_year"), MoneyText(2 * j["energy"]["savings_per_year"].get<double>(), "EUR"));
    // The entry is named by its label, and every figure that does not need
    // it stays: the resistor's, the yearly energy, the CO₂.
    const std::string peak = Shown("peak_power"), kwh = Shown("kwh_per_year"), co2 = Shown("co2_kg_per_year");
    // "-1" fails the range check and "abc" fails parsing. Each error message starts with the
    // entry's label.
    for (const char* bad : {"-1", "abc"}) {
        w().Entry("energy-price")->setText(bad);
        EXPECT_EQ(w().ErrorLabel()->text(),
                  bad == std::string("-1") ? "Energy price per kWh: The energy price '-1' lies outside 0 to 1000000000."
                                           : "Energy price per kWh: 'abc' is not a valid floating point value.");
        EXPECT_EQ(Shown("savings_per_year"), "—");
        EXPECT_EQ(Shown("payback_years"), "—");
        EXPECT_EQ(Shown("peak_power"), peak);
        EXPECT_EQ(Shown("kwh_per_year"), kwh);
        EXPECT_EQ(Shown("co2_kg_per_year"), co2);
    }
    // Bad entries must raise no message box; they are only named in the error label.
    EXPECT_TRUE(TakeBoxes().empty());
}

// Figures that do not apply are left out, not shown as "—": the round
// trip of a simple duty, the savings without a price.
TEST_F(EnergyWindowTest, FiguresThatDoNotApplyAreLeftOut) {
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    w().Entry("hours-per-year")->setText("2000");
    // isVisibleTo judges visibility relative to the energy window, so the check holds while the
    // window itself is hidden.
    EXPECT_FALSE(w().Figure("round_trip_energy")->isVisibleTo(&w()));
    EXPECT_FALSE(w().Figure("savings_per_year")->isVisibleTo(&w()));
    EXPECT_TRUE(w().Figure("kwh_per_year")->isVisibleTo(&w()));
    EXPECT_TRUE(w().Figure("peak_power")->isVisibleTo(&w()));
    // Giving a price is enough to bring the savings figure back.
    w().Entry("energy-price")->setText("0.3");
    EXPECT_TRUE(w().Figure("savings_per_year")->isVisibleTo(&w()));
}

TEST_F(EnergyWindowTest, FollowsTheTabShownAndRemembersTheEntries) {
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    EXPECT_EQ(w().SourceLabel()->text(), "From the last current selection (ZUN-H02).");
    w().Entry("hours-per-year")->setText("2000");
    EXPECT_NE(Shown("kwh_per_year"), "—");
    // Tab 1 has no calculation, so the label changes. Returning to tab 0 restores the earlier
    // source.
    f().PageControl1->setCurrentIndex(1);
    EXPECT_EQ(w().SourceLabel()->text().left(16), "No calculation o");
    f().PageControl1->setCurrentIndex(0);
    EXPECT_EQ(w().SourceLabel()->text(), "From the last current selection (ZUN-H02).");

    // A fresh instance shows the entry typed into the shared window, so entries are stored outside
    // the window object.
    EnergyWindow again;  // the next run
    EXPECT_EQ(again.Entry("hours-per-year")->text(), "2000");
}

TEST_F(EnergyWindowTest, TheReportTakesTheWindowsEntries) {
    // The environment variable is set only around the save and unset right after, so it cannot
    // reach other tests.
    setenv("SOURCE_DATE_EPOCH", "1765530000", 1);
    CalculateElevator();
    w().Category()->setCurrentIndex(4);
    w().Entry("energy-price")->setText("0.25");
    const auto pdf = Folder() / "energy.pdf";
    // The path is queued in files_.names before saving, and the PDF is then read back from that
    // same path.
    files_.names.push_back(QString::fromStdString(pdf.string()));
    f().SaveSizingReport();
    unsetenv("SOURCE_DATE_EPOCH");
    // Checks only headings and phrases, not figures, in the extracted text.
    const std::string text = zun::test::PdfText(pdf);
    EXPECT_NE(text.find("Energy and the alternative"), std::string::npos);
    EXPECT_NE(text.find("from the usage category"), std::string::npos);
    EXPECT_NE(text.find("Savings per year"), std::string::npos);
    EXPECT_NE(text.find("Braking resistor"), std::string::npos);
}

}  // namespace
}  // namespace zun::ui::test
