#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TCustomParser;

// A piece of the formula text, as positions [Begin, End).
struct TTextRange {
    std::uint32_t Begin = 0;
    std::uint32_t End = 0;
    std::uint32_t Length() const { return End - Begin; }
};

// What the classification of one term text found.
struct TTermClass {
    bool Valid = false;
    std::uint8_t Kind = 0; // a TermKind; every power term is TermKind::IntPower here
    TTextRange Left;       // left or only operand (function: the argument)
    TTextRange Right;      // right operand (two-argument function: the second argument)
    TTextRange Name;       // function name
    // For a text that is no term: the last operator split tried, if any.
    bool SplitTried = false;
    TTextRange TriedLeft;
    TTextRange TriedRight;
};

// Decides for pieces of one upper-case formula text which kind of term they are: number,
// variable, unary minus, one of the operators or a function call, trying the rules in
// their fixed order. Operands are judged by classifying them in turn; every piece is
// classified once and remembered, so a long formula costs polynomial, not exponential,
// time. A budget on the work and on the depth of that recursion ends texts that would
// take too long, or recurse too deep, with EExpressionTooComplex.
class TTermClassifier {
public:
    TTermClassifier(const std::string& text, const TCustomParser& parser);

    TTermClass Classify(TTextRange range);
    // A text that some rule accepts, or such a text in brackets.
    bool IsValidExpression(TTextRange range);
    // Removes every redundant outer pair of brackets around a valid expression.
    TTextRange StripBrackets(TTextRange range);
    bool IsOuterBracketPair(TTextRange range) const;

    // The value of a text that Classify found to be a number.
    double NumberValue(TTextRange range) const;

    std::string_view Text(TTextRange range) const {
        return std::string_view(FText).substr(range.Begin, range.Length());
    }

    static constexpr std::uint32_t MaxSteps = 1000000;
    static constexpr std::size_t MaxRemembered = 200000;
    // Deep enough for a sum of a few thousand terms, shallow enough for any thread's stack.
    static constexpr int MaxDepth = 4000;

private:
    enum : std::uint32_t {
        Plain = (1u << 0) | (1u << 1) | (1u << 14) | (1u << 15), // variable, number, calls
        Unary = 1u << 2,
        AddBit = 1u << 3,
        SubBit = 1u << 4,
        MulBit = 1u << 5,
        DivBit = 1u << 6,
        ModBit = 1u << 7,
        IntDivBit = 1u << 8,
        PowBit = 1u << 9,
    };

    TTermClass ClassifyNew(TTextRange range);
    bool IsNumber(TTextRange range) const;
    bool IsValidOperand(TTextRange range, std::uint32_t accepted);
    bool TryOperator(TTextRange range, std::string_view operatorText, std::uint8_t kind,
                     std::uint32_t leftAccepts, std::uint32_t rightAccepts, TTermClass& result);
    bool Balanced(std::uint32_t begin, std::uint32_t end) const {
        return FOpen[end] - FOpen[begin] == FClose[end] - FClose[begin];
    }
    void Spend(std::uint32_t steps);

    const std::string& FText;
    const TCustomParser& FParser;
    char FDecimalSeparator;
    std::vector<std::uint32_t> FOpen;  // number of "(" before each position
    std::vector<std::uint32_t> FClose; // number of ")" before each position
    std::vector<std::int64_t> FMatch;  // position of the ")" closing a "(", else -1
    std::unordered_map<std::uint64_t, TTermClass> FKnown;
    std::uint32_t FSteps = 0;
    int FDepth = 0;
};
