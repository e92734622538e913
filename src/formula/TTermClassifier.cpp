/*
 * Classifies pieces of one formula text by trying a fixed order of rules: number, variable, unary
 * minus, the binary operators loosest first, then one- and two-parameter function calls. The
 * constructor precomputes bracket counts and matching positions, so bracket questions on any range
 * take constant time. Classify is the single entry point; it memoizes each range, bounds recursion
 * depth and charges steps through Spend. ClassifyNew then judges operands by calling back into
 * Classify. NumberValue turns a range that IsNumber accepted into its Double value.
 */
#include "formula/TTermClassifier.h"

#include "formula/EMathError.h"
#include "formula/EMathParserError.h"
#include "formula/Rechenroutinen.h"
#include "formula/TCustomParser.h"
#include "formula/TOperation.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Unwinds the recursion depth counter however Classify is left.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : FDepth(depth) { ++FDepth; }
    ~DepthGuard() { --FDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& FDepth;
};

} // namespace

// With the parser's Pascal number format the separator stays '.'; otherwise it is the first
// character of the C locale's decimal point, for example ',' under a German locale. IsNumber and
// NumberValue both follow that choice.
TTermClassifier::TTermClassifier(const std::string& text, const TCustomParser& parser)
    : FText(text), FParser(parser), FDecimalSeparator('.') {
    if (!parser.PascalNumberformat()) {
        const std::lconv* conventions = std::localeconv();
        if (conventions != nullptr && conventions->decimal_point != nullptr &&
            conventions->decimal_point[0] != '\0') {
            FDecimalSeparator = conventions->decimal_point[0];
        }
    }
    const std::size_t n = FText.size();
    // One entry more than the text, so that Balanced(begin, end) is a difference of two prefix
    // counts for any range, including one that ends at the text's end.
    FOpen.assign(n + 1, 0);
    FClose.assign(n + 1, 0);
    FMatch.assign(n, -1);
    std::vector<std::size_t> open;
    // A stack pairs each ")" with the latest unclosed "("; a ")" with nothing open is ignored, and
    // a "(" that is never closed keeps -1.
    for (std::size_t i = 0; i < n; ++i) {
        FOpen[i + 1] = FOpen[i] + (FText[i] == '(' ? 1 : 0);
        FClose[i + 1] = FClose[i] + (FText[i] == ')' ? 1 : 0);
        if (FText[i] == '(') {
            open.push_back(i);
        } else if (FText[i] == ')' && !open.empty()) {
            FMatch[open.back()] = static_cast<std::int64_t>(i);
            open.pop_back();
        }
    }
}

// The step total only grows for one classifier. Checking the memo size here also limits memory,
// since every classified range is stored afterwards.
void TTermClassifier::Spend(std::uint32_t steps) {
    FSteps += steps;
    if (FSteps > MaxSteps || FKnown.size() > MaxRemembered) {
        throw EExpressionTooComplex("Expression is too complex");
    }
}

// The first "(" must be closed by the very last character. "(A)+(B)" starts with "(" but its match
// is at offset 2, so it is no outer pair.
bool TTermClassifier::IsOuterBracketPair(TTextRange range) const {
    return range.Length() >= 2 && FText[range.Begin] == '(' &&
           FMatch[range.Begin] == static_cast<std::int64_t>(range.End - 1);
}

bool TTermClassifier::IsValidExpression(TTextRange range) {
    // A text in brackets is never accepted by a rule itself (its first operand would be
    // unbalanced and there is no name before its bracket), so only its content counts.
    while (IsOuterBracketPair(range)) {
        ++range.Begin;
        --range.End;
    }
    // An empty content, as in "()", is rejected here, before Classify is reached.
    return range.Length() > 0 && Classify(range).Valid;
}

TTextRange TTermClassifier::StripBrackets(TTextRange range) {
    // A bracket pair is redundant when its content is a valid expression; that holds for
    // all stacked outer pairs at once or for none, as it depends only on the innermost
    // content. Checking that once keeps deeply bracketed texts linear.
    TTextRange inner = range;
    while (IsOuterBracketPair(inner)) {
        ++inner.Begin;
        --inner.End;
    }
    // The range comes back unchanged if it had no outer pair, if only "()" remains inside, or if
    // the inner content is not a valid expression.
    if (inner.Length() == range.Length() || inner.Length() == 0 || !Classify(inner).Valid) {
        return range;
    }
    return inner;
}

