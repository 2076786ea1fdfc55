// Writes the corpus that scripts/cross-test gives sumwright-eval on every architecture, to compare
// the results byte for byte: every operator, function and constant, whole and fractional numbers,
// long digit strings, roots, powers that overflow and underflow, factorials to 171, and random
// expressions that mix them, in the number mode named by the argument.
//
// Usage: expression_corpus Decimal|Binary|Octal
//
// Every line is built from raw draws of mt19937_64, whose sequence the language fixes, and from
// whole numbers only, so the corpus is the same wherever it is generated.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Random = std::mt19937_64;

constexpr std::uint64_t SEED = 19;

struct CorpusMode {
    std::string_view name;
    int base;
    // The random lines of each kind; decimal, the mode that reads fractions, gets the most.
    int operator_pairs;
    int random_expressions;
};

constexpr CorpusMode MODES[] = {
    {"Decimal", 10, 3000, 36000},
    {"Binary", 2, 600, 6000},
    {"Octal", 8, 600, 6000},
};

// The operators of two operands, in both spellings where the keypad has its own sign.
constexpr std::string_view BINARY_OPERATORS[] = {"+", "-", "−", "*", "×",
                                                 "/", "÷", "%", "^", "log"};
constexpr std::string_view FUNCTIONS[] = {"sin", "cos", "tan"};
constexpr std::string_view CONSTANTS[] = {"e", "π"};

// Lines whose results or failures are worth pinning down in every mode: the examples the
// calculator is documented with, and input it must reject.
constexpr std::string_view FIXED_LINES[] = {"",
                                            " ",
                                            "\t1+1",
                                            "0.1+0.2",
                                            "1÷3",
                                            "−1÷3",
                                            "1÷7",
                                            "1÷10000",
                                            "0.00009",
                                            "1÷30000",
                                            "2^−1000",
                                            "2^52−0.5",
                                            "2^100",
                                            "10^23",
                                            "2^53+1",
                                            "123456789×987654321",
                                            "sin30",
                                            "2log10",
                                            "8log2",
                                            "2+3×4",
                                            "2^3^2",
                                            "2^−2^2",
                                            "−2^2",
                                            "2−3−4",
                                            "2*3√8",
                                            "2^3√8",
                                            "√9!",
                                            "2log8!",
                                            "10log100^2",
                                            "sin30^2",
                                            "2+sin√4",
                                            "sin√4",
                                            "√√16",
                                            "5+−3",
                                            "5−−3",
                                            "5+ −3",
                                            "1e5",
                                            "2π",
                                            "2 3",
                                            "5.",
                                            "−.5",
                                            ".5",
                                            "1.2.3",
                                            "-.",
                                            "−",
                                            "−π",
                                            "− 3",
                                            "(1+2)",
                                            "2x3",
                                            "sec30",
                                            "SIN30",
                                            "sin−30",
                                            "5*-3",
                                            "5* -3",
                                            "0√8",
                                            "−4√16",
                                            "√",
                                            "3√",
                                            "!3",
                                            "3!2",
                                            "30sin",
                                            "0.5√4",
                                            "π√8",
                                            "1.1+1",
                                            "2.5",
                                            "12",
                                            "101+11",
                                            "101−111",
                                            "111÷10",
                                            "101!",
                                            "17+1",
                                            "77×77",
                                            "7÷2",
                                            "−7.5",
                                            "10√100",
                                            "e",
                                            "π",
                                            "1÷0",
                                            "1÷−0",
                                            "5%0",
                                            "−7%3",
                                            "7%−3",
                                            "5.5%2",
                                            "−6%3",
                                            "6%−3",
                                            "0^0",
                                            "0^−1",
                                            "0.5^−2000",
                                            "10^400",
                                            "2^−1074",
                                            "2^−1075",
                                            "2^1023",
                                            "2^1024",
                                            "1.1^5",
                                            "2^0.5",
                                            "4^0.5",
                                            "2^2.5",
                                            "2^π",
                                            "−8^0.5",
                                            "0^0.5",
                                            "2^−0.5",
                                            "27√0",
                                            "3√27",
                                            "3√64",
                                            "3√125",
                                            "3√1000",
                                            "5√32",
                                            "4√81",
                                            "√0.25",
                                            "3√−8",
                                            "2.5√−8",
                                            "√−4",
                                            "0.001√10",
                                            "0.01√10",
                                            "0.001√0.1",
                                            "2log8",
                                            "10log1000",
                                            "0.5log8",
                                            "2log1",
                                            "1log5",
                                            "0log5",
                                            "−2log8",
                                            "0log0",
                                            "2log0",
                                            "2log−1",
                                            "7log7",
                                            "elog7",
                                            "elog10",
                                            "tan90",
                                            "tan89.99",
                                            "tan89.9999",
                                            "cos90",
                                            "sin180",
                                            "cos270",
                                            "sin390",
                                            "−30sin",
                                            "tan45",
                                            "170!",
                                            "171!",
                                            "172!",
                                            "1000!",
                                            "2.5!",
                                            "−3!",
                                            "0!",
                                            "22!",
                                            "29!",
                                            "9007199254740993",
                                            "1\x1b]0;x",
                                            "\xff",
                                            "\xc2\x9b",
                                            "１２",
                                            "٣"};

