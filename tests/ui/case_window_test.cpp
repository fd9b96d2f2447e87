// Case files in the window: Save as, Save, Open (the boxes, choices and
// steps filled, its tab shown, calculated once, a changed result said),
// New, the recent files, a dropped file and the command line; unsaved
// changes are asked about before they are lost.
#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <fstream>
#include <nlohmann/json.hpp>

#include "cases/case_file.hpp"
#include "project/ui/project_window.hpp"
#include "program_fixture.hpp"
#include "support/pdf_tools.hpp"
#include "support/window_examples.hpp"
#include "support/zun_size_run.hpp"

namespace zun::ui::test {
namespace {

class CaseWindow : public ProgramTest {
protected:
    QString Name(const char* file) { return QString::fromStdString((Folder() / file).string()); }
    void SaveAs(const char* file) {
        files_.names.push_back(Name(file));
        f().SaveCaseAs();
    }
    void Open(const char* file) {
        files_.names.push_back(Name(file));
        f().OpenCase();
    }
};

TEST_F(CaseWindow, ActionsAndTheirKeysBesideTheReport) {
    // Written out, the same on every platform (X11 has no standard Save as).
    EXPECT_EQ(f().NewCaseAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(f().OpenCaseAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(f().SaveCaseAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(f().SaveCaseAsAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(f().SaveReportAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    for (QAction* a : {f().NewCaseAction, f().OpenCaseAction, f().SaveCaseAction, f().SaveCaseAsAction,
                       f().RecentCasesAction, f().SaveReportAction}) {
        EXPECT_TRUE(f().Panel6->actions().contains(a)) << a->text().toStdString();
    }
}

// Saved from the window, a case sizes with zun-size case to the JSON that
// zun-size simple gives for the same entries; opened again, it fills the
// boxes as they were and calculates.
TEST_F(CaseWindow, SaveOpenAndSizeWithZunSize) {
    examples::Enter(f(), examples::SimpleDuty());
    f().Edit3->setText(" 20 ");  // as typed, spaces and all
    SaveAs("duty.zun");
    EXPECT_EQ(f().CaseFileName(), Name("duty.zun"));
    const SizingCase saved = ReadCaseFile((Folder() / "duty.zun").string());
    EXPECT_EQ(saved.SimpleInputs().currentText, " 20 ");
    EXPECT_EQ(saved.Saved()->model, "ZUN-H02");

    const auto viaCase =
        zun::test::RunZunSize({"case", (Folder() / "duty.zun").string(), "--table", TablePath().string(), "--json"});
    const auto direct =
        zun::test::RunZunSize({"simple", "--voltage", "380", "--condition", "dc", "--current", " 20 ", "--temperature",
                               "45", "--time", "10", "--period", "40", "--table", TablePath().string(), "--json"});
    EXPECT_EQ(viaCase.out, direct.out);

    f().NewCase();
    EXPECT_EQ(f().Edit3->text(), "");
    EXPECT_EQ(f().ComboBox1->currentIndex(), -1);
    Open("duty.zun");
    EXPECT_EQ(f().Edit3->text(), " 20 ");
    EXPECT_EQ(f().ComboBox4->currentIndex(), 0);
    EXPECT_EQ(f().Panel7->text(), "VFD DCBUS current(Adc)");
    EXPECT_EQ(f().Panel2->text(), "ZUN-H02");  // calculated once
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_FALSE(f().HasUnsavedChanges());
    // The recent files list it first.
    ASSERT_FALSE(f().RecentCasesAction->menu()->actions().isEmpty());
    EXPECT_EQ(f().RecentCasesAction->menu()->actions().first()->text(), "duty.zun");
}

TEST_F(CaseWindow, AnElevatorCaseOpensOnItsPageAndSaysWhatChanged) {
    SizingCase lift = SizingCase::FromElevator(examples::Elevator());
    lift.SetSaved({.model = "ZUN-H09",
                   .selectionCurrent = 99.0,
                   .messages = {},
                   .error = std::nullopt,
                   .tableSha256 = "another table",
                   .program = "0.2.0",
                   .language = "design"});
    WriteCaseFile(Folder() / "lift.zun", lift);
    Open("lift.zun");
    EXPECT_EQ(f().PageControl1->currentWidget(), f().TabSheet2);
    EXPECT_EQ(f().PageControl2->currentWidget(), f().TabSheet5);
    EXPECT_EQ(f().Edit4->text(), "1000");
    EXPECT_FALSE(f().Panel6->text().isEmpty());
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "saved with ZUN-H09; the table read now gives " + f().Panel6->text());
}

TEST_F(CaseWindow, TheStepsOfAProfileCaseFillTheGrid) {
    const WorkingConditionProfile steps = {{"30", "10"}, {"10", "20"}, {"5", "5"}};
    SimpleSelectionInputs in = examples::SimpleDuty();
    in.workingTimeText = "16.7";
    in.periodText = "30";
    in.currentText = "30";
    WriteCaseFile(Folder() / "steps.zun", SizingCase::FromSimple(in, &steps));
    Open("steps.zun");
    TForm4& w = *forms().Form4;
    EXPECT_EQ(w.GridRowCount(), 4);
    EXPECT_EQ(w.DisplayedCell(3, 1)->text(), "5");
    EXPECT_TRUE(f().RadioButton2->isChecked());
    SaveAs("steps2.zun");
    EXPECT_EQ(ReadCaseFile((Folder() / "steps2.zun").string()).Profile()->size(), 3u);
}

TEST_F(CaseWindow, UnsavedChangesAreAskedAbout) {
    f().NewCase();  // nothing typed: no question
    EXPECT_TRUE(messages_.questions.empty());
    // Entries typed and never saved are asked about as well.
    examples::Enter(f(), examples::SimpleDuty());
    EXPECT_TRUE(f().HasUnsavedChanges());
    messages_.answer = MessageSink::Answer::Cancel;
    f().NewCase();
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions[0], "The case has changes that are not saved. Save them?");
    EXPECT_EQ(f().Edit3->text(), "20");
    files_.names.push_back(Name("never.zun"));
    f().OpenCase();  // asked, cancelled: no file dialog, nothing lost
    EXPECT_EQ(messages_.questions.size(), 2u);
    EXPECT_EQ(files_.names.size(), 1u);
    files_.names.clear();
    EXPECT_FALSE(f().close());
    EXPECT_EQ(messages_.questions.size(), 3u);
    EXPECT_EQ(f().Edit3->text(), "20");
    messages_.questions.clear();
    SaveAs("q.zun");
    f().Edit3->setText("25");
    EXPECT_TRUE(f().HasUnsavedChanges());
    messages_.answer = MessageSink::Answer::Cancel;
    f().NewCase();
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions[0], "q.zun has changes that are not saved. Save them?");
    EXPECT_EQ(f().Edit3->text(), "25");  // cancelled: nothing lost
    messages_.answer = MessageSink::Answer::Save;
    f().NewCase();
    EXPECT_EQ(f().Edit3->text(), "");
    EXPECT_EQ(ReadCaseFile((Folder() / "q.zun").string()).SimpleInputs().currentText, "25");
    // Closing asks too.
    Open("q.zun");
    f().Edit3->setText("30");
    messages_.answer = MessageSink::Answer::Cancel;
    EXPECT_FALSE(f().close());
    EXPECT_TRUE(f().isVisible());
    messages_.answer = MessageSink::Answer::Discard;
}

// Looking at the other tab is not a change: the opened case keeps its kind,
// Save writes it as it was opened, and nothing asks.
TEST_F(CaseWindow, LookingAtTheOtherTabKeepsTheCase) {
    WriteCaseFile(Folder() / "lift.zun", SizingCase::FromElevator(examples::Elevator()));
    Open("lift.zun");
    TakeBoxes();
    f().PageControl1->setCurrentWidget(f().TabSheet1);
    QApplication::processEvents();
    EXPECT_FALSE(f().HasUnsavedChanges());
    EXPECT_EQ(f().CurrentCase().kind(), SizingCase::Kind::Elevator);
    QTest::keyClick(f().Panel2, Qt::Key_S, Qt::ControlModifier);
    f().SaveCase();
    const SizingCase saved = ReadCaseFile((Folder() / "lift.zun").string());
    EXPECT_EQ(saved.kind(), SizingCase::Kind::Elevator);
    EXPECT_EQ(saved.ElevatorInputs().maxLoad, "1000");
    EXPECT_EQ(saved.Saved()->error, std::nullopt);
    f().NewCase();
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_TRUE(TakeBoxes().empty());
}

// A new case is the page that holds typed entries, whatever tab is shown;
// when both pages hold entries, saving asks which one.
TEST_F(CaseWindow, ANewCaseIsThePageThatHoldsEntries) {
    f().PageControl1->setCurrentWidget(f().TabSheet2);
    examples::Enter(f(), examples::Elevator());
    f().PageControl1->setCurrentWidget(f().TabSheet1);
    EXPECT_EQ(f().CurrentCase().kind(), SizingCase::Kind::Elevator);
    SaveAs("only-lift.zun");
    EXPECT_TRUE(messages_.questions.empty());
    EXPECT_EQ(ReadCaseFile((Folder() / "only-lift.zun").string()).kind(), SizingCase::Kind::Elevator);

    messages_.answer = MessageSink::Answer::Discard;
    f().NewCase();
    examples::Enter(f(), examples::SimpleDuty());
    f().PageControl1->setCurrentWidget(f().TabSheet2);
    examples::Enter(f(), examples::Elevator());
    messages_.questions.clear();
    messages_.choice.reset();  // cancelled: nothing written
    SaveAs("both.zun");
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions[0], "Both tabs hold entries. Which one is the case to save?");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "both.zun"));
    messages_.choice = 0;  // "Current Selection"
    SaveAs("both.zun");
    EXPECT_EQ(ReadCaseFile((Folder() / "both.zun").string()).kind(), SizingCase::Kind::Simple);
    EXPECT_EQ(ReadCaseFile((Folder() / "both.zun").string()).SimpleInputs().currentText, "20");
}

// The title names the case's file and marks unsaved changes, as desktop
// programs do; a new case keeps the program's own title.
TEST_F(CaseWindow, TheTitleNamesTheFileAndMarksChanges) {
    EXPECT_EQ(f().windowTitle(), "ZUN_ST");
    EXPECT_FALSE(f().isWindowModified());
    examples::Enter(f(), examples::SimpleDuty());
    EXPECT_TRUE(f().isWindowModified());
    SaveAs("lift-a.zun");
    EXPECT_EQ(f().windowTitle(), "lift-a.zun[*] — ZUN_ST");
    EXPECT_FALSE(f().isWindowModified());
    f().Edit3->setText("21");
    EXPECT_TRUE(f().isWindowModified());
    f().Edit3->setText("20");
    EXPECT_FALSE(f().isWindowModified());
}

// The case's name and notes are typed beside the banner, saved with the
// case, opened again, and head its report; an empty name is the file's.
TEST_F(CaseWindow, TheCaseNameAndNotesAreSavedOpenedAndReported) {
    f().CaseNameEdit->setText("Lift A");
    EXPECT_TRUE(f().HasUnsavedChanges());  // a name alone is worth asking about
    examples::Enter(f(), examples::SimpleDuty());
    f().CaseNotesEdit->setPlainText("Hotel tower, west core\nOffer 2026-118");
    SaveAs("named.zun");
    const SizingCase saved = ReadCaseFile((Folder() / "named.zun").string());
    EXPECT_EQ(saved.name(), "Lift A");
    EXPECT_EQ(saved.notes(), "Hotel tower, west core\nOffer 2026-118");

    f().SpeedButton1->click();
    const auto pdf = Folder() / "named.pdf";
    files_.names.push_back(QString::fromStdString(pdf.string()));
    f().SaveSizingReport();
    const std::string text = zun::test::PdfText(pdf);
    EXPECT_NE(text.find("Current selection · Lift A · ZUN_ST"), std::string::npos) << text;
    EXPECT_NE(text.find("Notes"), std::string::npos);
    EXPECT_NE(text.find("Hotel tower, west core"), std::string::npos);
    EXPECT_NE(text.find("Offer 2026-118"), std::string::npos);

    f().NewCase();
    EXPECT_TRUE(f().CaseNameEdit->text().isEmpty());
    EXPECT_TRUE(f().CaseNotesEdit->toPlainText().isEmpty());
    Open("named.zun");
    EXPECT_EQ(f().CaseNameEdit->text(), "Lift A");
    EXPECT_EQ(f().CaseNotesEdit->toPlainText(), "Hotel tower, west core\nOffer 2026-118");
    EXPECT_FALSE(f().HasUnsavedChanges());
    f().CaseNameEdit->clear();
    EXPECT_TRUE(f().HasUnsavedChanges());
    EXPECT_EQ(f().CaseName(), "named");
}

// The name and notes take as much as the page's boxes do when typed or
// pasted (at the bound, not one more); a file's longer notes are kept whole.
TEST_F(CaseWindow, TypedNamesAndNotesStopAtTheirBound) {
    f().CaseNameEdit->setFocus();
    QTest::keyClicks(f().CaseNameEdit, QString(kCaseNameCharacters + 1, QChar('n')));
    EXPECT_EQ(f().CaseNameEdit->text().size(), kCaseNameCharacters);
    f().CaseNotesEdit->setFocus();
    f().CaseNotesEdit->insertPlainText(QString(kCaseNotesCharacters - 1, QChar('a')));
    EXPECT_EQ(f().CaseNotesEdit->toPlainText().size(), kCaseNotesCharacters - 1);
    QTest::keyClicks(f().CaseNotesEdit, "bc");
    EXPECT_EQ(f().CaseNotesEdit->toPlainText(), QString(kCaseNotesCharacters - 1, QChar('a')) + "b");
    // A paste in the middle keeps what fits of it, at the bound.
    QTextCursor cursor = f().CaseNotesEdit->textCursor();
    cursor.setPosition(10);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();  // two characters of room
    f().CaseNotesEdit->setTextCursor(cursor);
    f().CaseNotesEdit->insertPlainText("xyz");
    const QString notes = f().CaseNotesEdit->toPlainText();
    EXPECT_EQ(notes.size(), kCaseNotesCharacters);
    EXPECT_EQ(notes.mid(10, 3), "xya");

    examples::Enter(f(), examples::SimpleDuty());
    const std::string longer(kCaseNotesCharacters + 500, 'L');
    SizingCase c = SizingCase::FromSimple(examples::SimpleDuty());
    c.SetNotes(longer);
    std::ofstream(Folder() / "long-notes.zun") << c.Text();
    messages_.answer = MessageSink::Answer::Discard;
    f().NewCase();
    Open("long-notes.zun");
    EXPECT_EQ(f().CaseNotes(), longer);
    QTest::keyClicks(f().CaseNotesEdit, "more");
    EXPECT_EQ(f().CaseNotes(), longer);
}

// A recent case that no longer exists is said and taken off the list; each
// shows its whole path as a tooltip.
TEST_F(CaseWindow, ARecentCaseThatIsGoneIsSaidAndDropped) {
    examples::Enter(f(), examples::SimpleDuty());
    SaveAs("gone.zun");
    QMenu* menu = f().RecentCasesAction->menu();
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_TRUE(menu->toolTipsVisible());
    EXPECT_EQ(menu->actions().first()->toolTip(), Name("gone.zun"));
    std::filesystem::remove(Folder() / "gone.zun");
    menu->actions().first()->trigger();
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Name("gone.zun") + " no longer exists; it is taken off the recent cases");
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_FALSE(f().RecentCasesAction->isEnabled());
}