// Accepts an optional sign, then digits with an optional separator and fraction, at least one
// digit in all, then an optional "E" with an optional sign and at least one digit. "-.5E+3" and
// "1." pass; ".", "1E" and "1e5" fail, as only an upper-case E is read.
bool TTermClassifier::IsNumber(TTextRange range) const {
    const std::string_view s = Text(range);
    if (s == "PI" || s == "-PI") {
        return true;
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == FDecimalSeparator) {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

double TTermClassifier::NumberValue(TTextRange range) const {
    const std::string_view s = Text(range);
    if (s == "PI") {
        return Rechenroutinen::Pi;
    }
    if (s == "-PI") {
        return -Rechenroutinen::Pi;
    }
    // from_chars rejects a leading '+' and always reads '.', whatever the locale, so the text is
    // adjusted first.
    std::string digits(s.substr(!s.empty() && s[0] == '+' ? 1 : 0));
    for (char& c : digits) {
        if (c == FDecimalSeparator) {
            c = '.';
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a Double is simply zero; too large cannot be represented. Which
        // of the two it is shows in the decimal exponent of the first significant digit.
        long exponent = 0;
        const std::size_t e = digits.find('E');
        if (e != std::string::npos) {
            // Clamping keeps exponent + magnitude from overflowing a long for absurd exponent
            // texts.
            exponent = std::clamp(std::strtol(digits.c_str() + e + 1, nullptr, 10), -1000000000L,
                                  1000000000L);
        }
        const std::string mantissa = digits.substr(0, e);
        const std::size_t point = mantissa.find('.');
        const std::size_t intEnd = point == std::string::npos ? mantissa.size() : point;
        // The magnitude counts where the first significant digit sits relative to the point. For
        // "123" it is 3; for "0.001" it is -2 (first=4, intEnd=1). "0.001E-320" gives -322 and
        // returns zero, while "1E400" gives 401 and throws. The sign character shifts first and
        // intEnd alike, so their difference stays the same.
        const std::size_t first = mantissa.find_first_of("123456789");
        long magnitude = first == std::string::npos ? 0
                         : first < intEnd           ? static_cast<long>(intEnd - first)
                                                    : -static_cast<long>(first - intEnd) + 1;
        if (exponent + magnitude <= 0) {
            return digits[0] == '-' ? -0.0 : 0.0;
        }
        throw EConvertError("'" + std::string(s) + "' ist kein gültiger Gleitkommawert");
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw EConvertError("'" + std::string(s) + "' ist kein gültiger Gleitkommawert");
    }
    return value;
}

// An operand in brackets counts whatever its kind, as long as its content is valid, which is how
// brackets override precedence. Otherwise the operand's kind must be plain or among the accepted
// bits; power terms are tested through PowBit instead of a shift by their kind.
bool TTermClassifier::IsValidOperand(TTextRange range, std::uint32_t accepted) {
    if (range.Length() == 0) {
        return false;
    }
    if (IsOuterBracketPair(range)) {
        return IsValidExpression(range);
    }
    const TTermClass c = Classify(range);
    if (!c.Valid) {
        return false;
    }
    const std::uint32_t bit = c.Kind == TermKind::IntPower ? PowBit : (1u << c.Kind);
    return (bit & (Plain | accepted)) != 0;
}

bool TTermClassifier::TryOperator(TTextRange range, std::string_view operatorText,
                                  std::uint8_t kind, std::uint32_t leftAccepts,
                                  std::uint32_t rightAccepts, TTermClass& result) {
    const std::uint32_t length = static_cast<std::uint32_t>(operatorText.size());
    const bool word = length > 1; // DIV and MOD
    const bool minus = operatorText == "-";
    std::uint32_t from = range.Begin + (minus ? 1 : 0);
    // Each occurrence of the operator in the range is tried from left to right. The search stops
    // at range.End, so it never matches past the range. For "-" the search starts one character
    // in, so a leading minus is never split as a binary one.
    while (from + length <= range.End) {
        const std::size_t found =
            std::string_view(FText).substr(0, range.End).find(operatorText, from);
        if (found == std::string_view::npos) {
            return false;
        }
        const std::uint32_t p = static_cast<std::uint32_t>(found);
        from = p + 1;
        if (p == range.Begin) {
            if (word) {
                continue; // DIV or MOD at the start is skipped
            }
            return false;
        }
        // The operator sits at the very end, so no later occurrence can leave a right operand
        // either.
        if (p + length == range.End) {
            return false;
        }
        Spend(1);
        const TTextRange left{range.Begin, p};
        const TTextRange right{p + length, range.End};
        // The last split tried is kept even when it fails, so an invalid text can report where
        // splitting was tried.
        result.SplitTried = true;
        result.TriedLeft = left;
        result.TriedRight = right;
        // Equal bracket counts on both sides reject an operator inside brackets: in "(A+B)*C" the
        // "+" gives left "(A", which is unbalanced.
        if (!Balanced(left.Begin, left.End) || !Balanced(right.Begin, right.End)) {
            continue;
        }
        // No valid expression ends with an operator, "(" or ",", and none starts with
        // "*", "/", "^", ")" or ","; such splits are refused without classifying them.
        if (std::string_view("+-*/^(,").find(FText[left.End - 1]) != std::string_view::npos ||
            std::string_view("*/^),").find(FText[right.Begin]) != std::string_view::npos) {
            continue;
        }
        if (IsValidOperand(left, leftAccepts) && IsValidOperand(right, rightAccepts)) {
            result.Valid = true;
            result.Kind = kind;
            result.Left = left;
            result.Right = right;
            return true;
        }
    }
    return false;
}

TTermClass TTermClassifier::Classify(TTextRange range) {
    // Begin fills the high 32 bits and End the low 32 bits, so each range has its own key.
    const std::uint64_t key = (static_cast<std::uint64_t>(range.Begin) << 32) | range.End;
    if (const auto known = FKnown.find(key); known != FKnown.end()) {
        return known->second;
    }
    // Deep recursion comes from long chains of terms (brackets are limited before), so
    // running out of depth is a formula too complex, like running out of steps.
    if (FDepth >= MaxDepth) {
        throw EExpressionTooComplex("Expression is too complex");
    }
    // The depth check comes before the guard, so a refused call leaves the depth unchanged.
    DepthGuard depth(FDepth);
    // Longer pieces cost more; an 80-character range costs 1 + 10 = 11 steps.
    Spend(1 + range.Length() / 8);
    TTermClass result = ClassifyNew(range);
    // Invalid results are stored too, so a failed piece is never classified again.
    FKnown.emplace(key, result);
    return result;
}

TTermClass TTermClassifier::ClassifyNew(TTextRange range) {
    TTermClass result;
    if (range.Length() == 0) {
        return result;
    }
    const std::string_view s = Text(range);

    if (IsNumber(range)) {
        result.Valid = true;
        result.Kind = TermKind::Number;
        return result;
    }
    if (FParser.FindVariable(s) != nullptr) {
        result.Valid = true;
        result.Kind = TermKind::Variable;
        return result;
    }
    // Unary minus before a bracketed expression, a variable, a power or a function call.
    if (s[0] == '-' && s.size() > 1) {
        const TTextRange rest{range.Begin + 1, range.End};
        bool accepted = false;
        if (IsOuterBracketPair(rest)) {
            accepted = IsValidExpression(rest);
        } else {
            const TTermClass c = Classify(rest);
            accepted = c.Valid && (c.Kind == TermKind::Variable || c.Kind == TermKind::IntPower ||
                                   c.Kind == TermKind::Function1 || c.Kind == TermKind::Function2);
        }
        if (accepted) {
            result.Valid = true;
            result.Kind = TermKind::UnaryMinus;
            result.Left = rest;
            return result;
        }
    }

    // The operators, loosest first; the accepted operand forms give the grouping.
    const std::uint32_t products = MulBit | IntDivBit | ModBit | DivBit | PowBit;
    const std::uint32_t quotients = IntDivBit | ModBit | DivBit | PowBit;
    // The accepted-operand masks fix the grouping. In "A-B-C" the first "-" fails, since the right
    // operand "B-C" is no product, and the second succeeds with left "A-B", giving (A-B)-C.
    // "A/B/C" likewise becomes (A/B)/C. "A^B^C" is invalid unless bracketed, as "^" takes only
    // plain or bracketed operands.
    if (TryOperator(range, "+", TermKind::Add, Unary | SubBit | products,
                    AddBit | SubBit | products, result) ||
        TryOperator(range, "-", TermKind::Subtract, Unary | SubBit | products, products, result) ||
        TryOperator(range, "*", TermKind::Multiply, Unary | quotients, products, result) ||
        TryOperator(range, "DIV", TermKind::IntDivide, Unary | quotients, PowBit, result) ||
        TryOperator(range, "MOD", TermKind::Modulo, Unary | quotients, PowBit, result) ||
        TryOperator(range, "/", TermKind::Divide, Unary | quotients, PowBit, result) ||
        TryOperator(range, "^", TermKind::IntPower, 0, 0, result)) {
        return result;
    }

    // Function calls: NAME(argument) and NAME(first,second).
    const std::size_t bracket = s.find('(');
    if (bracket != std::string_view::npos && bracket > 0) {
        const std::string_view name = s.substr(0, bracket);
        const std::uint32_t open = range.Begin + static_cast<std::uint32_t>(bracket);
        const TTextRange call{open, range.End};
        if (FParser.FindFunctionOneParameter(name) != nullptr && IsOuterBracketPair(call) &&
            IsValidExpression(call)) {
            result.Valid = true;
            result.Kind = TermKind::Function1;
            result.Name = TTextRange{range.Begin, open};
            result.Left = call;
            return result;
        }
        if (FParser.FindFunctionTwoParameters(name) != nullptr && s.back() == ')') {
            for (std::uint32_t comma = open + 1; comma + 1 < range.End; ++comma) {
                if (FText[comma] != ',') {
                    continue;
                }
                Spend(1);
                const TTextRange first{open + 1, comma};
                const TTextRange second{comma + 1, range.End - 1};
                if (IsValidExpression(first) && IsValidExpression(second)) {
                    result.Valid = true;
                    result.Kind = TermKind::Function2;
                    result.Name = TTextRange{range.Begin, open};
                    result.Left = first;
                    result.Right = second;
                    return result;
                }
            }
        }
    }
    return result;
}
