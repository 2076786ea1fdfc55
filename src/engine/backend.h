#pragma once

#include "modes.h"
#include "token.h"

#include <string>
#include <string_view>

// The expression engine: reads an expression in the current number mode, evaluates it on the math
// library and writes the result in the mode's base. Texts in and out are UTF-8.
class CalculatorBackend {
public:
    CalculatorBackend();

    // "Binary" and "Octal" select their modes; any other name selects decimal.
    void set_mode(std::string_view mode);
    const std::string& mode() const { return mode_; }
    int base() const { return row_->base; }
    // The signs and key labels the mode takes; a label is allowed when it is a substring of these.
    std::string_view allowed_chars() const { return row_->allowed_chars; }

    // A whole number written in the mode's base, an optional "-" and digits, rounded to the nearest
    // double.
    double convert_from_base(std::string_view value) const;
    // Normalises the text, splits it into tokens and orders them into a postfix list.
    TokenList parse(std::string_view expr) const;
    double evaluate(const TokenList& output) const;
    // A whole value in the mode's base; any other value in decimal.
    std::string convert_to_base(double value) const;
    // The value of a postfix list as the result text of the mode.
    std::string result_text(const TokenList& output) const;
    std::string parse_and_evaluate(std::string_view expr) const;

private:
    std::string mode_;
    const Mode* row_ = &MODES[0];
};
