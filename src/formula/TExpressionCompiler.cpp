/*
 * Turns formula text into a flat list of operations in steps that must run in this order. The text
 * is normalised (upper case, trimmed, no inner blanks), then its brackets are checked for balance
 * and depth. The whole term is classified, and a node tree is built by recursive classification.
 * Each number literal and each operation result then gets a cell, and the operations are sorted so
 * that each comes after those whose results it reads. TTermClassifier decides how a range splits;
 * BuildTerm records nodes in FNodes and counts operations per level in FSlots.
 */
#include "formula/TExpressionCompiler.h"

#include "formula/EMathError.h"
#include "formula/EMathParserError.h"
#include "formula/Rechenroutinen.h"
#include "formula/TCustomParser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Each kind other than Variable and Number becomes an operation with a result cell of its own.
bool IsOperationKind(std::uint8_t kind) {
    return kind != TermKind::Variable && kind != TermKind::Number;
}

// Unary minus and one-parameter functions read only Operand1; every other operation has a right
// child.
bool HasRightOperand(std::uint8_t kind) {
    return kind != TermKind::UnaryMinus && kind != TermKind::Function1;
}

} // namespace

TCompiledFormula TExpressionCompiler::Compile(const std::string& expression) {
    // Upper case (ASCII letters only), without leading and trailing blanks.
    FText = expression;
    // ASCII-only upper-casing, like the parser's name folding, so variable and function look-ups
    // match.
    for (char& c : FText) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    // Only spaces are trimmed: "  A+1 " gives "A+1" with offset 2.
    const std::size_t first = FText.find_first_not_of(' ');
    FText = first == std::string::npos
                ? std::string()
                : FText.substr(first, FText.find_last_not_of(' ') - first + 1);
    // Places are reported in the formula as the user gave it, before the trimming.
    const int offset = first == std::string::npos ? 0 : static_cast<int>(first);
    // Any blank still present lies inside the formula: " A +1" gives "A +1" with the blank at 1,
    // reported at place 2.
    if (const std::size_t blank = FText.find(' '); blank != std::string::npos) {
        throw Placed(EExpressionHasBlanks("Expression has blanks"),
                     offset + static_cast<int>(blank), " ");
    }

    // Only the counts decide whether to search for a culprit; equal counts in the wrong order,
    // such as ")(", are not caught here.
    const auto opening = std::count(FText.begin(), FText.end(), '(');
    const auto closing = std::count(FText.begin(), FText.end(), ')');
    if (opening != closing) {
        // The bracket left without a partner: the first ")" that closes nothing, or else
        // the last "(" still open at the end.
        std::vector<int> open;
        int unmatched = -1;
        // The scan stops at the first ")" that closes nothing.
        for (std::size_t i = 0; i < FText.size() && unmatched < 0; ++i) {
            if (FText[i] == '(') {
                open.push_back(static_cast<int>(i));
            } else if (FText[i] == ')') {
                if (open.empty()) {
                    unmatched = static_cast<int>(i);
                } else {
                    open.pop_back();
                }
            }
        }
        // For "(A+1", no ")" is stray, so the last "(" still open, at index 0, is reported with
        // the token "(".
        if (unmatched < 0 && !open.empty()) {
            unmatched = open.back();
        }
        const int place = unmatched < 0 ? -1 : offset + unmatched;
        const std::string token = unmatched < 0 ? std::string() : FText.substr(unmatched, 1);
        // More "(" than ")": the message names the missing ")".
        if (opening > closing) {
            throw Placed(EMissMatchingBracket("Missing brackets in expression (\")\")"), place,
                         token);
        }
        throw Placed(EMissMatchingBracket("Missing brackets in expression (\"(\")"), place, token);
    }

    // Brackets stacked deeper than the limit are refused before any term is judged, so that
    // no depth of brackets can make the work below recurse that deep.
    int depth = 0;
    // Only "(" raises the depth, so the first "(" that goes past MaxNestings levels is reported at
    // its own place.
    for (std::size_t i = 0; i < FText.size(); ++i) {
        if (FText[i] == '(' && ++depth > MaxNestings) {
            throw Placed(ETooManyNestings("Expression contains too many nestings"),
                         offset + static_cast<int>(i), "(");
        }
        if (FText[i] == ')') {
            --depth;
        }
    }

    // A fresh classifier is made for each compile and bound to this text and to the parser for
    // name look-ups; FNodes and FSlots are cleared of any earlier compile.
    FClassifier = std::make_unique<TTermClassifier>(FText, FParser);
    FNodes.clear();
    FSlots.clear();

    const TTextRange whole =
        FClassifier->StripBrackets(TTextRange{0, static_cast<std::uint32_t>(FText.size())});
    const TTermClass wholeClass = FClassifier->Classify(whole);
    if (!wholeClass.Valid) {
        // Message lines are separated by carriage returns.
        std::string message = "Error parsing expression:\r";
        if (wholeClass.SplitTried) {
            message += std::string(FClassifier->Text(wholeClass.TriedLeft)) + "\r" +
                       std::string(FClassifier->Text(wholeClass.TriedRight));
        } else {
            message += std::string(FClassifier->Text(whole));
        }
        // The place: the operator of the last split tried, or else the whole term.
        const TTextRange place = wholeClass.SplitTried ? TTextRange{wholeClass.TriedLeft.End,
                                                                    wholeClass.TriedRight.Begin}
                                                       : whole;
        // When a split was tried with halves [0,3) and [5,8), the place is 3 and the token is the
        // two characters at 3 and 4, taken from the untrimmed expression.
        throw Placed(ESyntaxError(message), offset + static_cast<int>(place.Begin),
                     expression.substr(offset + place.Begin, place.Length()));
    }

    TNode& root = FNodes.emplace_back();
    root.Range = whole;
    root.Term.Text = std::string(FClassifier->Text(whole));
    // Recurses through the whole tree; FNodes then holds every term.
    BuildTerm(root);

    // Cells: one per number literal and one per operation result.
    std::size_t cellCount = 0;
    std::vector<TNode*> operations;
    for (TNode& node : FNodes) {
        if (node.Term.Kind == TermKind::Number) {
            ++cellCount;
        } else if (IsOperationKind(node.Term.Kind)) {
            ++cellCount;
            operations.push_back(&node);
        }
    }
    TCompiledFormula compiled;
    // The array is value-initialised, so the result cells start at 0 until Value writes them.
    compiled.Cells = std::make_unique<double[]>(cellCount);
    std::size_t nextCell = 0;
    for (TNode& node : FNodes) {
        if (node.Term.Kind == TermKind::Number) {
            // Literals are converted once here; Value never parses them again.
            node.Cell = &compiled.Cells[nextCell++];
            *node.Cell = FClassifier->NumberValue(node.Range);
        } else if (node.Term.Kind == TermKind::Variable) {
            // A variable gets no cell of its own but uses the parser's cell, so each evaluation
            // reads its current value.
            node.Cell = FParser.FindVariable(FClassifier->Text(node.Range));
        } else {
            node.Cell = &compiled.Cells[nextCell++];
        }
    }
    // Choosing the power kind needs the exponent literal's value, so it runs only after the cells
    // are filled: X^2 becomes Square, X^2.5 becomes Power, and X^3000000000 throws ERangeError.
    for (TNode* node : operations) {
        if (node->Term.Kind == TermKind::IntPower) {
            node->Term.Kind = PowerKind(*node->Right);
        }
    }

    // Without operations the root is the only node, a number or a variable.
    if (operations.empty()) {
        // A single number or variable: one operation without routine whose result is the
        // operand itself.
        TOperation& only = compiled.Operations.emplace_back();
        only.Kind = TermKind::Variable;
        only.Operand1 = root.Cell;
        only.Result = root.Cell;
        return compiled;
    }

    // Deepest level first, within a level by slot index: every operation then comes
    // after the operations whose results it reads.
    std::stable_sort(operations.begin(), operations.end(), [](const TNode* a, const TNode* b) {
        // In A*B+C the product lies one level below the sum, so the product runs first.
        if (a->Term.Level != b->Term.Level) {
            return a->Term.Level > b->Term.Level;
        }
        // Both children of an operation share its slot index; the stable sort keeps FNodes order
        // among equal keys.
        return a->Term.Index < b->Term.Index;
    });
    compiled.Operations.resize(operations.size());
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const TNode& node = *operations[i];
        TOperation& operation = compiled.Operations[i];
        operation.Kind = node.Term.Kind;
        operation.Result = node.Cell;
        operation.Operand1 = node.Left->Cell;
        operation.Operand2 = node.Right != nullptr ? node.Right->Cell : nullptr;
        // The function's routine is looked up by the name range the classifier found.
        if (node.Term.Kind == TermKind::Function1) {
            operation.Routine =
                FParser.FindFunctionOneParameter(FClassifier->Text(node.Class.Name));
        } else if (node.Term.Kind == TermKind::Function2) {
            operation.Routine =
                FParser.FindFunctionTwoParameters(FClassifier->Text(node.Class.Name));
        } else {
            operation.Routine = Rechenroutinen::OperationRoutine(node.Term.Kind);
        }
        // This happens when a function name or an operation kind has no routine.
        if (operation.Routine == nullptr) {
            throw EParserInternalError("TParser internal error");
        }
        // Next mirrors the vector order; the last operation ends the chain with nullptr.
        operation.Next = i + 1 < operations.size() ? &compiled.Operations[i + 1] : nullptr;
    }
    return compiled;
}

