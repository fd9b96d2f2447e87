// "Measured trace…": opened beside the working-condition window's buttons;
// the file read off the interface thread and shown as the core reads it
// (figures, columns found, picture); "Use" hands t, T and P to the main
// window as the steps do; an entry or a line that cannot be used is named;
// a reading can be cancelled; a saved case keeps its trace and says when
// the trace is gone.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <sys/stat.h>

#include <fstream>

#include "cases/case_sizing.hpp"
#include "cases/what_if_pictures.hpp"
#include "common/ui/language.hpp"
#include "common/ui/svg_picture.hpp"
#include "cases/ui/trace_window.hpp"
#include "program_fixture.hpp"
#include "support/pdf_tools.hpp"
#include "support/zun_size_run.hpp"

namespace zun::ui::test {
namespace {

class TraceWindowTest : public ProgramTest {
protected:
    TraceWindow& w() { return *forms().Trace; }
    std::string WriteTrace(const char* name, const std::string& text) {
        return zun::test::WriteFile(Folder() / name, text).string();
    }
    // Reads and waits for the reading to end.
    void ReadAndWait(const std::string& file) {
        QSignalSpy ended(&w(), &TraceWindow::readingFinished);
        Guarded(messages_, [&] { w().ReadFile(QString::fromStdString(file)); });
        if (w().reading()) {
            ASSERT_TRUE(ended.wait(10000));
        }
        EXPECT_FALSE(w().reading());
    }
};

// A lift's DC-bus log: braking negative, 1 s steps, a header with units.
const char* kLog =
    "# logged by the drive\n"
    "t [ms];I_dc [A]\n"
    "0;5\n1000;-10\n2000;-30\n3000;0\n4000;-20\n5000;-20\n6000;0\n10000;0\n";

TEST_F(TraceWindowTest, ReadOffTheInterfaceThreadShownAsTheCoreReadsItAndUsedAsTheStepsAre) {
    forms().Form4->ShowToFront(&f());
    EXPECT_EQ(forms().Form4->SpeedButton4->toolTip(), "Measured trace…");
    Click(forms().Form4->SpeedButton4);
    QApplication::processEvents();
    ASSERT_TRUE(w().isVisible());
    EXPECT_FALSE(w().UseButton->isEnabled());

    const std::string file = WriteTrace("lift.csv", kLog);
    w().BrakingSign->setCurrentIndex(w().BrakingSign->findData(QStringLiteral("negative")));
    w().Period->setText(QStringLiteral("5"));
    ReadAndWait(file);
    ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});

    TraceOptionTexts options;
    options.brakingSign = "negative";
    options.period = "5";
    const TraceView core = ReadTraceView(file, options);
    const auto rows = TraceFigureRows(core.layout, core.summary);
    ASSERT_EQ(w().Figures->rowCount(), static_cast<int>(rows.size()));
    for (int k = 0; k < w().Figures->rowCount(); ++k) {
        EXPECT_EQ(w().Figures->item(k, 0)->text().toStdString(), rows[static_cast<std::size_t>(k)].first);
        EXPECT_EQ(w().Figures->item(k, 1)->text().toStdString(), rows[static_cast<std::size_t>(k)].second);
    }
    EXPECT_EQ(core.summary.timeText, "2.7");  // 80 A·s in 1 s … 6 s over P = 30 A
    EXPECT_EQ(w().Chart->svg(), SvgText(TracePicture(core.envelope, core.summary), kPictureFont));
    // The columns found, by their header's names, to choose from.
    ASSERT_EQ(w().TimeColumn->count(), 2);
    EXPECT_EQ(w().TimeColumn->currentText(), "t [ms]");
    EXPECT_EQ(w().ValueColumn->currentText(), "I_dc [A]");

