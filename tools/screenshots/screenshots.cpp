// Renders each window of ZUN_ST in its characteristic states to PNG files in
// the folder given as the only argument. Boxes that would pop up are recorded
// and listed instead of shown.
#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTableWidget>
#include <QTextStream>

#include "app/ui/forms.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "app/ui/tform1.hpp"
#include "common/ui/file_names.hpp"
#include "duty/ui/tform4.hpp"
#include "common/ui/language.hpp"
#include "cases/ui/trace_window.hpp"
#include "cases/ui/machine_window.hpp"
#include "project/ui/bus_window.hpp"
#include "project/ui/project_window.hpp"
#include "cases/ui/what_if_window.hpp"
#include "energy/ui/energy_window.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"
#include "support/window_examples.hpp"

namespace {

using namespace zun::ui;

class Shooter {
public:
    explicit Shooter(QString folder) : folder_(std::move(folder)) {}

    void Take(QWidget* window, const QString& name) {
        QApplication::processEvents();
        const QString path = QDir(folder_).filePath(name + ".png");
        window->grab().save(path);
        QTextStream(stdout) << path << "\n";
    }

    // The sizing report of the tab shown, saved as the user would save it,
    // and its pages as PNG files (NAME-1.png, …).
    void Report(TForm1& f, GivenFileNames& files, const QString& name) {
        const QString pdf = QDir(folder_).filePath(name + ".pdf");
        files.names.push_back(pdf);
        Guarded(f.messages(), [&] { f.SaveSizingReport(); });
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                       QStringLiteral("80"), pdf, QDir(folder_).filePath(name)});
        QTextStream(stdout) << pdf << "\n";
    }

    void ProjectReport(ProjectWindow& project, GivenFileNames& files, const QString& name) {
        const QString pdf = QDir(folder_).filePath(name + ".pdf");
        files.names.push_back(pdf);
        project.ReportButton->click();
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-l"),
                           QStringLiteral("1"), pdf, QDir(folder_).filePath(name)});
        QTextStream(stdout) << pdf << "\n";
    }

private:
    QString folder_;
};

}  // namespace

