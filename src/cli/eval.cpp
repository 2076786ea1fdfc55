#include "eval.h"

#include "backend.h"
#include "evaluation_error.h"
#include "modes.h"
#include "streams.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t STREAM_BUFFER_SIZE = 1 << 16;
// Long enough for any expression a person writes or a script builds, short enough that the lists
// of an expression this long fit in memory many times over.
constexpr std::size_t DEFAULT_MAX_MEBIBYTES = 4;
constexpr std::size_t DEFAULT_MAX_LENGTH = DEFAULT_MAX_MEBIBYTES << 20;

constexpr std::string_view TOO_LONG = "Error: Expression too long";
constexpr std::string_view OUT_OF_MEMORY = "Error: Out of memory";

// The modes' names joined as a sentence says them: "Decimal, Binary and Octal".
std::string mode_names(std::string_view conjunction) {
    std::string names;
    for (std::size_t i = 0; i < std::size(MODES); ++i) {
        if (i > 0) {
            names += i + 1 == std::size(MODES) ? conjunction : ", ";
        }
        names += MODES[i].name;
    }
    return names;
}

std::string usage() {
    return R"(Usage: sumwright-eval [OPTION ...] [EXPR ...]
Evaluates each EXPR, or each line of standard input when none is given, and
prints one line for each: the result, or "Error: " and the reason.

  --mode NAME          number mode, in any letter case: )" +
           mode_names(" or ") + R"(;
                       )" +
           std::string(MODES[0].name) +
           R"( unless given
  --max-length BYTES   longest expression evaluated, )" +
           std::to_string(DEFAULT_MAX_LENGTH) + " (" + std::to_string(DEFAULT_MAX_MEBIBYTES) +
           R"( MiB) unless
                       given; a longer one is answered "Error: Expression too
                       long"
  -h, --help           show this help and exit
  -v, --version        show the version and exit
  --                   end of options; the arguments after it are expressions,
                       also one that begins with "-" and a letter

Exit status: 0 when every expression evaluated, 1 when any failed, 2 for a
usage error, 3 when standard input could not be read or standard output not
written.
)";
}

// A usage mistake on standard error, quoting what the user gave with its control characters shown.
void complain(std::FILE* err, std::string_view before, std::string_view quoted,
              std::string_view after) {
    std::fprintf(err, "sumwright-eval: %.*s%s%.*s\n", static_cast<int>(before.size()),
                 before.data(), without_control_characters(quoted).c_str(),
                 static_cast<int>(after.size()), after.data());
}

struct Arguments {
    std::string_view mode = MODES[0].name;
    std::size_t max_length = DEFAULT_MAX_LENGTH;
    std::vector<std::string_view> expressions;
    bool help = false;
    bool version = false;
};

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A mode name in any letter case, as the engine spells it; a name that is no mode is a mistake to
// report, not a reason to calculate in another base.
bool read_mode(std::string_view name, std::string_view& mode) {
    const auto* found = std::ranges::find_if(MODES, [name](const Mode& known) {
        return same_ignoring_case(name, known.name);
    });
    if (found == std::end(MODES)) {
        return false;
    }
    mode = found->name;
    return true;
}

bool read_length(std::string_view text, std::size_t& length) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc() && end == text.data() + text.size();
}

// Reads the value of an option that takes one, "--name VALUE" or "--name=VALUE".
bool read_option_value(std::string_view name, std::string_view value, Arguments& arguments,
                       std::FILE* err) {
    if (name == "--mode") {
        if (read_mode(value, arguments.mode)) {
            return true;
        }
        complain(err, "unknown mode '", value, "'; the modes are " + mode_names(" and "));
        return false;
    }
    if (read_length(value, arguments.max_length)) {
        return true;
    }
    complain(err, "'", value, "' is no number of bytes");
    return false;
}

bool takes_value(std::string_view option) {
    return option == "--mode" || option == "--max-length";
}

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Options begin with "--", or with "-" and a letter, as "-h" and "-v" do; anything else, "-3+2" and
// "-π" included, is an expression.
bool is_option(std::string_view argument) {
    return argument.starts_with("--") ||
           (argument.size() > 1 && argument[0] == '-' && is_ascii_letter(argument[1]));
}