// Side 1 fills the left child and side 2 the right; both children get the slot index taken by the
// parent.
TExpressionCompiler::TNode& TExpressionCompiler::AddChild(TNode& parent, TTextRange range,
                                                          int index, int side) {
    TNode& child = FNodes.emplace_back();
    child.Range = FClassifier->StripBrackets(range);
    child.Term.Text = std::string(FClassifier->Text(child.Range));
    child.Term.Level = parent.Term.Level + 1;
    child.Term.Index = index;
    child.Term.Side = side;
    child.Term.Parent = &parent.Term;
    (side == 1 ? parent.Term.LeftChild : parent.Term.RightChild) = &child.Term;
    (side == 1 ? parent.Left : parent.Right) = &child;
    return child;
}

void TExpressionCompiler::BuildTerm(TNode& node) {
    node.Class = FClassifier->Classify(node.Range);
    if (!node.Class.Valid) {
        throw EParserInternalError("TParser internal error");
    }
    node.Term.Kind = node.Class.Kind;
    if (!IsOperationKind(node.Term.Kind)) {
        return;
    }

    // The depth of the tree follows the number of terms (a chain of sums), not the
    // nesting: the brackets were counted before, and the classification has already judged
    // every operand, within its budget, on its way down.
    const std::size_t level = static_cast<std::size_t>(node.Term.Level) + 1;
    // Slots are counted per child level across the whole tree, so the second operation whose
    // operands sit at level 2 gets index 2; one past MaxSlots at any level is refused.
    if (FSlots.size() <= level) {
        FSlots.resize(level + 1, 0);
    }
    const int index = FSlots[level] + 1;
    if (index > MaxSlots) {
        throw EExpressionTooComplex("Expression is too complex");
    }
    ++FSlots[level];

    node.Term.LeftText = std::string(FClassifier->Text(node.Class.Left));
    TNode& left = AddChild(node, node.Class.Left, index, 1);
    BuildTerm(left);
    if (HasRightOperand(node.Term.Kind)) {
        node.Term.RightText = std::string(FClassifier->Text(node.Class.Right));
        TNode& right = AddChild(node, node.Class.Right, index, 2);
        BuildTerm(right);
    }
}

std::uint8_t TExpressionCompiler::PowerKind(const TNode& exponent) const {
    if (exponent.Term.Kind != TermKind::Number) {
        return TermKind::Power;
    }
    const double value = *exponent.Cell;
    const double n = std::trunc(value);
    // The range is checked before integrality, so even a fractional exponent literal beyond the
    // 32-bit range throws.
    if (!(n >= -2147483648.0 && n <= 2147483647.0)) {
        throw ERangeError("Exponent außerhalb des Bereichs: " + exponent.Term.Text);
    }
    // 2.5 truncates to 2, which differs from the literal, so the general power is used.
    if (n != value) {
        return TermKind::Power;
    }
    // 2, 3 and 4 have routines of their own without a loop; other integral exponents use IntPower.
    if (n == 2) {
        return TermKind::Square;
    }
    if (n == 3) {
        return TermKind::Cube;
    }
    if (n == 4) {
        return TermKind::FourthPower;
    }
    return TermKind::IntPower;
}
