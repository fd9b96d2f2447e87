// Window benchmarks on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/ui/forms.hpp"
#include "common/ui/language.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "app/ui/tform1.hpp"
#include "cases/ui/trace_window.hpp"
#include "cases/ui/what_if_window.hpp"
#include "duty/ui/tform4.hpp"
#include "energy/ui/energy_window.hpp"
#include "help/ui/tform3.hpp"
#include "inertia/ui/tform2.hpp"
#include "project/ui/project_window.hpp"
#include "support/window_examples.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineSeries>
#include <QTimer>
#include <cstdio>

namespace {

using namespace zun::ui;

// Start-up: the four windows created and the main window shown.
void StartUp(benchmark::State& state) {
    RecordingSink messages;
    for (auto _ : state) {
        ZunProgram program(messages);
        program.ShowMainWindow();
        QApplication::processEvents();
        state.PauseTiming();
        program.forms().Form1->hide();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

// One press of the first tab's calculate button on the worked example,
// table read included.
void SimpleSelectionClick(benchmark::State& state) {
    RecordingSink messages;
    ZunProgram program(messages);
    program.ShowMainWindow();
    TForm1& f = *program.forms().Form1;
    zun::examples::Enter(f, zun::examples::SimpleDuty());
    for (auto _ : state) {
        f.SpeedButton1->click();
        QApplication::processEvents();
    }
    if (!messages.boxes.empty()) state.SkipWithError("the click showed a box");
}
BENCHMARK(SimpleSelectionClick)->Unit(benchmark::kMicrosecond);

// A trace of 20 million samples (about 400 MB) read by "Measured trace…":
// the time to its figures and picture, and the longest the interface
// thread went without turning its event loop meanwhile (goal: under 100 ms,
// so that the window never freezes).
void TraceWindow20MillionSamples(benchmark::State& state) {
    const QString file = QDir::temp().filePath(QStringLiteral("zun-bench-trace-20m.csv"));
    if (!QFileInfo::exists(file)) {
        std::FILE* out = std::fopen(file.toLocal8Bit().constData(), "w");
        std::fputs("time [ms],current [A]\n", out);
        for (long k = 0; k < 20'000'000; ++k) {
            std::fprintf(
                out, "%ld,%.3f\n", k * 10,
                (k / 500) % 3 == 0 ? 12.5 + static_cast<double>(k % 97) * 0.25 : -static_cast<double>(k % 13) * 0.5);
        }
        std::fclose(out);
    }
    RecordingSink messages;
    ZunProgram program(messages);
    TraceWindow& trace = *program.forms().Trace;
    trace.show();
    double longest = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&trace, &TraceWindow::readingFinished, &loop, &QEventLoop::quit);
        QElapsedTimer turn;
        QTimer beat;
        beat.setInterval(0);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longest = std::max(longest, static_cast<double>(turn.nsecsElapsed()) / 1e6);
            turn.restart();
        });
        turn.start();
        beat.start();
        trace.ReadFile(file);
        loop.exec();
        beat.stop();
    }
    state.counters["longest_pause_ms"] = longest;
    if (!messages.boxes.empty()) state.SkipWithError(messages.boxes.front().text.toStdString().c_str());
}
BENCHMARK(TraceWindow20MillionSamples)->Iterations(1)->Unit(benchmark::kMillisecond);

// One press of the elevator calculate button on the worked example (table
// read, calculation, charts filled); the argument is the stop time T4.
void ElevatorClick(benchmark::State& state) {
    RecordingSink messages;
    ZunProgram program(messages);
    program.ShowMainWindow();
    TForm1& f = *program.forms().Form1;
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    zun::ElevatorTexts example = zun::examples::Elevator();
    example.t4 = std::to_string(state.range(0));
    zun::examples::Enter(f, example);
    f.SpeedButton2->click();
    for (auto _ : state) {
        f.SpeedButton4->click();
        QApplication::processEvents();
    }
    state.counters["points"] = f.Series1->count();
}
BENCHMARK(ElevatorClick)->Arg(10)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A change of language with every window of the program open, the main
// window showing the elevator's worked example: the translators changed and
// every window's texts, lists, charts and pictures set again. Each
// iteration switches once, alternately to English and to Chinese, and
// repaints the windows.
void SwitchLanguage(benchmark::State& state) {
    RecordingSink messages;
    ZunProgram program(messages);
    program.ShowMainWindow();
    Forms& forms = program.forms();
    TForm1& f = *forms.Form1;
    f.PageControl1->setCurrentWidget(f.TabSheet2);
    zun::examples::Enter(f, zun::examples::Elevator());
    f.SpeedButton2->click();
    f.SpeedButton4->click();
    for (QWidget* w : std::initializer_list<QWidget*>{forms.Form2, forms.Form3, forms.Form4, forms.Energy,
                                                      forms.Project, forms.WhatIf, forms.Trace}) {
        w->show();
    }
    QApplication::processEvents();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        ApplyLanguage(english ? zun::Language::English : zun::Language::Chinese);
        // The windows laid out and painted again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
        QApplication::processEvents();
    }
    ApplyLanguage(zun::Language::Design);
}
BENCHMARK(SwitchLanguage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