bool read_arguments(int argc, const char* const argv[], Arguments& arguments, std::FILE* err) {
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        if (options_ended || !is_option(argument)) {
            arguments.expressions.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help" || argument == "-h") {
            arguments.help = true;
        } else if (argument == "--version" || argument == "-v") {
            arguments.version = true;
        } else if (takes_value(name) && equals != std::string_view::npos) {
            if (!read_option_value(name, argument.substr(equals + 1), arguments, err)) {
                return false;
            }
        } else if (takes_value(argument) && i + 1 < argc) {
            if (!read_option_value(argument, argv[++i], arguments, err)) {
                return false;
            }
        } else {
            complain(err, takes_value(argument) ? "missing value after '" : "unknown option '",
                     argument, "'");
            return false;
        }
    }
    return true;
}

// Writes the answer line of one expression; returns whether it evaluated. Running out of memory
// on one expression costs only its answer.
bool answer(const CalculatorBackend& backend, std::string_view expr, Output& output) {
    try {
        output.write_line(backend.parse_and_evaluate(expr));
        return true;
    } catch (const EvaluationError& error) {
        output.write_line("Error: " + without_control_characters(error.message()));
    } catch (const std::bad_alloc&) {
        output.write_line(OUT_OF_MEMORY);
    }
    return false;
}

bool answer_arguments(const CalculatorBackend& backend, const Arguments& arguments,
                      Output& output) {
    bool all_evaluated = true;
    for (const std::string_view expr : arguments.expressions) {
        if (expr.size() > arguments.max_length) {
            output.write_line(TOO_LONG);
            all_evaluated = false;
        } else {
            all_evaluated = answer(backend, expr, output) && all_evaluated;
        }
    }
    return all_evaluated;
}

bool answer_lines(const CalculatorBackend& backend, std::FILE* in, std::size_t max_length,
                  Output& output) {
    bool all_evaluated = true;
    LineReader reader(in, max_length);
    std::string line;
    for (auto read = reader.next(line); read != LineReader::Line::End; read = reader.next(line)) {
        switch (read) {
        case LineReader::Line::Read:
            all_evaluated = answer(backend, line, output) && all_evaluated;
            break;
        case LineReader::Line::TooLong:
            output.write_line(TOO_LONG);
            all_evaluated = false;
            break;
        case LineReader::Line::OutOfMemory:
            output.write_line(OUT_OF_MEMORY);
            all_evaluated = false;
            break;
        case LineReader::Line::End:
            break;
        }
    }
    return all_evaluated;
}

int evaluate_all(const Arguments& arguments, std::FILE* in, std::FILE* out) {
    // A terminal keeps its line buffering, so answers show as the lines are typed.
    std::setvbuf(in, nullptr, _IOFBF, STREAM_BUFFER_SIZE);
    if (!isatty(fileno(out))) {
        std::setvbuf(out, nullptr, _IOFBF, STREAM_BUFFER_SIZE);
    }
    CalculatorBackend backend;
    backend.set_mode(arguments.mode);
    Output output(out);
    const bool all_evaluated = arguments.expressions.empty()
                                   ? answer_lines(backend, in, arguments.max_length, output)
                                   : answer_arguments(backend, arguments, output);
    output.flush();
    return all_evaluated ? ALL_EVALUATED : SOME_FAILED;
}

int report(const StreamFailure& failure, std::FILE* err) {
    std::fprintf(err, "sumwright-eval: %s error: %s\n", failure.operation,
                 std::strerror(failure.error_number));
    return STREAM_FAILED;
}

} // namespace

int run_eval(int argc, const char* const argv[], std::FILE* in, std::FILE* out, std::FILE* err) {
    Arguments arguments;
    if (!read_arguments(argc, argv, arguments, err)) {
        std::fputs(usage().c_str(), err);
        return USAGE_ERROR;
    }
    try {
        if (arguments.help || arguments.version) {
            Output output(out);
            output.write(arguments.help ? usage() : "sumwright-eval " SUMWRIGHT_VERSION "\n");
            output.flush();
            return ALL_EVALUATED;
        }
        return evaluate_all(arguments, in, out);
    } catch (const StreamFailure& failure) {
        // The answers already made are kept, as far as the output still takes them.
        std::fflush(out);
        return report(failure, err);
    }
}

int close_standard_output(int status, std::FILE* err) {
    if (std::fclose(stdout) != 0 && status != STREAM_FAILED) {
        return report({"write", errno}, err);
    }
    return status;
}
