// Any text as a formula ends in a compiled formula or one of the evaluator's errors.
#include "formula/EMathError.h"
#include "formula/EMathParserError.h"
#include "formula/TParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Concatenates piece the given number of times. Zero or a negative count gives an empty string,
// and the long rows below use it to build texts of up to 100000 repetitions.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Every byte value but zero, in ascending order, so the space (32) sits between other characters.
// NUL is covered by its own row.
std::string AllBytes() {
    std::string text;
    for (int c = 1; c < 256; ++c)
        text += static_cast<char>(c);
    return text;
}

// Adjacent literals are joined into one array. Each byte escape stands in a piece of its own, so
// it cannot run into the characters that follow. The use below takes sizeof minus one to drop only
// the terminating NUL.
const char FuzzMinusRuns[] =
    "--X*----------------------------------------------------------------------"
    "--3^44------------------------------------------------------------------3^"
    "44----------------------#-----------------------41.--20.X----*--*--0.-X---"
    "--------------------#-----------------------41.--20.X----*--*--0.-X----*"
    "\xad"
    "*\xdd"
    "-6";

struct Row {
    const char* Name;
    std::string Formula;
    std::string Outcome; // "value" or the error class
};

// X is set to a nonzero value so that formulas using it evaluate. Only the four caught families
// turn into a class name; any other exception leaves the test body and fails the whole test.
std::string Outcome(const std::string& formula) {
    TParser parser;
    parser.X = 1.5;
    try {
        parser.SetExpression(formula);
        (void)parser.Value();
        return "value";
    } catch (const EMathParserError& e) {
        return e.ClassName();
    } catch (const EMathError& e) {
        return e.ClassName();
    } catch (const ERangeError& e) {
        return e.ClassName();
    } catch (const EConvertError& e) {
        return e.ClassName();
    }
}

// Each row states where its text must end: "value" for a compiled and evaluated formula, otherwise
// the error class. For example, 100000 plain additions hit the complexity limit rather than the
// nesting limit, while twenty interleaved bracket levels give a syntax error.
TEST(TParserBadInput, EndsInFormulaOrEvaluatorError) {
    const Row rows[] = {
        {"Empty", "", "value"},
        {"NulByte", std::string("X\0", 2), "ESyntaxError"},
        {"AllBytes", AllBytes(), "EExpressionHasBlanks"},
        {"HighBytes", "\xC3\x9C+\xFF", "ESyntaxError"},
        {"LongLiteral", "1." + Repeat("0", 100000) + "1", "value"},
        {"LongUnknownName", Repeat("Q", 100000), "ESyntaxError"},
        // Brackets stacked this deep are refused before anything else is judged.
        {"DeepBrackets", Repeat("(", 100000) + "X" + Repeat(")", 100000), "ETooManyNestings"},
        {"DeepBracketsInvalid", Repeat("(", 100000) + "X+" + Repeat(")", 100000),
         "ETooManyNestings"},
        {"DeepCalls", Repeat("SIN(", 20000) + "X" + Repeat(")", 20000), "ETooManyNestings"},
        {"LongRightChain", "X" + Repeat("+X", 100000), "EExpressionTooComplex"},
        {"LongLeftChain", "X" + Repeat("-X", 5000), "EExpressionTooComplex"},
        {"LongChainOfProducts", "X" + Repeat("/X", 5000), "EExpressionTooComplex"},
        {"JuxtaposedBrackets", Repeat("(X+", 3000) + Repeat("X)", 3000), "ETooManyNestings"},
        {"JuxtaposedBracketsShallow", Repeat("(X+", 20) + Repeat("X)", 20), "ESyntaxError"},
        {"OperatorsOnly", Repeat("+-*/^", 20000), "ESyntaxError"},
        {"CommasOnly", "MAX(" + Repeat(",", 50000) + ")", "EExpressionTooComplex"},
        {"ManyCommasAndCalls", "MAX(" + Repeat("MIN(X,", 2000) + "X" + Repeat(")", 2000) + ")",
         "ETooManyNestings"},
        // Found by the fuzzer: runs of minus signs took seconds to be judged.
        {"FuzzRunsOfMinusSigns", std::string(FuzzMinusRuns, sizeof FuzzMinusRuns - 1),
         "ESyntaxError"},
    };
    // EXPECT rather than ASSERT, so every row is checked and each failure is labelled with the
    // row's name.
    for (const Row& row : rows)
        EXPECT_EQ(Outcome(row.Formula), row.Outcome) << row.Name;
}

} // namespace