// A whole number in [low, high], from the raw bits alone: the library's distributions may draw
// differently from one standard library to the next.
std::int64_t pick(Random& g, std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(g() % static_cast<std::uint64_t>(high - low + 1));
}

template <class T, std::size_t n>
const T& one_of(Random& g, const T (&items)[n]) {
    return items[g() % n];
}

bool chance(Random& g, int percent) {
    return pick(g, 1, 100) <= percent;
}

// n written in the base, most significant digit first.
std::string whole_text(std::uint64_t n, int base) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + n % static_cast<std::uint64_t>(base)));
        n /= static_cast<std::uint64_t>(base);
    } while (n > 0);
    return text;
}

// A signed whole number in the base, negative with the keypad's minus sign.
std::string signed_text(std::int64_t n, int base) {
    const std::string magnitude = whole_text(n < 0 ? -static_cast<std::uint64_t>(n) : n, base);
    return n < 0 ? "−" + magnitude : magnitude;
}

// `count` random digits in the base, the first not a zero unless it is the only one.
std::string digit_string(Random& g, int base, std::int64_t count) {
    std::string text;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t lowest = i == 0 && count > 1 ? 1 : 0;
        text += static_cast<char>('0' + pick(g, lowest, base - 1));
    }
    return text;
}

// The longest whole number that still fits below the largest double, in digits of the base.
std::int64_t longest_whole(int base) {
    return base == 2 ? 1024 : base == 8 ? 342 : 309;
}

// A number as a user might type it: small or large, whole or fractional, longer than any double
// holds, tiny enough to underflow, or a constant.
std::string random_number(Random& g, int base) {
    switch (pick(g, 0, 9)) {
    case 0:
    case 1:
        return whole_text(static_cast<std::uint64_t>(pick(g, 0, 20)), base);
    case 2:
        return digit_string(g, base, pick(g, 2, 8));
    case 3:
        return digit_string(g, base, pick(g, 9, 64));
    case 4:
        return digit_string(g, base, pick(g, longest_whole(base) - 20, longest_whole(base) + 2));
    case 5:
        return digit_string(g, 10, pick(g, 1, 4)) + "." + digit_string(g, 10, pick(g, 1, 20));
    case 6:
        return digit_string(g, 10, pick(g, 1, 40)) + "." + digit_string(g, 10, pick(g, 1, 40));
    case 7:
        return "0." + std::string(static_cast<std::size_t>(pick(g, 1, 330)), '0') +
               digit_string(g, 10, pick(g, 1, 17));
    case 8:
        return std::string(one_of(g, CONSTANTS));
    default:
        return "−" + digit_string(g, base, pick(g, 1, 6));
    }
}

// One operand of an operator: a number, a factorial, a function of a number, a root or a
// logarithm.
std::string random_term(Random& g, int base) {
    switch (pick(g, 0, 9)) {
    case 0:
        return whole_text(static_cast<std::uint64_t>(pick(g, 0, 175)), base) + "!";
    case 1:
        return std::string(one_of(g, FUNCTIONS)) + random_number(g, base);
    case 2:
        return whole_text(static_cast<std::uint64_t>(pick(g, 1, 9)), base) + "√" +
               random_number(g, base);
    case 3:
        return "√" + random_number(g, base);
    case 4:
        return random_number(g, base) + "log" + random_number(g, base);
    default:
        return random_number(g, base);
    }
}

