#include "eval.h"

#include "backend.h"
#include "lib.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr char USAGE[] = R"(Usage: sumwright-eval [--mode NAME] [EXPR ...]
Evaluates each EXPR, or each line of standard input when none is given, and
prints one line for each: the result, or "Error: " and the reason.

  --mode NAME  number mode: Decimal (the default), Binary or Octal
  --help       show this help and exit
  --           end of options; the arguments after it are expressions

Exit status: 0 when every expression evaluated, 1 when any failed, 2 for a
usage error.
)";

constexpr std::size_t STREAM_BUFFER_SIZE = 1 << 16;

struct Arguments {
    std::string_view mode = "Decimal";
    std::vector<std::string_view> expressions;
    bool help = false;
};

// Options begin with "--"; anything else, "-3+2" included, is an expression.
bool read_arguments(int argc, const char* const argv[], Arguments& arguments, std::FILE* err) {
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (options_ended || !argument.starts_with("--")) {
            arguments.expressions.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help") {
            arguments.help = true;
        } else if (argument == "--mode" && i + 1 < argc) {
            arguments.mode = argv[++i];
        } else {
            std::fprintf(err, "sumwright-eval: %s '%s'\n",
                         argument == "--mode" ? "missing mode name after" : "unknown option",
                         argv[i]);
            return false;
        }
    }
    return true;
}

void write(std::string_view text, std::FILE* out) {
    std::fwrite(text.data(), 1, text.size(), out);
}

// Writes the result line of one expression; returns whether it evaluated.
bool print_result(const CalculatorBackend& backend, std::string_view expr, std::FILE* out) {
    bool evaluated = true;
    try {
        write(backend.parse_and_evaluate(expr), out);
    } catch (const EvaluationError& error) {
        write("Error: ", out);
        write(error.what(), out);
        evaluated = false;
    }
    std::putc('\n', out);
    return evaluated;
}

// Reads one line at a time into a buffer that grows to the longest line only, so memory does not
// grow with the number of lines.
bool print_results_of_lines(const CalculatorBackend& backend, std::FILE* in, std::FILE* out) {
    bool all_evaluated = true;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length = 0;
    while ((length = getline(&buffer, &capacity, in)) != -1) {
        std::string_view line(buffer, static_cast<std::size_t>(length));
        if (line.ends_with('\n')) {
            line.remove_suffix(1);
        }
        all_evaluated = print_result(backend, line, out) && all_evaluated;
    }
    std::free(buffer);
    return all_evaluated;
}

} // namespace

int run_eval(int argc, const char* const argv[], std::FILE* in, std::FILE* out, std::FILE* err) {
    Arguments arguments;
    if (!read_arguments(argc, argv, arguments, err)) {
        std::fputs(USAGE, err);
        return 2;
    }
    if (arguments.help) {
        std::fputs(USAGE, out);
        return 0;
    }
    // A terminal keeps its line buffering, so answers show as the lines are typed.
    std::setvbuf(in, nullptr, _IOFBF, STREAM_BUFFER_SIZE);
    if (!isatty(fileno(out))) {
        std::setvbuf(out, nullptr, _IOFBF, STREAM_BUFFER_SIZE);
    }

    CalculatorBackend backend;
    backend.set_mode(arguments.mode);
    bool all_evaluated = true;
    if (arguments.expressions.empty()) {
        all_evaluated = print_results_of_lines(backend, in, out);
    }
    for (const std::string_view expr : arguments.expressions) {
        all_evaluated = print_result(backend, expr, out) && all_evaluated;
    }
    return all_evaluated ? 0 : 1;
}
