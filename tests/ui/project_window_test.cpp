// The project window: Ctrl+J; the main window's entries added as cases and
// sized; rename, remove, open one in the main window, size all again; the
// project saved and opened through the file-name seam; the project report
// lists every case on its summary page and follows with each case's report.
#include <QAction>
#include <QScreen>

#include "project/ui/project_window.hpp"
#include "program_fixture.hpp"
#include "support/pdf_tools.hpp"
#include "support/window_examples.hpp"

namespace zun::ui::test {
namespace {

class ProjectWindowTest : public ProgramTest {
protected:
    ProjectWindow& p() { return *forms().Project; }
    QString Name(const char* file) { return QString::fromStdString((Folder() / file).string()); }
    void AddSimpleAndElevator() {
        examples::Enter(f(), examples::SimpleDuty());
        p().AddButton->click();
        f().PageControl1->setCurrentIndex(1);
        examples::Enter(f(), examples::Elevator());
        p().AddButton->click();
    }
    QString Cell(int row, int column) { return p().Table->item(row, column)->text(); }
};

TEST_F(ProjectWindowTest, CasesAddedSizedRenamedRemovedAndOpened) {
    QTest::keyClick(&f(), Qt::Key_J, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(p().isVisible());
    EXPECT_TRUE(f().Panel2->actions().contains(f().ProjectAction));
    AddSimpleAndElevator();
    ASSERT_EQ(p().Table->rowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "Case 1");
    EXPECT_EQ(Cell(0, 1), "current selection");
    EXPECT_EQ(Cell(0, 2), "ZUN-H02");
    EXPECT_TRUE(Cell(0, 3).endsWith(" %"));
    EXPECT_EQ(Cell(0, 4), "sized");
    EXPECT_EQ(Cell(1, 1), "elevator");
    p().Table->item(1, 0)->setText("Lift A");
    EXPECT_EQ(p().project().cases[1].name(), "Lift A");

    // Opened in the main window: the elevator page with its entries.
    messages_.answer = MessageSink::Answer::Discard;  // the main window's typed entries
    f().NewCase();
    EXPECT_EQ(f().Edit4->text(), "");
    p().Table->selectRow(1);
    p().OpenCaseButton->click();
    EXPECT_EQ(f().PageControl1->currentWidget(), f().TabSheet2);
    EXPECT_EQ(f().Edit4->text(), "1000");

    p().Table->selectRow(0);
    p().RemoveButton->click();
    ASSERT_EQ(p().Table->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), "Lift A");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(ProjectWindowTest, SavedOpenedAndReported) {
    AddSimpleAndElevator();
    p().NameEdit->setText("Tower");
    files_.names.push_back(Name("tower.zunproj"));
    p().SaveButton->click();
    const SizingProject saved = ReadProjectFile((Folder() / "tower.zunproj").string());
    EXPECT_EQ(saved.name, "Tower");
    ASSERT_EQ(saved.cases.size(), 2u);
    EXPECT_EQ(saved.cases[0].Saved()->model, "ZUN-H02");

    p().Table->selectRow(0);
    p().RemoveButton->click();
    files_.names.push_back(Name("tower.zunproj"));
    messages_.answer = MessageSink::Answer::Discard;  // the removal is asked about, then dropped
    p().OpenButton->click();
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions.back(), "tower.zunproj has changes that are not saved. Save them?");
    EXPECT_EQ(p().Table->rowCount(), 2);
    EXPECT_EQ(p().NameEdit->text(), "Tower");

    setenv("SOURCE_DATE_EPOCH", "1765530000", 1);
    files_.names.push_back(Name("tower.pdf"));
    p().ReportButton->click();
    unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_TRUE(TakeBoxes().empty());
    const std::string text = zun::test::PdfText(Folder() / "tower.pdf");
    EXPECT_NE(text.find("Project Tower"), std::string::npos);
    EXPECT_NE(text.find("Case 1"), std::string::npos);
    EXPECT_NE(text.find("Case 2"), std::string::npos);
    std::size_t reports = 0;
    for (std::size_t at = 0; (at = text.find("ZUN sizing report", at)) != std::string::npos; ++at) ++reports;
    EXPECT_EQ(reports, 3u);  // the summary and one report for each case
    // The summary adds the project up.
    EXPECT_NE(text.find("Cases sized"), std::string::npos) << text;
    EXPECT_NE(text.find("2 of 2"), std::string::npos);
    // Each case's pages name their case.
    EXPECT_NE(text.find("Current selection · Case 1 · ZUN_ST"), std::string::npos) << text;
    EXPECT_NE(text.find("Elevator application · Case 2 · ZUN_ST"), std::string::npos);
}

// The project window asks before its unsaved changes are lost: before
// another project is opened, and when the program is closed.
TEST_F(ProjectWindowTest, UnsavedChangesOfTheProjectAreAskedAbout) {
    EXPECT_FALSE(p().HasUnsavedChanges());
    EXPECT_EQ(p().windowTitle(), "Project");
    AddSimpleAndElevator();
    EXPECT_TRUE(p().isWindowModified());
    files_.names.push_back(Name("t"));  // the suffix is added
    p().SaveButton->click();
    EXPECT_FALSE(p().HasUnsavedChanges());
    // The title names the file and marks unsaved changes, as the main window's does.
    EXPECT_EQ(p().windowTitle(), "t.zunproj[*] — Project");
    EXPECT_FALSE(p().isWindowModified());
    p().Table->item(1, 0)->setText("Lift A");
    EXPECT_TRUE(p().HasUnsavedChanges());
    EXPECT_TRUE(p().isWindowModified());

    messages_.answer = MessageSink::Answer::Cancel;
    files_.names.push_back(Name("t.zunproj"));
    p().OpenButton->click();
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions[0], "t.zunproj has changes that are not saved. Save them?");
    EXPECT_EQ(p().project().cases[1].name(), "Lift A");  // cancelled: the rename stays
    files_.names.clear();