// Operators and terms in a row, now and then with blanks between them.
std::string random_expression(Random& g, int base) {
    std::string text = random_term(g, base);
    for (std::int64_t operands = pick(g, 1, 6); operands > 1; --operands) {
        const std::string_view blank = chance(g, 5) ? " " : "";
        text.append(blank).append(one_of(g, BINARY_OPERATORS)).append(blank);
        text += random_term(g, base);
    }
    return text;
}

class CorpusWriter {
public:
    explicit CorpusWriter(const CorpusMode& mode) : mode(mode), g(SEED + mode.base) {}

    void write_all() {
        for (const std::string_view line : FIXED_LINES) {
            write(line);
        }
        write_factorials();
        write_powers();
        write_roots();
        write_angles();
        write_logarithms();
        write_operator_pairs();
        for (int i = 0; i < mode.random_expressions; ++i) {
            write(random_expression(g, mode.base));
        }
    }

private:
    void write(std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }

    std::string whole(std::int64_t n) const { return signed_text(n, mode.base); }

    // Every factorial up to the first that overflows, and the largest whole operands.
    void write_factorials() {
        for (std::int64_t n = 0; n <= 172; ++n) {
            write(whole(n) + "!");
        }
        write(std::string(static_cast<std::size_t>(longest_whole(mode.base)), '1') + "!");
    }

    // Whole bases to every exponent that leads from underflow past overflow, and bases near one to
    // exponents far beyond that; negative bases to odd and even exponents; fractional exponents.
    void write_powers() {
        for (const std::int64_t b : {2, -2, 3, 10, 7}) {
            for (std::int64_t n = -1100; n <= 1100; n += (b == 2 || b == 10) ? 1 : 3) {
                write(whole(b) + "^" + whole(n));
            }
        }
        for (const std::string_view b : {"0.5", "1.1", "1.0000001", "0.9999999", "2.5", "e", "π"}) {
            for (std::int64_t n = -1100; n <= 1100; n += 7) {
                write(std::string(b) + "^" + whole(n * (b.size() > 4 ? 9999 : 1)));
            }
        }
        for (int i = 0; i < 2000; ++i) {
            write(random_number(g, mode.base) + "^" + random_number(g, mode.base));
        }
    }

    // Roots of every index up to twelve of the whole numbers to 300, of their negatives, and of
    // random numbers with fractional indices.
    void write_roots() {
        for (std::int64_t index = 1; index <= 12; ++index) {
            for (std::int64_t radicand = -30; radicand <= 300; ++radicand) {
                write((index == 2 ? std::string() : whole(index)) + "√" + whole(radicand));
            }
        }
        for (int i = 0; i < 1000; ++i) {
            write(random_number(g, mode.base) + "√" + random_number(g, mode.base));
        }
    }

    // Every whole angle of two turns either way, through each function; a negative angle goes
    // before the name, since a minus after it subtracts.
    void write_angles() {
        for (const std::string_view function : FUNCTIONS) {
            for (std::int64_t degrees = -720; degrees <= 720; ++degrees) {
                write(degrees < 0 ? whole(degrees) + std::string(function)
                                  : std::string(function) + whole(degrees));
            }
        }
    }

    // Logarithms of the whole numbers to 1000 in a few bases, fractional ones among them.
    void write_logarithms() {
        std::vector<std::string> bases = {"e", "0.5", "1.5"};
        for (const std::int64_t b : {2, 7, 10}) {
            bases.push_back(whole(b));
        }
        for (const std::string& b : bases) {
            for (std::int64_t n = 1; n <= 1000; ++n) {
                write(b + "log" + whole(n));
            }
        }
    }

    // Each operator of two operands between random numbers of every kind.
    void write_operator_pairs() {
        for (const std::string_view op : BINARY_OPERATORS) {
            for (int i = 0; i < mode.operator_pairs; ++i) {
                write(random_number(g, mode.base) + std::string(op) + random_number(g, mode.base));
            }
        }
    }

    const CorpusMode& mode;
    Random g;
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        for (const CorpusMode& mode : MODES) {
            if (mode.name == argv[1]) {
                CorpusWriter(mode).write_all();
                return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
            }
        }
    }
    std::fputs("usage: expression_corpus Decimal|Binary|Octal\n", stderr);
    return 2;
}
