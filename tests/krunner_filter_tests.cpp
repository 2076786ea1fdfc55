// KRunner calls the provider only for the queries that the runner's metadata lets through; none of
// them may hide a calculation.

#include "krunner_filter.h"
#include "operators.h"
#include "query.h"
#include "utf8_text.h"

#include <QString>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

bool is_surrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

QString text_of(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

} // namespace

TEST(KRunnerFilter, LetsEveryOperatorOfTheEngineThrough) {
    for (const OperatorRow& row : OPERATORS) {
        const QString spelling = QString::fromUtf8(row.spelling.data(), row.spelling.size());
        EXPECT_TRUE(krunner_calls_for("2" + spelling + "3")) << spelling.toStdString();
    }
}

// The engine reads the keypad's signs, and any other character it normalises, as an operator's.
TEST(KRunnerFilter, LetsEveryOtherSpellingOfASignThrough) {
    for (char32_t c = 0; c <= LAST_CODE_POINT; ++c) {
        if (!is_surrogate(c) && normalised(c) != c) {
            EXPECT_TRUE(krunner_calls_for("2" + text_of(c) + "3"))
                << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

// Every calculation applies an operator to at least one operand: no single character is one.
TEST(KRunnerFilter, NoSingleCharacterIsACalculation) {
    for (char32_t c = 0; c <= LAST_CODE_POINT; ++c) {
        if (!is_surrogate(c)) {
            EXPECT_FALSE(calculation(text_of(c))) << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

TEST(KRunnerFilter, LetsTheShortestCalculationsThrough) {
    for (const char* query : {"5!", "√4", "√e", "2^100", " 2 + 3 ", "sin30", "0sin", "2log8"}) {
        const QString text = QString::fromUtf8(query);
        ASSERT_TRUE(calculation(expression_of(text))) << query;
        EXPECT_TRUE(krunner_calls_for(text)) << query;
    }
}

// What the filter is for: KRunner asks about every query, application names included.
TEST(KRunnerFilter, KeepsOtherQueriesAway) {
    for (const char* query : {"2", "42", "e", "π", "firefox", "konsole", "hello world", " 5 "}) {
        EXPECT_FALSE(krunner_calls_for(QString::fromUtf8(query))) << query;
    }
}
