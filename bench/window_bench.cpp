#include "calculator.h"
#include "fitting_line.h"

#include <QApplication>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace {

FittingLine* input_line_of(const Calculator& window) {
    for (auto* line : window.findChildren<FittingLine*>()) {
        if (!line->isReadOnly()) {
            return line;
        }
    }
    return nullptr;
}

// Fitting a 200-character expression into the input line of a window of the given width.
void adjust_font(benchmark::State& state) {
    Calculator window;
    window.resize(static_cast<int>(state.range(0)), window.height());
    window.show();
    FittingLine* input_line = input_line_of(window);
    input_line->setText(QString(200, '7'));
    for (auto _ : state) {
        input_line->adjust_font();
    }
}

// Typing a digit at the end of a pasted expression "1+1+…+1" of the given length: the key press
// appends the digit and fits the line's font.
void key_press_on_long_input(benchmark::State& state) {
    Calculator window;
    window.show();
    QString expression = "1";
    while (expression.size() < state.range(0)) {
        expression += "+1";
    }
    input_line_of(window)->setText(expression);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(&window, &press);
    }
}

} // namespace

BENCHMARK(adjust_font)->Arg(300)->Arg(3000);
BENCHMARK(key_press_on_long_input)
    ->Arg(1'000)
    ->Arg(32'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
