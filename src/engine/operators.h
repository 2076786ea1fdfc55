#pragma once

#include "lib.h"

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

// How an operator orders among those waiting before it: "+" and the like group to the left, "^"
// and the functions to the right, and a root by its own rule, which takes the number right before
// its sign as its index.
enum class Grouping : std::uint8_t { Left, Right, Root };

// One operator of the expression language: how it is written, how tightly it binds, and how it is
// applied. Adding an operator or a function is one row here and its library function.
struct OperatorRow {
    // Its sign or its name as the text has it, once "÷", "×" and "−" read as "/", "*" and "-".
    std::string_view spelling;
    int weight;
    Grouping grouping;
    // How many values it takes from the stack, and the failure when the stack holds fewer.
    std::size_t operands;
    std::string_view too_few;
    // Its value: of the left and right operand; of the one operand and, for a root, the index that
    // its root item carries (nothing for the other operators of one operand).
    double (*apply)(double, double);
};

// The angle unit of sin, cos and tan: one degree in radians, with the double nearest π.
inline constexpr double DEGREE = std::numbers::pi / 180;

inline constexpr std::string_view TOO_FEW_FOR_BINARY = "Insufficient operands for binary operator";

inline constexpr OperatorRow OPERATORS[] = {
    {"+", 2, Grouping::Left, 2, TOO_FEW_FOR_BINARY, lib::add},
    {"-", 2, Grouping::Left, 2, TOO_FEW_FOR_BINARY, lib::subtract},
    {"*", 3, Grouping::Left, 2, TOO_FEW_FOR_BINARY, lib::multiply},
    {"/", 3, Grouping::Left, 2, TOO_FEW_FOR_BINARY, lib::divide},
    {"%", 3, Grouping::Left, 2, TOO_FEW_FOR_BINARY, lib::modulo},
    {"^", 4, Grouping::Right, 2, TOO_FEW_FOR_BINARY, lib::exponentiation},
    {"!", 5, Grouping::Right, 1, "No operand for factorial",
     [](double x, double) {
         return lib::factorial(x);
     }},
    {"√", 5, Grouping::Root, 1, "Missing value for root",
     [](double radicand, double index) {
         return lib::nth_root(radicand, index);
     }},
    {"sin", 5, Grouping::Right, 1, "No operand for sin",
     [](double x, double) {
         return lib::sinus(x * DEGREE);
     }},
    {"cos", 5, Grouping::Right, 1, "No operand for cos",
     [](double x, double) {
         return lib::cosinus(x * DEGREE);
     }},
    {"tan", 5, Grouping::Right, 1, "No operand for tan",
     [](double x, double) {
         return lib::tangens(x * DEGREE);
     }},
    // The base is written in front: 2log8 is the logarithm of 8 to base 2.
    {"log", 5, Grouping::Right, 2, TOO_FEW_FOR_BINARY, lib::log},
};

// A token names its operator by the index of its row.
using OperatorIndex = std::uint8_t;

// The operator whose spelling the text has where its normalised character `first` was read, the
// byte after the spelling, and the spelling's last character; `after_first` is the byte after that
// first character.
struct OperatorAt {
    OperatorIndex index;
    std::size_t end;
    char32_t last;
};
std::optional<OperatorAt> operator_at(char32_t first, std::string_view text,
                                      std::size_t after_first);
