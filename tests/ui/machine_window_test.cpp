// "Machine duty…": reached beside the working-condition window's buttons;
// each page calculates its machine's cycle as the core does (segments,
// figures, chart) and "Use" hands the duty, its voltage class and the DC-bus
// condition to the main window, which sizes it as zun-size does; the case
// keeps the machine, opens it again into the window and re-saves what it
// read; an entry that cannot be used is named; the window follows the
// language.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <fstream>

#include "cases/case_sizing.hpp"
#include "cases/project_sizing.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/numerics.hpp"
#include "common/ui/language.hpp"
#include "common/ui/svg_picture.hpp"
#include "cases/ui/machine_window.hpp"
#include "program_fixture.hpp"
#include "project/ui/project_window.hpp"
#include "support/pdf_tools.hpp"

namespace zun::ui::test {
namespace {

class MachineWindowTest : public ProgramTest {
protected:
    MachineWindow& w() { return *forms().Machine; }
    void Type(MachineKind kind, const char* option, const char* text) {
        QLineEdit* box = w().EntryBox(kind, option);
        ASSERT_NE(box, nullptr) << option;
        box->setText(QString::fromUtf8(text));
    }
    void ShowPage(MachineKind kind) { w().Pages->setCurrentIndex(static_cast<int>(kind)); }
};

MachineTexts LoweringHoist() {
    MachineTexts t;
    t.kind = MachineKind::Hoist;
    t.hoist = {.massUp = "500", .massDown = "3000", .speed = "20", .t1 = "2", .t2 = "10", .t3 = "2", .t4 = "6"};
    return t;
}

void TypeHoist(MachineWindow& w) {
    const MachineTexts t = LoweringHoist();
    for (const MachineEntry& e : MachineEntriesOf(MachineKind::Hoist))
        w.EntryBox(MachineKind::Hoist, e.option)->setText(QString::fromStdString(*MachineEntryText(t, e.option)));
}

TEST_F(MachineWindowTest, ShownAsTheCoreCalculatesItUsedAndKeptWithTheCase) {
    forms().Form4->ShowToFront(&f());
    EXPECT_EQ(forms().Form4->SpeedButton5->toolTip(), "Machine duty…");
    Click(forms().Form4->SpeedButton5);
    QApplication::processEvents();
    ASSERT_TRUE(w().isVisible());
    ASSERT_EQ(w().Pages->count(), 4);
    EXPECT_EQ(w().Pages->tabText(0), "Hoist or crane");

    ShowPage(MachineKind::Hoist);
    TypeHoist(w());
    w().Voltage->setCurrentIndex(static_cast<int>(VoltageClass::V440));
    Click(w().CalculateButton);
    ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    const MachineDuty core = MachineDutyOf(LoweringHoist(), VoltageClass::V440, "");
    ASSERT_EQ(w().Segments->rowCount(), static_cast<int>(core.cycle.segments.size()));
    for (int k = 0; k < w().Segments->rowCount(); ++k) {
        const MachineSegment& s = core.cycle.segments[static_cast<std::size_t>(k)];
        const std::vector<std::string> cells = {s.name,
                                                ReadableNumber(s.time),
                                                ReadableNumber(s.startPower),
                                                ReadableNumber(s.endPower),
                                                ReadableNumber(s.startCurrent),
                                                ReadableNumber(s.endCurrent)};
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(w().Segments->item(k, c)->text().toStdString(), cells[static_cast<std::size_t>(c)]) << k;
    }
    EXPECT_EQ(w().Segments->item(5, 0)->text(), "Down, running");
    EXPECT_EQ(w().Chart->svg(), SvgText(MachinePicture(core.cycle), kPictureFont));
    EXPECT_EQ(w().Status->text().toStdString(),
              "Handed over: " + core.cycle.currentText + " A for " + core.cycle.timeText + " s in every 40 s");

    // "Use": the duty, its class and the DC-bus condition to the main window,
    // which sizes it as zun-size sizes the case.
    f().ComboBox4->setCurrentIndex(1);
    Click(w().UseButton);
    EXPECT_EQ(f().Edit3->text().toStdString(), core.cycle.currentText);
    EXPECT_EQ(f().Edit1->text().toStdString(), core.cycle.timeText);
    EXPECT_EQ(f().Edit2->text(), "40");
    EXPECT_EQ(f().ComboBox1->currentIndex(), static_cast<int>(VoltageClass::V440));
    EXPECT_EQ(f().ComboBox4->currentIndex(), static_cast<int>(CurrentCondition::DcBus));
    f().Edit22->setText(QStringLiteral("40"));
    Click(f().SpeedButton1);
    const SimpleSizing sized = SizeSimpleCase(MachineDutyOf(LoweringHoist(), VoltageClass::V440, "40").inputs, {},
                                              FileTableSource(TablePath()));
    ASSERT_TRUE(sized.result.model);
    EXPECT_TRUE(f().Panel2->text().contains(QString::fromUtf8(sized.result.model->name)))
        << f().Panel2->text().toStdString();

    // The case keeps the machine; zun-size's sizing of it gives that model.
    const QString casePath = QString::fromStdString((Folder() / "hoist.zun").string());
    files_.names.push_back(casePath);
    f().SaveCaseAs();
    const SizingCase kept = ReadCaseFile(casePath.toStdString());
    ASSERT_TRUE(kept.Machine());
    for (const MachineEntry& e : MachineEntriesOf(MachineKind::Hoist))
        EXPECT_EQ(*MachineEntryText(*kept.Machine(), e.option), *MachineEntryText(LoweringHoist(), e.option));
    const CaseOutcome outcome = SizeCase(kept, FileTableSource(TablePath()));
    ASSERT_TRUE(outcome.model) << outcome.status;
    EXPECT_EQ(*outcome.model, sized.result.model->name);
    // In a project the case is named by its machine and sized from it.
    forms().Project->AddCase(kept);
    const int last = forms().Project->Table->rowCount() - 1;
    EXPECT_EQ(forms().Project->Table->item(last, 1)->text(), "Hoist or crane");
    EXPECT_EQ(forms().Project->Table->item(last, 2)->text().toStdString(), *outcome.model);
    // The report has the machine's section.
    const auto pdf = Folder() / "hoist.pdf";
    files_.names.push_back(QString::fromStdString(pdf.string()));
    f().SaveSizingReport();
    const std::string text = zun::test::PdfText(pdf);
    EXPECT_NE(text.find("Machine duty: Hoist or crane"), std::string::npos) << text;
    EXPECT_NE(text.find("Down, decelerating"), std::string::npos);

    // A changed current is no longer the machine's: the case leaves it out.
    f().Edit3->setText(QStringLiteral("12"));
    EXPECT_FALSE(f().CurrentCase().Machine());
    f().Edit3->setText(QString::fromStdString(core.cycle.currentText));
    EXPECT_TRUE(f().CurrentCase().Machine());
    f().ComboBox1->setCurrentIndex(static_cast<int>(VoltageClass::V380));
    EXPECT_FALSE(f().CurrentCase().Machine());
}

// A case whose machine holds keys this version does not know opens into
// both windows (the boxes the machine's duty, not the stale entries) and is
// saved again with every key it read.
TEST_F(MachineWindowTest, AnOpenedCaseShowsItsMachineAndIsSavedWhole) {
    const auto file = Folder() / "old.zun";
    zun::test::WriteFile(file, R"({"format": "zun-case", "version": 1, "kind": "simple", "name": "Crane 2",
  "entries": {"current": "1", "temperature": "40", "time": "1", "period": "99"},
  "choices": {"voltage": "380", "condition": "dc", "continuous": false},
  "machine": {"kind": "stop", "supplier": "kept", "entries": {"load-inertia": "2", "speed-from": "1500",
    "braking-time": "4", "cycle": "30", "gearbox": "kept too"}}})");
    f().OpenCaseFile(QString::fromStdString(file.string()));
    MachineTexts stop;
    stop.kind = MachineKind::Stop;
    stop.stop = {.loadInertia = "2", .speedFrom = "1500", .brakingTime = "4", .cycle = "30"};
    const MachineDuty duty = MachineDutyOf(stop, VoltageClass::V380, "40");
    EXPECT_EQ(f().Edit3->text().toStdString(), duty.cycle.currentText);
    EXPECT_EQ(f().Edit2->text(), "30");
    EXPECT_EQ(w().Pages->currentIndex(), static_cast<int>(MachineKind::Stop));
    EXPECT_EQ(w().EntryBox(MachineKind::Stop, "speed-from")->text(), "1500");
    EXPECT_EQ(w().Segments->rowCount(), 2);
    EXPECT_EQ(w().Chart->svg(), SvgText(MachinePicture(duty.cycle), kPictureFont));
    files_.names.push_back(QString::fromStdString((Folder() / "again.zun").string()));
    f().SaveCaseAs();
    const SizingCase again = ReadCaseFile(Folder() / "again.zun");
    EXPECT_EQ(again.json()["machine"]["supplier"], "kept");
    EXPECT_EQ(again.json()["machine"]["entries"]["gearbox"], "kept too");
    EXPECT_EQ(again.json()["entries"]["period"], "30");
    EXPECT_EQ(again.name(), "Crane 2");
}

TEST_F(MachineWindowTest, AConveyorIsContinuousABenchTakesItsStepsAndBadEntriesAreNamed) {
    ShowPage(MachineKind::Conveyor);
    Type(MachineKind::Conveyor, "mass-flow", "360");
    Type(MachineKind::Conveyor, "drop", "10");
    Click(w().UseButton);
    ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_TRUE(f().CheckBox1->isChecked());
    EXPECT_EQ(w().Segments->item(0, 1)->text(), "continuous");
    MachineTexts conveyor;
    conveyor.kind = MachineKind::Conveyor;
    conveyor.conveyor = {.massFlow = "360", .drop = "10"};
    EXPECT_EQ(f().Edit3->text().toStdString(), MachineCycleOf(conveyor, VoltageClass::V380).currentText);

    // A bench's rows, the empty ones left out.
    ShowPage(MachineKind::Bench);
    w().Steps->setItem(0, 0, new QTableWidgetItem("10"));
    w().Steps->setItem(0, 1, new QTableWidgetItem("1500"));
    w().Steps->setItem(0, 2, new QTableWidgetItem("100"));
    w().Steps->setItem(2, 0, new QTableWidgetItem("10"));
    w().Steps->setItem(2, 1, new QTableWidgetItem("1500"));
    w().Steps->setItem(2, 2, new QTableWidgetItem("-50"));
    const MachineTexts bench = w().Texts();
    ASSERT_EQ(bench.bench.size(), 2u);
    EXPECT_EQ(bench.bench[1].torque, "-50");
    Click(w().CalculateButton);
    EXPECT_EQ(w().Segments->rowCount(), 2);
    EXPECT_EQ(w().Segments->item(1, 0)->text(), "Step 2");

    // An entry that cannot be used: named in the box, its box focused.
    ShowPage(MachineKind::Hoist);
    TypeHoist(w());
    Type(MachineKind::Hoist, "mass-down", "-1");
    w().activateWindow();
    Click(w().CalculateButton);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{ErrorBox("Mass lowered (kg): -1 is below zero.")});
    EXPECT_EQ(w().Segments->rowCount(), 0);
    // A cycle that never brakes says so beside the chart, without a box.
    Type(MachineKind::Hoist, "mass-down", "0");
    Click(w().CalculateButton);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_EQ(w().Status->text(), "This cycle never brakes: no feedback unit is needed");
    Click(w().UseButton);
    EXPECT_EQ(TakeBoxes(),
              std::vector<RecordingSink::Box>{ErrorBox("This cycle never brakes: no feedback unit is needed.")});
}

// The segments' names, the figures' names and the chart follow the language.
TEST_F(MachineWindowTest, TheCycleFollowsTheLanguage) {
    TypeHoist(w());
    Click(w().CalculateButton);
    for (const Language language : {Language::Chinese, Language::English, Language::Design}) {
        ApplyLanguage(language);
        const MachineDuty core = MachineDutyOf(LoweringHoist(), VoltageClass::V380, "");
        EXPECT_EQ(w().Chart->svg(), SvgText(MachinePicture(core.cycle), kPictureFont)) << LanguageTag(language);
        EXPECT_EQ(w().Segments->item(0, 0)->text().toStdString(), core.cycle.segments[0].name);
    }
    ApplyLanguage(Language::Chinese);
    EXPECT_EQ(w().Segments->item(5, 0)->text(), "下降等速");
    EXPECT_EQ(w().Pages->tabText(0), "捲揚機或起重機");
    ApplyLanguage(Language::Design);
}

}  // namespace
}  // namespace zun::ui::test