    Click(w().UseButton);
    EXPECT_EQ(f().Edit1->text(), "2.7");
    EXPECT_EQ(f().Edit2->text(), "5");
    EXPECT_EQ(f().Edit3->text(), "30");
    // The main window sizes them as zun-size sizes the trace's texts.
    f().ComboBox1->setCurrentIndex(1);
    f().ComboBox4->setCurrentIndex(0);
    f().Edit22->setText(QStringLiteral("40"));
    Click(f().SpeedButton1);
    const SimpleSizing sized =
        SizeSimpleCase(TraceDutyInputs(core.summary, VoltageClass::V380, CurrentCondition::DcBus, "40"), {},
                       FileTableSource(TablePath()));
    ASSERT_TRUE(sized.result.model);
    EXPECT_TRUE(f().Panel2->text().contains(QString::fromUtf8(sized.result.model->name)))
        << f().Panel2->text().toStdString();

    // Saved beside the trace, the case names it relatively; opened after
    // the trace is gone, it says so and keeps the figures.
    const QString casePath = QString::fromStdString((Folder() / "lift.zun").string());
    files_.names.push_back(casePath);
    f().SaveCaseAs();
    const SizingCase kept = ReadCaseFile(casePath.toStdString());
    ASSERT_TRUE(kept.Trace());
    EXPECT_EQ(kept.Trace()->file, "lift.csv");
    EXPECT_EQ(kept.Trace()->options.brakingSign, "negative");
    TakeBoxes();
    std::filesystem::remove(file);
    f().OpenCaseFile(casePath);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{Info(
                               "The trace \"lift.csv\" this case was sized from is gone; the saved figures are kept")});
    EXPECT_EQ(f().Edit1->text(), "2.7");
    EXPECT_EQ(f().Edit3->text(), "30");
}

// A trace read, then the language changed: the picture's title, axes and
// notes are said again in the new language, as the figures are.
TEST_F(TraceWindowTest, ThePictureFollowsTheLanguage) {
    ReadAndWait(WriteTrace("lift.csv", kLog));
    TraceOptionTexts options;
    const TraceView core = ReadTraceView(Folder() / "lift.csv", options);
    const std::string designed = w().Chart->svg();
    for (const Language language : {Language::Chinese, Language::English, Language::Design}) {
        ApplyLanguage(language);
        EXPECT_EQ(w().Chart->svg(), SvgText(TracePicture(core.envelope, core.summary), kPictureFont))
            << LanguageTag(language);
    }
    EXPECT_EQ(w().Chart->svg(), designed);
    ApplyLanguage(Language::Chinese);
    EXPECT_NE(w().Chart->svg().find("制動電流"), std::string::npos);
    ApplyLanguage(Language::Design);
}

// Both example traces, one lift's log written two ways, give the window
// the figures zun-size gives them.
TEST_F(TraceWindowTest, BothExampleTracesGiveZunSizesFigures) {
    const std::string examples = std::string(ZUN_SOURCE_DIR) + "/examples/";
    for (const auto& [name, skip] : {std::pair{"lift-dc-bus.csv", ""}, {"lift-dc-bus-eu.csv", "2"}}) {
        w().SkipLines->setText(QString::fromUtf8(skip));
        w().BrakingSign->setCurrentIndex(w().BrakingSign->findData(QStringLiteral("negative")));
        w().Period->setText(QStringLiteral("60"));
        w().TimeColumn->setEditText(QStringLiteral("1"));
        w().ValueColumn->setEditText(QStringLiteral("2"));
        ReadAndWait(examples + name);
        ASSERT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{}) << name;
        Click(w().UseButton);
        EXPECT_EQ(f().Edit1->text(), "12") << name;
        EXPECT_EQ(f().Edit2->text(), "60") << name;
        EXPECT_EQ(f().Edit3->text(), "8.748") << name;
        EXPECT_EQ(w().Figures->item(2, 1)->text(), QString::fromUtf8("183.83 s to 243.83 s, 105.35 A·s")) << name;
    }
}

