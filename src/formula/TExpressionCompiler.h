#pragma once

#include "formula/TOperation.h"
#include "formula/TTermClassifier.h"
#include "formula/TermRecord.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class TCustomParser;

// A compiled formula: its operations in the order one pass must run them, and the cells
// of its number literals and operation results, which the operations point at.
struct TCompiledFormula {
    std::vector<TOperation> Operations;
    std::unique_ptr<double[]> Cells;
};

// Turns a formula text into an operation chain: normalises and checks the text, builds
// the term tree level by level within the nesting and complexity limits, creates one
// operation per operation term and chains them deepest level first.
//
// Nesting is what brackets (a function call's included) enclose: a formula may stack at
// most MaxNestings of them. A long plain chain such as a sum of a thousand terms makes a
// deep term tree but no nesting; only the work budget of the classification limits it.
class TExpressionCompiler {
public:
    static constexpr int MaxNestings = 20; // brackets around the innermost operand
    static constexpr int MaxSlots = 50;    // operations per level of the term tree

    explicit TExpressionCompiler(const TCustomParser& parser) : FParser(parser) {}

    // Throws the evaluator's errors for a faulty formula, ERangeError for an integral
    // exponent literal beyond 32 bits and EConvertError for a literal beyond a Double.
    TCompiledFormula Compile(const std::string& expression);

private:
    struct TNode {
        TermRecord Term;
        TTextRange Range;
        TTermClass Class;
        TNode* Left = nullptr;
        TNode* Right = nullptr;
        double* Cell = nullptr; // the value this term hands to its parent
    };

    void BuildTerm(TNode& node);
    TNode& AddChild(TNode& parent, TTextRange range, int index, int side);
    std::uint8_t PowerKind(const TNode& exponent) const;

    const TCustomParser& FParser;
    std::string FText;
    std::unique_ptr<TTermClassifier> FClassifier;
    std::deque<TNode> FNodes; // level-0 term first; a deque keeps references valid
    std::vector<int> FSlots;  // operations so far on each level of the term tree
};
