// Window benchmarks on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/ui/forms.hpp"
#include "common/ui/look.hpp"
#include "common/ui/message_sink.hpp"
#include "app/ui/tform1.hpp"
#include "support/window_examples.hpp"

#include <QLineSeries>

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
