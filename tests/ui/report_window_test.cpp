// "Save sizing report…" in the main window: Ctrl+P and the result panels'
// context menu write the report that zun-size writes for the same entries.
#include <QAction>
#include <QDate>
#include <QDir>
#include <cstdlib>
#include <sstream>

#include "cli/cli_support.hpp"
#include "common/file_write.hpp"
#include "common/ui/result_panel.hpp"
#include "energy/ui/energy_window.hpp"
#include "program_fixture.hpp"
#include "report/sizing_report.hpp"
#include "support/pdf_tools.hpp"
#include "support/zun_size_run.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

// SOURCE_DATE_EPOCH is fixed for the whole test, so the window's report and zun-size's report
// carry the same date and can be compared as whole texts. The destructor removes it so other tests
// see the usual environment.
class ReportWindow : public ProgramTest {
protected:
    ReportWindow() { setenv("SOURCE_DATE_EPOCH", "1765530000", 1); }
    ~ReportWindow() override { unsetenv("SOURCE_DATE_EPOCH"); }

    // processEvents lets the shortcut's action run before the test looks at boxes or files.
    void PressCtrlP() {
        QTest::keyClick(&f(), Qt::Key_P, Qt::ControlModifier);
        QApplication::processEvents();
    }
    // The name is queued for the file-name seam before Ctrl+P; the returned path is the name as
    // queued, without any extension the program adds.
    std::filesystem::path Save(const char* name) {
        const auto file = Folder() / name;
        files_.names.push_back(QString::fromStdString(file.string()));
        PressCtrlP();
        return file;
    }
    // The report zun-size writes for the same entries and table.
    std::string CommandReportText(std::vector<std::string> args, const char* name) {
        const auto file = Folder() / name;
        args.insert(args.end(), {"--table", TablePath().string(), "--report", file.string()});
        const auto run = zun::test::RunZunSize(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return zun::test::PdfText(file);
    }
};

TEST_F(ReportWindow, OfferedByTheResultPanelsAndCtrlP) {
    EXPECT_EQ(f().SaveReportAction->text(), "Save sizing report…");
    EXPECT_EQ(f().SaveReportAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    for (QLabel* panel : {f().Panel1, f().Panel2, f().Panel3, f().Panel4, f().Panel5, f().Panel6}) {
        EXPECT_EQ(panel->contextMenuPolicy(), Qt::ActionsContextMenu);
        EXPECT_TRUE(panel->actions().contains(f().SaveReportAction)) << panel->objectName().toStdString();
    }
}

// A calculation that succeeded and was then followed by a failing one (Edit3 "abc") leaves nothing
// to report, just like having no calculation at all.
TEST_F(ReportWindow, NeedsACalculationThatRanToItsEnd) {
    PressCtrlP();
    EXPECT_EQ(TakeBoxes(), std::vector{Info(kReportNeedsCalculationText)});
    EXPECT_TRUE(files_.asked.empty());

    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    f().Edit3->setText("abc");  // the next calculation fails: nothing to report
    Click(f().SpeedButton1);
    TakeBoxes();
    PressCtrlP();
    EXPECT_EQ(TakeBoxes(), std::vector{Info(kReportNeedsCalculationText)});
}

// Every entry that feeds a result marks it stale when it changes, and a
// report is refused until the entries shown are calculated.
TEST_F(ReportWindow, ChangedEntriesMakeTheResultStaleAndTheReportWaitForACalculation) {
    // The elevator flag chooses the page, the model panel checked for staleness (Panel6 or Panel2)
    // and the button that calculates (SpeedButton4 or SpeedButton1).
    struct Case {
        const char* what;
        bool elevator;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"temperature", false, [&] { f().Edit22->setText("55"); }},
        {"voltage", false, [&] { f().ComboBox1->setCurrentIndex(2); }},
        {"condition", false, [&] { f().ComboBox4->setCurrentIndex(1); }},
        {"continuous", false, [&] { Click(f().CheckBox1); }},
        {"period", false, [&] { f().Edit2->setText("41"); }},
        {"max. load", true, [&] { f().Edit4->setText("1100"); }},
        {"suspension", true, [&] { f().ComboBox3->setCurrentIndex(1); }},
        {"inertia", true, [&] { f().Edit11->setText("0.06"); }},
        {"stop time", true, [&] { f().Edit19->setText("11"); }},
    };
    for (const Case& c : cases) {
        QLabel* model = c.elevator ? f().Panel6 : f().Panel2;
        if (c.elevator) {
            f().PageControl1->setCurrentWidget(f().TabSheet2);
            examples::Enter(f(), examples::Elevator());
            Click(f().SpeedButton4);
        } else {
            f().PageControl1->setCurrentWidget(f().TabSheet1);
            // The continuous case leaves CheckBox1 checked, so it is cleared first to give every
            // case the same starting entries.
            if (f().CheckBox1->isChecked()) Click(f().CheckBox1);
            examples::Enter(f(), examples::SimpleDuty());
            Click(f().SpeedButton1);
        }
        TakeBoxes();
        ASSERT_FALSE(IsStale(model)) << c.what;
        c.change();
        EXPECT_TRUE(IsStale(model)) << c.what;
        // A name is queued so that a report wrongly written would appear as stale.pdf. Clearing
        // the queue afterwards keeps an unused name from reaching the next case.
        files_.names.push_back(QString::fromStdString((Folder() / "stale.pdf").string()));
        PressCtrlP();
        EXPECT_EQ(TakeBoxes(), std::vector{Info(kReportEntriesChangedText)}) << c.what;
        EXPECT_FALSE(std::filesystem::exists(Folder() / "stale.pdf")) << c.what;
        files_.names.clear();
    }
}

// A refused energy entry does not block the sizing report: its energy
// section names the entry and keeps the figures the others give.
TEST_F(ReportWindow, ABadEnergyEntryIsNamedInTheReportNotABlock) {
    // The energy entries live in the energy window, yet the report reads them, so a bad price must
    // show up inside the written file.
    forms().Energy->Entry("hours-per-year")->setText("2000");
    forms().Energy->Entry("energy-price")->setText("abc");
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    ASSERT_TRUE(TakeBoxes().empty());
    const auto file = Save("energy.pdf");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = zun::test::PdfText(file);
    EXPECT_NE(text.find("Energy price per kWh: 'abc' is not a valid floating point"), std::string::npos) << text;
    EXPECT_NE(text.find("kWh"), std::string::npos);
}

// The dialog's title is recorded in files_.asked. The report file is read as window.pdf because
// "window" had its extension added.
TEST_F(ReportWindow, SimpleReportIsTheCommandsReport) {
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    ASSERT_TRUE(TakeBoxes().empty());
    const auto file = Save("window");  // the extension is added
    EXPECT_EQ(files_.asked, std::vector<QString>{"Save sizing report"});
    const std::string window = zun::test::PdfText(file.string() + ".pdf");
    EXPECT_NE(window.find("ZUN-H02"), std::string::npos) << window;
    EXPECT_EQ(window, CommandReportText({"simple", "--voltage", "380", "--condition", "dc", "--current", "20",
                                         "--temperature", "45", "--time", "10", "--period", "40"},
                                        "command.pdf"));
    EXPECT_TRUE(TakeBoxes().empty());

    files_.asked.clear();
    // No name is queued here, which the seam treats as a cancelled dialog: the dialog is asked
    // once more but nothing is written or shown.
    PressCtrlP();  // cancelled: nothing written, nothing said
    EXPECT_EQ(files_.asked.size(), 1u);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ReportWindow, ElevatorReportIsTheCommandsReport) {
    f().PageControl1->setCurrentWidget(f().TabSheet2);
    examples::Enter(f(), examples::Elevator());
    Click(f().SpeedButton2);
    Click(f().SpeedButton4);
    ASSERT_TRUE(TakeBoxes().empty());
    const auto file = Save("window.pdf");
    const std::string window = zun::test::PdfText(file);
    EXPECT_NE(window.find("Elevator application"), std::string::npos);
    EXPECT_EQ(window, CommandReportText(examples::ElevatorOptions(examples::Elevator()), "command.pdf"));
}

// The profile is charted in Form4 and handed to the main boxes, then calculated under the main
// window's own settings; the report then carries the profile section.
TEST_F(ReportWindow, ProfileGoesWithTheReportWhileTheBoxesHoldItsHandOver) {
    TForm4& w = *forms().Form4;
    Click(f().RadioButton2);
    w.DisplayedCell(1, 1)->setText("30");
    w.DisplayedCell(1, 2)->setText("10");
    w.DisplayedCell(2, 1)->setText("10");
    w.DisplayedCell(2, 2)->setText("20");
    Click(w.SpeedButton3);
    f().ComboBox1->setCurrentIndex(1);
    f().ComboBox4->setCurrentIndex(1);
    f().Edit22->setText("25");
    Click(f().SpeedButton1);
    ASSERT_TRUE(TakeBoxes().empty());
    std::string text = zun::test::PdfText(Save("profile.pdf"));
    EXPECT_NE(text.find("Working-condition profile"), std::string::npos) << text;

    // Typing a new current and calculating again detaches the profile, so the next report must
    // leave that section out.
    f().Edit3->setText("31");  // typed over: the profile no longer stands behind the entries
    Click(f().SpeedButton1);
    text = zun::test::PdfText(Save("typed.pdf"));
    EXPECT_EQ(text.find("Working-condition profile"), std::string::npos);
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// Ctrl+P onto a full disk: an error box with the reason, and no file.
TEST_F(ReportWindow, AReportThatCannotBeWrittenShowsAnErrorAndLeavesNoFile) {
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    TakeBoxes();
    // Every write now fails with ENOSPC. The fault is cleared right after the save so it cannot
    // reach the checks below or later tests, and the message ends with the system's text for that
    // error.
    FileWrite::SetWriteFault([](std::size_t) { return ENOSPC; });
    const auto file = Save("full.pdf");
    FileWrite::SetWriteFault({});
    const std::string text = "The report \"" + file.string() + "\" cannot be written: No space left on device.";
    EXPECT_EQ(TakeBoxes(), std::vector{ErrorBox(text.c_str())});
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// The save dialog proposes the kind, the model and the date, in the folder
// last saved to.
TEST_F(ReportWindow, TheDialogProposesANameInTheFolderLastUsed) {
    // The first suggestion lies in the home folder and has the form kind-model-date. Once a report
    // has been saved into Folder, the next suggestion is placed there, using the elevator kind and
    // the model shown in Panel6.
    examples::Enter(f(), examples::SimpleDuty());
    Click(f().SpeedButton1);
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    Save("first.pdf");
    ASSERT_EQ(files_.suggested.size(), 1u);
    EXPECT_EQ(files_.suggested[0], QDir(QDir::homePath()).filePath("current-selection-ZUN-H02-" + today + ".pdf"));
    f().PageControl1->setCurrentIndex(1);
    examples::Enter(f(), examples::Elevator());
    Click(f().SpeedButton2);
    Click(f().SpeedButton4);
    TakeBoxes();
    PressCtrlP();  // cancelled
    ASSERT_EQ(files_.suggested.size(), 2u);
    EXPECT_EQ(files_.suggested[1],
              QString::fromStdString((Folder() / "elevator-").string()) + f().Panel6->text() + "-" + today + ".pdf");
}

}  // namespace
}  // namespace zun::ui::test
