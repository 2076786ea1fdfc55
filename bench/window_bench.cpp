#include "gui.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

// Fitting a 200-character expression into the input line of a window of the given width.
void adjust_font(benchmark::State& state) {
    Calculator window;
    window.resize(static_cast<int>(state.range(0)), window.height());
    window.show();
    QLineEdit* input_line = nullptr;
    for (auto* line : window.findChildren<QLineEdit*>()) {
        if (!line->isReadOnly()) {
            input_line = line;
        }
    }
    input_line->setText(QString(200, '7'));
    for (auto _ : state) {
        window.adjust_font(input_line);
    }
}

} // namespace

BENCHMARK(adjust_font)->Arg(300)->Arg(3000);

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