// Runs `take` in English and in Chinese (with the file names' suffix), then
// goes back to the texts as designed.
template <typename Take>
void InEachLanguage(Take take) {
    ApplyLanguage(zun::Language::English);
    take("_en");
    ApplyLanguage(zun::Language::Chinese);
    take("_zh_TW");
    ApplyLanguage(zun::Language::Design);
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pictures show a first run, whatever this machine's settings hold.
    qputenv("XDG_CONFIG_HOME", QDir::temp().filePath(QStringLiteral("zun-screenshots-settings")).toLocal8Bit());
    QSettings(QStringLiteral("ZUN_ST"), QStringLiteral("ZUN_ST")).clear();
    InstallFontSubstitutions();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    Shooter shoot(folder);

    RecordingSink messages;
    GivenFileNames files;
    ZunProgram program(messages, zun::FoundTableSource(), &files);
    TForm1& f = *program.forms().Form1;
    program.ShowMainWindow();
    shoot.Take(&f, "main_start");

    zun::examples::Enter(f, zun::examples::SimpleDuty());
    f.ComboBox4Change();
    Guarded(messages, [&] { f.SpeedButton1Click(); });
    shoot.Take(&f, "main_simple_result");
    // Calculated again in each language: the notes come from the calculation.
    InEachLanguage([&](const char* suffix) {
        Guarded(messages, [&] { f.SpeedButton1Click(); });
        shoot.Take(&f, QStringLiteral("main_simple_result%1").arg(suffix));
    });
    Guarded(messages, [&] { f.SpeedButton1Click(); });
    shoot.Report(f, files, "report_simple");

    // An over-current: the model before stays, shown stale; the calculate
    // button has the keyboard's focus.
    f.Edit3->setText(QStringLiteral("500"));
    Guarded(messages, [&] { f.SpeedButton1Click(); });
    f.activateWindow();
    f.SpeedButton1->setFocus(Qt::TabFocusReason);
    shoot.Take(&f, "main_simple_stale_focus");
    // The lightest duty: sized at the table's edge, its note beside the result.
    f.Edit1->setText(QStringLiteral("1"));
    f.Edit2->setText(QStringLiteral("120"));
    f.Edit3->setText(QStringLiteral("20"));
    Guarded(messages, [&] { f.SpeedButton1Click(); });
    shoot.Take(&f, "main_simple_light_duty");
    shoot.Report(f, files, "report_simple_light_duty");
    f.Edit1->setText(QStringLiteral("10"));
    f.Edit2->setText(QStringLiteral("40"));
    Guarded(messages, [&] { f.SpeedButton1Click(); });

    f.CheckBox1->setChecked(true);
    f.CheckBox1Click();
    shoot.Take(&f, "main_simple_continuous");
    f.CheckBox1->setChecked(false);
    f.CheckBox1Click();

    f.PageControl1->setCurrentWidget(f.TabSheet2);
    shoot.Take(&f, "main_elevator_page1");
    f.SpeedButton2Click();
    shoot.Take(&f, "main_elevator_wide");

    // The worked example of the elevator page.
    f.SpeedButton3Click();
    zun::examples::Enter(f, zun::examples::Elevator());
    f.SpeedButton2Click();
    Guarded(messages, [&] { f.SpeedButton4Click(); });
    shoot.Take(&f, "main_elevator_result");
    InEachLanguage([&](const char* suffix) {
        Guarded(messages, [&] { f.SpeedButton4Click(); });
        shoot.Take(&f, QStringLiteral("main_elevator_result%1").arg(suffix));
    });
    Guarded(messages, [&] { f.SpeedButton4Click(); });

    // Entries no real lift has: the same figures, with warnings beside them.
    f.Edit5->setText(QStringLiteral("-5"));
    f.Edit9->setText(QStringLiteral("1.2"));
    f.Edit7->setText(QStringLiteral("0.012"));
    Guarded(messages, [&] { f.SpeedButton4Click(); });
    shoot.Take(&f, "main_elevator_warnings");
    shoot.Report(f, files, "report_elevator_warnings");
    zun::examples::Enter(f, zun::examples::Elevator());
    Guarded(messages, [&] { f.SpeedButton4Click(); });

    // The energy window beside it, for a lift of usage category 3.
    EnergyWindow& energy = *program.forms().Energy;
    energy.ShowBeside(&f);
    energy.Category()->setCurrentIndex(3);
    energy.Entry("energy-price")->setText(QStringLiteral("0.3"));
    energy.Entry("currency")->setText(QStringLiteral("EUR"));
    energy.Entry("unit-price")->setText(QStringLiteral("1500"));
    energy.Entry("co2-per-kwh")->setText(QStringLiteral("400"));
    shoot.Take(&energy, "energy_elevator");
    InEachLanguage([&](const char* suffix) { shoot.Take(&energy, QStringLiteral("energy_elevator%1").arg(suffix)); });
    shoot.Report(f, files, "report_elevator");

    // What if the lift's max. load varies, and its coverage map over speed
    // and max. load.
    f.WhatIfAction->trigger();
    WhatIfWindow& whatIf = *program.forms().WhatIf;
    shoot.Take(&whatIf, "what_if_elevator");
    f.CoverageAction->trigger();
    shoot.Take(&whatIf, "coverage_elevator");
    InEachLanguage([&](const char* suffix) { shoot.Take(&whatIf, QStringLiteral("coverage_elevator%1").arg(suffix)); });
    whatIf.hide();

    // A project of the two worked examples, and its report.
    ProjectWindow& project = *program.forms().Project;
    project.ShowBeside(&f);
    project.NameEdit->setText(QStringLiteral("Worked examples"));
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    project.AddCase(f.CurrentCase());
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    project.AddCase(f.CurrentCase());
    project.Table->item(0, 0)->setText(QStringLiteral("Crane hoist"));
    project.Table->item(1, 0)->setText(QStringLiteral("Office lift"));
    shoot.Take(&project, "project_window");
    InEachLanguage([&](const char* suffix) { shoot.Take(&project, QStringLiteral("project_window%1").arg(suffix)); });
    shoot.ProjectReport(project, files, "report_project");

    // The inertia window after looking up "380V", "150HP 975RPM".
    TForm2& inertia = *program.forms().Form2;
    inertia.ShowToFront(&f);
    shoot.Take(&inertia, "form2_inertia_start");
    inertia.ComboBox1->setCurrentIndex(1);
    inertia.ComboBox1Click();
    inertia.ComboBox3->setCurrentIndex(59);
    inertia.Button1Click();
    shoot.Take(&inertia, "form2_inertia_lookup");
    InEachLanguage(
        [&](const char* suffix) { shoot.Take(&inertia, QStringLiteral("form2_inertia_lookup%1").arg(suffix)); });

    program.forms().Form3->ShowToFront(&f);
    shoot.Take(program.forms().Form3, "form3_curves");
    InEachLanguage(
        [&](const char* suffix) { shoot.Take(program.forms().Form3, QStringLiteral("form3_curves%1").arg(suffix)); });

    // The working-condition window after the example: 30 A for 10 s, then 10 A for 20 s.
    TForm4& profile = *program.forms().Form4;
    profile.ShowToFront(&f);
    profile.DisplayedCell(1, 1)->setText("30");
    profile.DisplayedCell(1, 2)->setText("10");
    profile.DisplayedCell(2, 1)->setText("10");
    profile.DisplayedCell(2, 2)->setText("20");
    profile.SpeedButton1Click();
    Guarded(messages, [&] { profile.SpeedButton2Click(); });
    Guarded(messages, [&] { profile.SpeedButton3Click(); });
    shoot.Take(&profile, "form4_profile");
    // A step of negative time: used as entered, said over the chart.
    profile.DisplayedCell(2, 2)->setText("-5");
    Guarded(messages, [&] { profile.SpeedButton3Click(); });
    shoot.Take(&profile, "form4_profile_warning");
    // The same in the other two languages, switched while the window is open.
    InEachLanguage(
        [&](const char* suffix) { shoot.Take(&profile, QStringLiteral("form4_profile_warning%1").arg(suffix)); });
    profile.DisplayedCell(2, 2)->setText("20");
    Guarded(messages, [&] { profile.SpeedButton3Click(); });

    // The example lift's measured DC-bus current, its worst minute, used
    // in the main window and reported.
    profile.SpeedButton4->click();
    TraceWindow& trace = *program.forms().Trace;
    trace.BrakingSign->setCurrentIndex(trace.BrakingSign->findData(QStringLiteral("negative")));
    trace.Period->setText(QStringLiteral("60"));
    {
        QEventLoop loop;
        QObject::connect(&trace, &TraceWindow::readingFinished, &loop, &QEventLoop::quit);
        Guarded(messages, [&] { trace.ReadFile(QStringLiteral(ZUN_EXAMPLES_DIR "/lift-dc-bus.csv")); });
        if (trace.reading()) loop.exec();
    }
    shoot.Take(&trace, "trace_window");
    InEachLanguage([&](const char* suffix) { shoot.Take(&trace, QStringLiteral("trace_window%1").arg(suffix)); });
    Guarded(messages, [&] { trace.Use(); });
    f.PageControl1->setCurrentWidget(f.TabSheet1);
    f.ComboBox1->setCurrentIndex(1);
    f.ComboBox4->setCurrentIndex(0);
    f.Edit22->setText(QStringLiteral("40"));
    Guarded(messages, [&] { f.SpeedButton1->click(); });
    shoot.Take(&f, "main_simple_trace");
    shoot.Report(f, files, "report_simple_trace");

    // A hoist lowering 3 t at 20 m/min, its cycle used and reported; each
    // other machine's page calculated.
    profile.SpeedButton5->click();
    MachineWindow& machine = *program.forms().Machine;
    const std::pair<const char*, const char*> hoist[] = {
        {"mass-up", "500"}, {"mass-down", "3000"}, {"speed", "20"},        {"t1", "2"}, {"t2", "10"}, {"t3", "2"},
        {"t4", "6"},        {"inertia", "0.3"},    {"motor-speed", "1450"}};
    for (const auto& [option, text] : hoist)
        machine.EntryBox(zun::MachineKind::Hoist, option)->setText(QString::fromUtf8(text));
    Guarded(messages, [&] { machine.Calculate(); });
    shoot.Take(&machine, "machine_hoist");
    InEachLanguage([&](const char* suffix) { shoot.Take(&machine, QStringLiteral("machine_hoist%1").arg(suffix)); });
    Guarded(messages, [&] { machine.Use(); });
    f.Edit22->setText(QStringLiteral("40"));
    Guarded(messages, [&] { f.SpeedButton1->click(); });
    shoot.Take(&f, "main_simple_machine");
    shoot.Report(f, files, "report_simple_machine");
    machine.Pages->setCurrentIndex(static_cast<int>(zun::MachineKind::Stop));
    for (const auto& [option, text] :
         {std::pair{"load-inertia", "2"}, {"speed-from", "1500"}, {"braking-time", "4"}, {"cycle", "30"}})
        machine.EntryBox(zun::MachineKind::Stop, option)->setText(QString::fromUtf8(text));
    Guarded(messages, [&] { machine.Calculate(); });
    shoot.Take(&machine, "machine_stop");
    machine.Pages->setCurrentIndex(static_cast<int>(zun::MachineKind::Conveyor));
    machine.EntryBox(zun::MachineKind::Conveyor, "mass-flow")->setText(QStringLiteral("360"));
    machine.EntryBox(zun::MachineKind::Conveyor, "drop")->setText(QStringLiteral("10"));
    Guarded(messages, [&] { machine.Calculate(); });
    shoot.Take(&machine, "machine_conveyor");
    machine.Pages->setCurrentIndex(static_cast<int>(zun::MachineKind::Bench));
    const char* steps[][3] = {{"10", "1500", "100"}, {"5", "1500", "-50"}, {"10", "750", "120"}};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            machine.Steps->setItem(row, c, new QTableWidgetItem(QString::fromUtf8(steps[row][c])));
    Guarded(messages, [&] { machine.Calculate(); });
    shoot.Take(&machine, "machine_bench");
    InEachLanguage([&](const char* suffix) { shoot.Take(&machine, QStringLiteral("machine_bench%1").arg(suffix)); });

    // The crane's hoist, trolley and gantry on one DC bus.
    f.BusAction->trigger();
    BusWindow& bus = *program.forms().Bus;
    Guarded(messages, [&] { bus.OpenBusFile(QStringLiteral(ZUN_EXAMPLES_DIR "/crane.zunbus")); });
    bus.WaitForCalculation();
    bus.Drives->selectRow(0);
    shoot.Take(&bus, "bus_crane");
    InEachLanguage([&](const char* suffix) { shoot.Take(&bus, QStringLiteral("bus_crane%1").arg(suffix)); });

    for (const auto& box : messages.boxes) {
        QTextStream(stdout) << (box.error ? "error box: " : "message box: ") << box.text << "\n";
    }
    return 0;
}
