#include "backend.h"

#include "evaluation_error.h"
#include "lib.h"
#include "number_text.h"
#include "utf8_text.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

// A root sign without a number right before it is a square root.
constexpr double DEFAULT_ROOT_INDEX = 2;

const OperatorRow& row_of(const Token& token) {
    return OPERATORS[token.op];
}

bool is_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool is_digit_or_point(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// A number starts at a digit, or at a "-" that opens the text or follows one of "(+*/%^√". The
// test looks at the character before the sign, blanks included, not at the token before it.
bool starts_number(char32_t c, std::optional<char32_t> previous) {
    const auto allows_sign_after = [](char32_t p) {
        return std::u32string_view(U"(+*/%^√").find(p) != std::u32string_view::npos;
    };
    return is_digit(c) || (c == U'-' && (!previous || allows_sign_after(*previous)));
}

double read_number(const std::string& number, const CalculatorBackend& backend) {
    if (number.find('.') != std::string::npos) {
        return read_decimal_fraction(number);
    }
    return backend.convert_from_base(number);
}

// Orders tokens into postfix form by weight as the tokenizer hands them over, so that no list of
// all the tokens is ever held. A root takes the number right before it as its index and sends every
// waiting operator as heavy as itself ahead of it, an earlier root included. A bad root index is
// reported only once the whole text is tokenized, since a bad character anywhere comes first.
class Ordering {
public:
    explicit Ordering(std::size_t most_tokens) { output.reserve(most_tokens); }

    void add(const Token& token) {
        if (bad_root_index) {
            return;
        }
        if (token.kind == Token::Kind::Number) {
            output.push_back(token);
        } else {
            const OperatorRow& row = row_of(token);
            switch (row.grouping) {
            case Grouping::Left:
                move_ops_while([&](int top) {
                    return top >= row.weight;
                });
                ops.push_back(token);
                break;
            case Grouping::Right:
                move_ops_while([&](int top) {
                    return top > row.weight;
                });
                ops.push_back(token);
                break;
            case Grouping::Root:
                add_root(token.op);
                break;
            }
        }
        follows_number = token.kind == Token::Kind::Number;
    }

    TokenList finish() {
        if (bad_root_index) {
            throw EvaluationError("Root index must be a positive number");
        }
        move_ops_while([](int) {
            return true;
        });
        return std::move(output);
    }

private:
    void add_root(OperatorIndex root) {
        double index = DEFAULT_ROOT_INDEX;
        if (follows_number) {
            index = output.back().value;
            if (index <= 0) {
                bad_root_index = true;
                return;
            }
            output.pop_back();
        }
        const int weight = OPERATORS[root].weight;
        move_ops_while([weight](int top) {
            return top >= weight;
        });
        ops.push_back(Token::root_item(root, index));
    }

    template <class Moves>
    void move_ops_while(Moves moves) {
        while (!ops.empty() && moves(row_of(ops.back()).weight)) {
            output.push_back(ops.back());
            ops.pop_back();
        }
    }

    TokenList output;
    TokenList ops;
    bool follows_number = false;
    bool bad_root_index = false;
};

// Splits the text into tokens, reading its UTF-8 one normalised character at a time, and hands each
// token to the ordering.
void tokenize(std::string_view text, const CalculatorBackend& backend, Ordering& ordering) {
    // Machin's formula takes microseconds; a text full of π needs it once.
    std::optional<double> pi;
    std::optional<char32_t> previous;
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = normalised(decode_next(text, i));
        if (is_white_space(c)) {
            // no token
        } else if (starts_number(c, previous)) {
            // The number's first character and the run of digits and points after it, all ASCII.
            std::string number(1, static_cast<char>(c));
            for (; i < text.size() && is_digit_or_point(text[i]); ++i) {
                number += text[i];
            }
            ordering.add(Token::number(read_number(number, backend)));
            c = static_cast<unsigned char>(number.back());
        } else if (c == U'π') {
            if (!pi) {
                pi = lib::pi_fun();
            }
            ordering.add(Token::number(*pi));
        } else if (c == U'e') {
            ordering.add(Token::number(lib::e_fun()));
        } else if (const auto found = operator_at(c, text, i)) {
            ordering.add(Token::operation(found->index));
            i = found->end;
            c = found->last;
        } else {
            throw EvaluationError("Invalid character: " + encode_utf8(c));
        }
        previous = c;
    }
}

// The values of one evaluation, with the checks that the operators rely on.
class ValueStack {
public:
    explicit ValueStack(std::size_t capacity) { values.reserve(capacity); }

    // Takes the operator's operands and pushes its value. The count of values is examined before
    // any operand is taken.
    void apply(const OperatorRow& row, double carried) {
        if (values.size() < row.operands) {
            throw EvaluationError(std::string(row.too_few));
        }
        const double right = row.operands == 2 ? pop() : carried;
        const double left = pop();
        values.push_back(row.apply(left, right));
    }
    void push(double value) { values.push_back(value); }
    double result() const {
        if (values.empty()) {
            throw EvaluationError("Empty expression");
        }
        if (values.size() > 1) {
            throw EvaluationError("Incomplete evaluation: too many operands");
        }
        return values.back();
    }

private:
    double pop() {
        const double top = values.back();
        values.pop_back();
        return top;
    }

    std::vector<double> values;
};

} // namespace

CalculatorBackend::CalculatorBackend() {
    set_mode(MODES[0].name);
}

void CalculatorBackend::set_mode(std::string_view mode) {
    mode_ = mode;
    row_ = &mode_named(mode);
}

double CalculatorBackend::convert_from_base(std::string_view value) const {
    return read_whole_number(value, *row_);
}

TokenList CalculatorBackend::parse(std::string_view expr) const {
    // Every token takes at least one byte of the text.
    Ordering ordering(expr.size());
    tokenize(expr, *this, ordering);
    return ordering.finish();
}

double CalculatorBackend::evaluate(const TokenList& output) const {
    ValueStack stack(output.value_count());
    for (const Token& token : output) {
        if (token.kind == Token::Kind::Number) {
            stack.push(token.value);
        } else {
            stack.apply(row_of(token), token.value);
        }
    }
    return stack.result();
}

std::string CalculatorBackend::convert_to_base(double value) const {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == std::trunc(value)) {
        return whole_number_text(value, base());
    }
    return shortest_decimal_text(value);
}

// Whole results are written in full; in binary and octal mode others are truncated to whole
// numbers; in decimal mode they keep their shortest form.
std::string CalculatorBackend::result_text(const TokenList& output) const {
    double result = evaluate(output);
    const bool whole = std::isfinite(result) && result == std::trunc(result);
    if (!whole && base() != DECIMAL_BASE) {
        if (!std::isfinite(result)) {
            throw EvaluationError("Result is not a finite number");
        }
        result = std::trunc(result);
    }
    return convert_to_base(result);
}

std::string CalculatorBackend::parse_and_evaluate(std::string_view expr) const {
    return result_text(parse(expr));
}
