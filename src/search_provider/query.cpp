#include "query.h"

#include "backend.h"
#include "evaluation_error.h"

#include <algorithm>
#include <string>

namespace {

// Characters as the engine counts them, code points: a pair of UTF-16 surrogates is one.
qsizetype code_points(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        ++count;
    }
    return count;
}

// Whether the postfix list does anything with its numbers: any token that is not a number is an
// operator, a function or a root.
bool applies_an_operator(const TokenList& output) {
    return std::any_of(output.begin(), output.end(), [](const Token& token) {
        return token.kind != Token::Kind::Number;
    });
}

} // namespace

QString expression_of(const QStringList& terms) {
    return expression_of(terms.join(' '));
}

QString expression_of(const QString& query) {
    return query.simplified();
}

std::optional<Calculation> calculation(const QString& expression) {
    // The length is settled first, so that a long query costs no more than counting it.
    if (expression.size() > LONGEST_EXPRESSION && code_points(expression) > LONGEST_EXPRESSION) {
        return std::nullopt;
    }
    const CalculatorBackend backend;
    try {
        const TokenList output = backend.parse(expression.toStdString());
        if (!applies_an_operator(output)) {
            return std::nullopt;
        }
        return Calculation{expression, QString::fromStdString(backend.result_text(output))};
    } catch (const EvaluationError&) {
        return std::nullopt;
    }
}