TEST_F(TraceWindowTest, AnEntryOrALineThatCannotBeUsedIsNamedAndAReadingCanBeCancelled) {
    const std::string file = WriteTrace("log.csv", "time,current\n0,1\n1,2\nx,3\n");
    w().Period->setText(QStringLiteral("6 s"));
    ReadAndWait(file);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{ErrorBox("The period '6 s' is not a number.")});
    EXPECT_FALSE(w().reading());
    w().Period->clear();
    ReadAndWait(file);
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{ErrorBox("Line 4, column 'time': 'x' is not a number.")});
    EXPECT_FALSE(w().UseButton->isEnabled());
    // Cancelled while it reads (32 MB, told every megabyte): nothing said,
    // nothing shown.
    std::string big = "time,current\n";
    for (int k = 0; big.size() < (32u << 20); ++k) big += std::to_string(k) + ",1\n";
    const std::string large = WriteTrace("large.csv", big);
    QSignalSpy ended(&w(), &TraceWindow::readingFinished);
    w().ReadFile(QString::fromStdString(large));
    EXPECT_TRUE(w().reading());
    EXPECT_FALSE(w().Progress->isHidden());
    w().CancelReading();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});
    EXPECT_TRUE(w().Status->text().startsWith("The reading was cancelled")) << w().Status->text().toStdString();
    EXPECT_FALSE(w().UseButton->isEnabled());
}

}  // namespace
}  // namespace zun::ui::test

namespace zun::ui::test {
namespace {

// Nothing of a trace waits on the interface thread: a pipe named to the
// trace window or opened as a case is refused at once; an opened case's
// trace is hashed off the interface thread, said when it ends and silent
// when cancelled; a trace named as a case is offered to the trace window.
TEST_F(TraceWindowTest, NoTraceWaitsOnTheInterfaceThread) {
    const std::string fifo = (Folder() / "live.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Guarded(messages_, [&] { w().ReadFile(QString::fromStdString(fifo)); });
    EXPECT_FALSE(w().reading());
    const std::string pipe =
        "\" is a pipe or a device, not a file: the windows read files only (zun-size reads a "
        "pipe on purpose)";
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{ErrorBox(("The trace \"" + fifo + pipe).c_str())});
    Guarded(messages_, [&] { f().OpenCaseFile(QString::fromStdString(fifo)); });
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{ErrorBox(("The file \"" + fifo + pipe).c_str())});

    // A case whose trace changed since: hashed off the interface thread.
    const std::string file = WriteTrace("lift.csv", kLog);
    const std::string casePath = (Folder() / "lift.zun").string();
    ASSERT_EQ(
        zun::test::RunZunSize({"trace", file, "--braking-sign", "negative", "--voltage", "380", "--condition", "dc",
                               "--temperature", "45", "--table", TablePath().string(), "--save-case", casePath})
            .status,
        0);
    zun::test::WriteFile(file, "11000;0\n", true);
    QSignalSpy checked(&f(), &TForm1::traceChecked);
    f().OpenCaseFile(QString::fromStdString(casePath));
    if (f().checkingTrace()) {
        ASSERT_TRUE(checked.wait(10000));
    }
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{
                               Info("The trace \"lift.csv\" this case was sized from has changed since (its SHA-256 "
                                    "differs); the saved figures are kept")});
    // A gigabyte's check cancelled says nothing.
    std::filesystem::resize_file(file, kMaxTraceFileBytes);
    messages_.answer = MessageSink::Answer::Discard;
    f().OpenCaseFile(QString::fromStdString(casePath));
    ASSERT_TRUE(f().checkingTrace());
    // As its Cancel button does.
    for (QProgressDialog* progress : f().findChildren<QProgressDialog*>()) emit progress->canceled();
    ASSERT_TRUE(checked.wait(10000));
    EXPECT_EQ(TakeBoxes(), std::vector<RecordingSink::Box>{});

    // A trace opened as a case: offered to the trace window.
    const std::string log = WriteTrace("drive.csv", kLog);
    messages_.choice = 0;
    QSignalSpy ended(&w(), &TraceWindow::readingFinished);
    f().OpenCaseFile(QString::fromStdString(log));
    ASSERT_EQ(messages_.questions.size(), 1u);
    EXPECT_EQ(messages_.questions.back(),
              "drive.csv is not a case file: it looks like a measured trace. Read it in the trace window?");
    if (w().reading()) {
        ASSERT_TRUE(ended.wait(10000));
    }
    EXPECT_EQ(w().FileEdit->text().toStdString(), std::filesystem::absolute(log).string());
    EXPECT_TRUE(w().isVisible());
}

}  // namespace
}  // namespace zun::ui::test