// A project dropped on the window or named on the command line opens in
// the project window instead of being refused as "not a ZUN case".
TEST_F(CaseWindow, AProjectOpensInTheProjectWindow) {
    SizingProject project;
    project.name = "Tower";
    project.cases = {SizingCase::FromSimple(examples::SimpleDuty()), SizingCase::FromElevator(examples::Elevator())};
    WriteProjectFile(Folder() / "tower.zunproj", project);
    f().OpenDroppedFiles({QUrl::fromLocalFile(Name("tower.zunproj"))});
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(forms().Project->isVisible());
    EXPECT_EQ(forms().Project->project().cases.size(), 2u);
    EXPECT_EQ(forms().Project->NameEdit->text(), "Tower");
    EXPECT_EQ(f().CaseFileName(), "");
}

TEST_F(CaseWindow, DroppedFilesAndTheCommandLineOpen) {
    WriteCaseFile(Folder() / "d.zun", SizingCase::FromElevator(examples::Elevator()));
    EXPECT_TRUE(f().acceptDrops());
    f().OpenDroppedFiles({QUrl(QStringLiteral("https://example.invalid/x.zun")), QUrl::fromLocalFile(Name("d.zun"))});
    EXPECT_EQ(f().CaseFileName(), Name("d.zun"));
    EXPECT_EQ(f().Edit4->text(), "1000");

    std::ofstream(Folder() / "broken.zun") << "{\"format\": \"zun-case\",";
    f().OpenCaseFile(Name("d.zun"));  // the same again: fine
    TakeBoxes();
    Guarded(messages_, [&] { f().OpenCaseFile(Name("broken.zun")); });
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].error);
    EXPECT_TRUE(boxes[0].text.contains("is damaged at line 1")) << boxes[0].text.toStdString();
    EXPECT_EQ(f().CaseFileName(), Name("d.zun"));  // the open case stays
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// Saved again from the window, a case keeps every key this version does not
// know where it was, at the top and inside its blocks, as zun-size and the
// project keep them; a case condensed from a trace opens unchanged.
TEST_F(CaseWindow, SavingAgainKeepsUnknownKeysInTheirPlaces) {
    const std::string text = R"({
  "format": "zun-case",
  "future_top": {"a": 1},
  "version": 1,
  "kind": "simple",
  "name": "Kept",
  "notes": "",
  "entries": {
    "current": "20",
    "future_entry": "x",
    "temperature": "45",
    "time": "10",
    "period": "40"
  },
  "choices": {
    "voltage": "380",
    "future_choice": true,
    "condition": "dc",
    "continuous": false
  },
  "energy": {
    "future_energy": "y",
    "hours-per-year": "2000"
  },
  "after_all": [1, 2]
}
)";
    zun::test::WriteFile(Folder() / "future.zun", text);
    Open("future.zun");
    EXPECT_FALSE(f().isWindowModified());
    f().SaveCase();
    nlohmann::ordered_json saved = nlohmann::ordered_json::parse(zun::test::FileBytes(Folder() / "future.zun"));
    saved.erase("saved");
    EXPECT_EQ(saved, nlohmann::ordered_json::parse(text));
    // An entry changed in the window changes in its place; an energy entry
    // cleared goes, the unknown one stays.
    f().Edit3->setText("25");
    nlohmann::ordered_json shown = f().CurrentCase().json();
    EXPECT_EQ(shown["entries"].dump(),
              R"({"current":"25","future_entry":"x","temperature":"45","time":"10","period":"40"})");

    // A case condensed from a trace opens as it was saved: unchanged.
    const auto trace = Folder() / "t.csv";
    zun::test::WriteFile(trace, "time,current\n0,5\n1,10\n2,0\n");
    const auto r =
        zun::test::RunZunSize({"trace", trace.string(), "--voltage", "380", "--condition", "dc", "--temperature", "45",
                               "--table", TablePath().string(), "--save-case", (Folder() / "traced.zun").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    messages_.answer = MessageSink::Answer::Discard;
    Open("traced.zun");
    EXPECT_FALSE(f().isWindowModified());
    EXPECT_FALSE(f().HasUnsavedChanges());
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// The boxes as a case and a case into the boxes are one unit's: a case
// opened gives back its entries, choices, steps and trace, either kind.
TEST_F(CaseWindow, TheBoxesGiveBackTheCaseTheyWereFilledWith) {
    SimpleSelectionInputs odd = examples::SimpleDuty();
    odd.currentText = " 21.5 ";
    odd.condition = CurrentCondition::UnitOutput;
    const WorkingConditionProfile steps = {{"30", "10"}, {"10.5", "20"}};
    SizingCase traced = SizingCase::FromSimple(examples::SimpleDuty());
    TraceRecord record;
    record.file = "logs/t.csv";
    record.sha256 = std::string(64, 'a');
    traced.SetTrace(record);
    ElevatorTexts lift = examples::Elevator();
    lift.weighting = "0.45";
    for (const SizingCase& c : {SizingCase::FromSimple(odd), SizingCase::FromSimple(examples::SimpleDuty(), &steps),
                                traced, SizingCase::FromElevator(lift)}) {
        messages_.answer = MessageSink::Answer::Discard;
        f().OpenSizingCase(c);
        const SizingCase back = f().boxes().CaseOfPage(c.kind());
        for (const char* block : {"entries", "choices", "profile", "trace"}) {
            EXPECT_EQ(back.json().value(block, nlohmann::ordered_json()),
                      c.json().value(block, nlohmann::ordered_json()))
                << block << " of " << c.Text();
        }
    }
}

}  // namespace
}  // namespace zun::ui::test
