#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One element of the token list or of the postfix list: a number, an operator, or a root item, the
// form a root sign takes in the postfix list, carrying the root's index.
struct Token {
    enum class Kind : std::uint8_t { Number, Operator, RootItem };
    enum class Operator : std::uint8_t {
        Add,
        Subtract,
        Multiply,
        Divide,
        Modulo,
        Power,
        Factorial,
        Root,
        Sin,
        Cos,
        Tan,
        Log
    };

    static Token number(double value) { return {Kind::Number, {}, value}; }
    static Token operation(Operator op) { return {Kind::Operator, op, 0}; }
    static Token root_item(double index) { return {Kind::RootItem, Operator::Root, index}; }

    bool operator==(const Token&) const = default;

    Kind kind;
    Operator op;
    double value; // the number, or the index of a root item
};

// The expression engine: reads an expression in the current number mode, evaluates it on the math
// library and writes the result in the mode's base. Texts in and out are UTF-8.
class CalculatorBackend {
public:
    CalculatorBackend();

    // "Binary" and "Octal" select their bases; any other name selects decimal.
    void set_mode(std::string_view mode);
    const std::string& mode() const { return mode_; }
    int base() const { return base_; }
    // The signs and key labels the mode takes; a label is allowed when it is a substring of these.
    const std::string& allowed_chars() const { return allowed_chars_; }

    // A whole number written in the mode's base, an optional "-" and digits, rounded to the nearest
    // double.
    double convert_from_base(std::string_view value) const;
    std::vector<Token> parse(std::string_view expr) const;
    double evaluate(const std::vector<Token>& output) const;
    // A whole value in the mode's base; any other value in decimal.
    std::string convert_to_base(double value) const;
    std::string parse_and_evaluate(std::string_view expr) const;

private:
    std::string mode_;
    int base_ = 10;
    std::string allowed_chars_;
};
