// Every error of the evaluator shares one base: caught as EFormulaError it still names its
// own class, and a compile error carries its place in the formula.
#include "formula/EFormulaError.h"
#include "formula/TParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Row {
    const char* Formula;
    const char* Class;
    int Position; // -1: the error knows no place
    const char* Token;
};

TEST(FormulaError, OneBaseCarriesClassPositionAndToken) {
    const Row rows[] = {
        {"X + 1", "EExpressionHasBlanks", 1, " "},
        {"(X)+(X", "EMissMatchingBracket", 4, "("},
        {"q", "ESyntaxError", 0, "q"},
        {"X^1E10", "ERangeError", -1, ""},
        {"1E400", "EConvertError", -1, ""},
        {"1/X", "EZeroDivide", -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Formula);
        TParser parser;
        bool thrown = false;
        try {
            parser.SetExpression(r.Formula);
            (void)parser.Value();
        } catch (const EFormulaError& e) {
            thrown = true;
            EXPECT_STREQ(e.ClassName(), r.Class);
            EXPECT_EQ(e.Position, r.Position);
            EXPECT_EQ(e.Token, r.Token);
        }
        EXPECT_TRUE(thrown);
    }
}

} // namespace