    // Closing the program asks for the main window's entries and the project.
    messages_.questions.clear();
    messages_.answer = MessageSink::Answer::Discard;
    f().NewCase();
    messages_.questions.clear();
    messages_.answer = MessageSink::Answer::Cancel;
    EXPECT_FALSE(f().close());
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions[0], "t.zunproj has changes that are not saved. Save them?");
    messages_.answer = MessageSink::Answer::Save;
    files_.names.push_back(Name("t.zunproj"));
    EXPECT_TRUE(f().close());
    EXPECT_EQ(ReadProjectFile((Folder() / "t.zunproj").string()).cases[1].name(), "Lift A");
}

// A case added from the main window takes the case's name or its file's
// name; the project window opens beside the main window, not over it.
TEST_F(ProjectWindowTest, AnAddedCaseIsNamedAndTheWindowOpensBeside) {
    examples::Enter(f(), examples::SimpleDuty());
    files_.names.push_back(Name("lift-a.zun"));
    f().SaveCaseAs();
    // The main window at the left edge: room on its right.
    const QRect area = f().screen()->availableGeometry();
    f().move(area.topLeft());
    f().ProjectAction->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(p().frameGeometry().intersects(f().frameGeometry()));
    EXPECT_TRUE(area.contains(p().frameGeometry()));
    p().AddButton->click();
    ASSERT_EQ(p().project().cases.size(), 1u);
    EXPECT_EQ(p().project().cases[0].name(), "lift-a");
}

// A case opened from the project, edited in the main window, goes back to
// its row ("Update in project"), not as a new one.
TEST_F(ProjectWindowTest, ACaseOpenedFromTheProjectIsUpdatedInPlace) {
    AddSimpleAndElevator();
    p().Table->item(1, 0)->setText("Lift A");
    EXPECT_FALSE(f().UpdateInProjectAction->isEnabled());
    messages_.answer = MessageSink::Answer::Discard;
    p().Table->selectRow(1);
    p().OpenCaseButton->click();
    EXPECT_TRUE(f().UpdateInProjectAction->isEnabled());
    EXPECT_TRUE(f().Panel6->actions().contains(f().UpdateInProjectAction));
    f().Edit4->setText("1100");
    f().UpdateInProjectAction->trigger();
    ASSERT_EQ(p().project().cases.size(), 2u);
    EXPECT_EQ(p().project().cases[1].ElevatorInputs().maxLoad, "1100");
    EXPECT_EQ(p().project().cases[1].name(), "Lift A");
    EXPECT_EQ(p().Table->item(1, 0)->text(), "Lift A");
    f().NewCase();
    EXPECT_FALSE(f().UpdateInProjectAction->isEnabled());
}

}  // namespace
}  // namespace zun::ui::test
