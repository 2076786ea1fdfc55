#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What a desktop search's query calculates: the one place that decides whether a query is a
// calculation and what it shows. The engine reads and evaluates; nothing here parses or formats.

// A query's words make one expression in decimal mode, joined by single blanks.
QString expression_of(const QStringList& terms);
QString expression_of(const QString& query);

struct Calculation {
    QString expression;
    // The result text exactly as the window shows it.
    QString result;
    // What the search shows beside the result, after it in both desktops, so that the two read as
    // an equation: "1267650600228229401496703205376  = 2^100".
    QString description() const { return "= " + expression; }
};

// The longest expression taken for a calculation, in characters; a search is typed, and a longer
// query is not one.
inline constexpr qsizetype LONGEST_EXPRESSION = 1000;

// The expression's calculation, or nothing when the expression is too long, does not evaluate, or
// applies no operator or function: a bare number or constant, such as 42 or e, is not a
// calculation.
std::optional<Calculation> calculation(const QString& expression);
