// "DC bus…" (Ctrl+B in the main window): a bus opened whole from its file
// shows its drives, figures, sums and chart as the core gives them; the
// main window's entries become a drive, a drive opens in the main window,
// "Use" hands the shared bus's duty back to it; the bus is saved whole
// (every key it read kept) and reported; an invalid bus is said in the
// bus file's words; the window follows the language.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "bus/bus_duty.hpp"
#include "common/ui/language.hpp"
#include "common/ui/svg_picture.hpp"
#include "program_fixture.hpp"
#include "project/ui/bus_window.hpp"
#include "support/pdf_tools.hpp"

namespace zun::ui::test {
namespace {

class BusWindowTest : public ProgramTest {
protected:
    BusWindow& w() { return *forms().Bus; }
    std::string Crane() const { return std::string(ZUN_SOURCE_DIR) + "/examples/crane.zunbus"; }
    std::vector<std::string> Row(QTableWidget* table, int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.push_back(table->item(row, c) ? table->item(row, c)->text().toStdString() : "");
        return cells;
    }
    // The window shows what the core gives for the bus, cell by cell.
    void ExpectShown(const BusFile& bus) {
        const BusResult r = SizeBus(bus, FileTableSource(TablePath()));
        const auto drives = BusDriveRows(bus, r);
        ASSERT_EQ(w().Drives->rowCount(), static_cast<int>(drives.size()));
        for (int k = 0; k < w().Drives->rowCount(); ++k) {
            std::vector<std::string> shown = Row(w().Drives, k);
            shown[4] = drives[static_cast<std::size_t>(k)][4];  // a check box there
            EXPECT_EQ(shown, drives[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(w().Drives->item(k, 4)->checkState() == Qt::Checked,
                      bus.drives[static_cast<std::size_t>(k)].motorsIntoBus);
        }
        const auto figures = BusFigureRows(r);
        ASSERT_EQ(w().Figures->rowCount(), static_cast<int>(figures.size()));
        for (int k = 0; k < w().Figures->rowCount(); ++k)
            EXPECT_EQ(Row(w().Figures, k), (std::vector<std::string>{figures[static_cast<std::size_t>(k)].first,
                                                                     figures[static_cast<std::size_t>(k)].second}));
        const auto braking = BusSumRows(r.brakingSum), shared = BusSumRows(r.sharedBus);
        ASSERT_EQ(w().Sums->rowCount(), static_cast<int>(std::max(braking.size(), shared.size())));
        for (int k = 0; k < static_cast<int>(shared.size()); ++k)
            EXPECT_EQ(Row(w().Sums, k)[2], shared[static_cast<std::size_t>(k)].second);
        for (int k = 0; k < static_cast<int>(braking.size()); ++k)
            EXPECT_EQ(Row(w().Sums, k)[1], braking[static_cast<std::size_t>(k)].second);
        EXPECT_EQ(w().Chart->svg(), SvgText(BusPictureOf(bus, r), kPictureFont));
    }
};

TEST_F(BusWindowTest, TheCraneIsShownAsTheCoreSizesItUsedSavedAndReported) {
    f().BusAction->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(w().isVisible());
    EXPECT_EQ(f().BusAction->shortcut().toString().toStdString(), "Ctrl+B");
    EXPECT_EQ(w().Status->text().left(25).toStdString(), "Add the drives on the bus");

    w().OpenBusFile(QString::fromStdString(Crane()));

    w().WaitForCalculation();
    ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const BusFile crane = ReadBusFile(Crane());
    EXPECT_EQ(w().NameEdit->text(), "Gantry crane 3");
    EXPECT_EQ(w().Voltage->currentText(), "380");
    EXPECT_EQ(w().Temperature->text(), "40");
    ExpectShown(crane);
    const BusResult r = SizeBus(crane, FileTableSource(TablePath()));
    EXPECT_EQ(w().Status->text().toStdString(), "The shared bus hands over " + r.sharedBus.currentText + " A for " +
                                                    r.sharedBus.timeText + " s in every " + r.sharedBus.periodText +
                                                    " s");

    // "Use": the shared bus's duty, at its class, as a DC-bus current.
    Click(w().UseButton);
    w().WaitForCalculation();
    EXPECT_EQ(f().Edit3->text().toStdString(), r.sharedBus.currentText);
    EXPECT_EQ(f().Edit1->text().toStdString(), r.sharedBus.timeText);
    EXPECT_EQ(f().Edit2->text().toStdString(), r.sharedBus.periodText);
    EXPECT_EQ(f().ComboBox1->currentIndex(), static_cast<int>(VoltageClass::V380));
    EXPECT_EQ(f().ComboBox4->currentIndex(), static_cast<int>(CurrentCondition::DcBus));
    EXPECT_EQ(f().Edit22->text(), "40");
    EXPECT_FALSE(f().CurrentCase().Machine());
    // The main window sizes it as the core sized the shared bus.
    Click(f().SpeedButton1);
    ASSERT_TRUE(r.sharedBus.sized.result.model);
    EXPECT_TRUE(f().Panel2->text().contains(QString::fromUtf8(r.sharedBus.sized.result.model->name)))
        << f().Panel2->text().toStdString();

    // The main window's entries as a new drive: 4 A for 2 s in every 10 s.
    f().Edit3->setText(QStringLiteral("4"));
    f().Edit1->setText(QStringLiteral("2"));
    f().Edit2->setText(QStringLiteral("10"));
    Click(w().AddButton);
    ASSERT_EQ(w().Drives->rowCount(), 4);
    EXPECT_EQ(Row(w().Drives, 3)[0], "Drive 4");
    EXPECT_EQ(Row(w().Drives, 3)[1], "current for t in every T");
    EXPECT_EQ(w().Drives->item(3, 4)->checkState(), Qt::Unchecked);  // a simple duty brakes only
    EXPECT_EQ(Row(w().Drives, 3)[5], "");                            // not calculated since
    w().Drives->item(3, 2)->setText(QStringLiteral("3"));
    Click(w().CalculateButton);
    w().WaitForCalculation();
    ExpectShown(w().Bus());
    EXPECT_EQ(w().Bus().drives[3].offsetText, "3");

    // A drive opens in the main window; its edit comes back in place.
    w().Drives->selectRow(0);
    messages_.answer = MessageSink::Answer::Discard;  // the main window's entries since
    Click(w().OpenDriveButton);
    messages_.answer = MessageSink::Answer::Cancel;
    ASSERT_EQ(TakeBoxes().size(), 1u);  // the question asked
    ASSERT_TRUE(f().CurrentCase().Machine());
    EXPECT_EQ(f().CurrentCase().Machine()->hoist.massDown, "10000");
    f().Edit3->setText(QStringLiteral("9"));
    f().Edit1->setText(QStringLiteral("3"));
    f().Edit2->setText(QStringLiteral("30"));
    Click(w().ReplaceButton);
    EXPECT_EQ(Row(w().Drives, 0)[0], "Hoist");
    EXPECT_EQ(Row(w().Drives, 0)[1], "current for t in every T");
    EXPECT_EQ(w().Bus().drives[0].duty.SimpleInputs().currentText, "9");

    // Saved whole: the unchanged drives as they were read, the others as edited.
    const auto file = Folder() / "line.zunbus";
    files_.names.push_back(QString::fromStdString(file.string()));
    Click(w().SaveButton);
    ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const BusFile saved = ReadBusFile(file);
    EXPECT_EQ(saved.doc["drives"][1], crane.doc["drives"][1]);
    EXPECT_EQ(saved.doc["drives"][2], crane.doc["drives"][2]);
    EXPECT_EQ(saved.doc["drives"][3]["offset"], "3");
    EXPECT_EQ(saved.drives[0].duty.SimpleInputs().currentText, "9");
    EXPECT_EQ(saved.doc["entries"], crane.doc["entries"]);
    EXPECT_EQ(w().windowTitle().toStdString().find("line.zunbus"), 0u);

    // The report: the bus's section after the shared bus's selection.
    const auto pdf = Folder() / "line.pdf";
    files_.names.push_back(QString::fromStdString(pdf.string()));
    Click(w().ReportButton);
    w().WaitForCalculation();
    ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const std::string text = zun::test::PdfText(pdf);
    EXPECT_NE(text.find("Several drives on one DC bus: Gantry crane 3"), std::string::npos) << text;
    EXPECT_NE(text.find("The current selection above is the shared bus's duty."), std::string::npos);
}

TEST_F(BusWindowTest, AnInvalidBusIsSaidAndTheWindowFollowsTheLanguage) {
    w().OpenBusFile(QString::fromStdString(Crane()));
    w().WaitForCalculation();
    // A count past its bound, in the core's words.
    w().Drives->item(1, 3)->setText(QStringLiteral("1001"));
    Click(w().CalculateButton);
    w().WaitForCalculation();
    EXPECT_EQ(w().Status->text().toStdString(), "drive 2 (Trolley): its count is not a whole number from 1 to 1000");
    EXPECT_EQ(w().Figures->rowCount(), 0);
    EXPECT_EQ(w().Chart->svg(), "");
    Click(w().UseButton);
    w().WaitForCalculation();
    EXPECT_EQ(
        TakeBoxes(),
        (std::vector<RecordingSink::Box>{{true, "drive 2 (Trolley): its count is not a whole number from 1 to 1000"}}));
    w().Drives->item(1, 3)->setText(QStringLiteral("1000"));
    // No drives at all.
    for (int k = 0; k < 3; ++k) {
        w().Drives->selectRow(0);
        Click(w().RemoveButton);
    }
    Click(w().CalculateButton);
    w().WaitForCalculation();
    EXPECT_EQ(w().Status->text().toStdString(), "crane.zunbus is not a valid bus: \"drives\" is not a list of drives");

    w().OpenBusFile(QString::fromStdString(Crane()));
    w().WaitForCalculation();
    // Sizing runs on a thread of its own: the window says so meanwhile, and
    // a result of entries changed since is dropped.
    Click(w().CalculateButton);
    EXPECT_EQ(w().Status->text(), QString::fromUtf8("Calculating the bus…"));
    EXPECT_FALSE(w().CalculateButton->isEnabled());
    w().Drives->item(0, 2)->setText(QStringLiteral("1"));
    w().WaitForCalculation();
    EXPECT_EQ(w().Figures->rowCount(), 0);
    EXPECT_TRUE(w().CalculateButton->isEnabled());
    w().Drives->item(0, 2)->setText(QStringLiteral("0"));
    Click(w().CalculateButton);
    w().WaitForCalculation();
    for (const Language language : {Language::Chinese, Language::English, Language::Design}) {
        ApplyLanguage(language);
        const BusFile crane = ReadBusFile(Crane());
        ExpectShown(crane);
        EXPECT_EQ(w().Drives->horizontalHeaderItem(0)->text().toStdString(), BusDriveHeaders()[0]);
    }
    // 32 drives are taken, a 33rd is said and not added.
    while (w().Drives->rowCount() < static_cast<int>(kMaxBusDrives)) w().AddDrive(f().CurrentCase());
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    w().AddDrive(f().CurrentCase());
    EXPECT_EQ(w().Drives->rowCount(), static_cast<int>(kMaxBusDrives));
    EXPECT_EQ(TakeBoxes(), (std::vector<RecordingSink::Box>{{false, "A bus holds at most 32 drives"}}));
    ApplyLanguage(Language::Chinese);
    EXPECT_EQ(w().CalculateButton->text(), QString::fromUtf8("計算(&C)"));
    ApplyLanguage(Language::Design);
}

}  // namespace
}  // namespace zun::ui::test
