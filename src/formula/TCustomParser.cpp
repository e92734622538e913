/*
 * Keeps the evaluator's name tables: variables and functions are stored in upper case, kept sorted
 * by inserting at the lower bound, and found by binary search. SetExpression hands the text to
 * TExpressionCompiler and keeps the resulting operation vector and cell array. Value walks
 * FCallsBegin to FCallsEnd and calls CheckResult only when a result is not finite. Compiled
 * operations point at variable cells, so each defined value lives in its own heap cell whose
 * address never moves.
 */
#include "formula/TCustomParser.h"

#include "formula/EMathError.h"
#include "formula/FloatingPointFlags.h"
#include "formula/TExpressionCompiler.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Only ASCII a to z are raised; every other byte passes through unchanged, which matches the
// compiler's folding of the formula text.
std::string UpperCase(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

bool IsIdentifier(std::string_view name) {
    auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (name.empty() || !letter(name[0])) {
        return false;
    }
    return std::all_of(name.begin() + 1, name.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Binary search by Name, valid only while the list stays sorted; every insertion here uses this
// same position, which keeps that order.
template <typename List> auto LowerBound(List& list, std::string_view name) {
    return std::lower_bound(list.begin(), list.end(), name,
                            [](const auto& entry, std::string_view n) { return entry.Name < n; });
}

// Exact match or end(): in {"A","X"}, a search for "B" lands on "X", which does not match, so the
// result is end().
template <typename List> auto Find(List& list, std::string_view name) {
    const auto it = LowerBound(list, name);
    return it != list.end() && it->Name == name ? it : list.end();
}

} // namespace

TCustomParser::TCustomParser() {
    FVariables.reserve(16);
    FFunctions1.reserve(32);
    FFunctions2.reserve(8);
}

TCustomParser::~TCustomParser() = default;

// The pointers are cleared together with the storage, so Value sees a null FResult and returns 0
// rather than reading freed cells.
void TCustomParser::ReleaseCompiled() {
    FCallsBegin = nullptr;
    FCallsEnd = nullptr;
    FResult = nullptr;
    FOperations.clear();
    FCells.reset();
}

void TCustomParser::SetExpression(const std::string& text) {
    // The old chain is dropped before compiling, so a failed compile leaves nothing compiled
    // rather than the previous formula.
    ReleaseCompiled();
    FExpression = text;
    FParserError = false;
    if (text.empty()) {
        return;
    }
    try {
        TExpressionCompiler compiler(*this);
        TCompiledFormula compiled = compiler.Compile(text);
        FOperations = std::move(compiled.Operations);
        FCells = std::move(compiled.Cells);
        // The compiler places the root operation last, so its result cell is the formula's value.
        FResult = FOperations.back().Result;
        // A formula that is a single number or variable has nothing to call.
        const bool calls = FOperations.back().Routine != nullptr;
        FCallsBegin = FOperations.data();
        // An empty call range makes Value return the cell of the number or variable directly.
        FCallsEnd = calls ? FOperations.data() + FOperations.size() : FOperations.data();
    } catch (const EMathParserError& error) {
        FParserError = true;
        ReleaseCompiled();
        // With a handler set, the error ends here after the handler runs; without one it is
        // rethrown. Errors of other families, such as ERangeError, always propagate after the
        // release.
        if (!FOnParserError) {
            throw;
        }
        FOnParserError(*this, error);
    } catch (...) {
        ReleaseCompiled();
        throw;
    }
}

void TCustomParser::CheckResult(const TOperation& operation) {
    // Run the operation once more with clean flags to learn which error it met. A
    // division by zero or an overflow is named before an invalid operation, as a routine
    // may go on from the infinity it made (1/tan(0) first divides, then nothing else).
    FloatingPointFlags::Clear();
    operation.Routine(operation);
    const int flags = FloatingPointFlags::Raised();
    FloatingPointFlags::Clear();
    if (flags & FE_DIVBYZERO) {
        throw EZeroDivide();
    }
    if (flags & FE_OVERFLOW) {
        throw EOverflow();
    }
    if (flags & FE_INVALID) {
        throw EInvalidOp();
    }
    // No flag: the operation only passed on an infinity or NaN that a variable held.
    const bool finiteOperands =
        std::isfinite(*operation.Operand1) &&
        (operation.Operand2 == nullptr || std::isfinite(*operation.Operand2));
    // For example, a variable X holding infinity in X+1 raises no flag and has a non-finite
    // operand, so Value keeps the infinity as its result.
    if (!finiteOperands) {
        return;
    }
    // Finite operands and yet no finite result: an error all the same.
    if (std::isnan(*operation.Result)) {
        throw EInvalidOp();
    }
    throw EOverflow();
}

// An existing name only gets its new value, so a compiled formula sees it on the next Value
// without recompiling. The name check applies only to new names: "xmod" is refused because it
// contains MOD.
double* TCustomParser::DefineVariable(const std::string& name, double value) {
    const std::string upper = UpperCase(name);
    if (const auto it = Find(FVariables, upper); it != FVariables.end()) {
        *it->Cell = value;
        return it->Cell;
    }
    if (!IsIdentifier(name) || upper.find("DIV") != std::string::npos ||
        upper.find("MOD") != std::string::npos) {
        throw EBadName(name);
    }
    // A separate heap cell keeps its address when FOwnCells or FVariables grow.
    FOwnCells.push_back(std::make_unique<double>(value));
    double* cell = FOwnCells.back().get();
    InsertVariable(upper, cell);
    return cell;
}

// A name that is already registered keeps its cell; the derived object's cell is stored but not
// owned.
void TCustomParser::AddBuiltInVariable(const std::string& name, double* cell) {
    const std::string upper = UpperCase(name);
    if (Find(FVariables, upper) == FVariables.end()) {
        InsertVariable(upper, cell);
    }
}

void TCustomParser::InsertVariable(const std::string& name, double* cell) {
    FVariables.insert(LowerBound(FVariables, name), TNamedCell{name, cell});
}

// The chain goes first because it points into the cells that are about to be freed.
void TCustomParser::RemoveVariables() {
    ReleaseCompiled();
    FVariables.clear();
    FOwnCells.clear();
    FExpression.clear();
}

double* TCustomParser::FindVariable(std::string_view name) const {
    const auto it = Find(FVariables, name);
    return it != FVariables.end() ? it->Cell : nullptr;
}

TRoutine TCustomParser::FindFunctionOneParameter(std::string_view name) const {
    const auto it = Find(FFunctions1, name);
    return it != FFunctions1.end() ? it->Routine : nullptr;
}

TRoutine TCustomParser::FindFunctionTwoParameters(std::string_view name) const {
    const auto it = Find(FFunctions2, name);
    return it != FFunctions2.end() ? it->Routine : nullptr;
}

// A duplicate throws std::logic_error, which is not an evaluator error, so no error handler sees
// it.
void TCustomParser::AddFunctionOneParameter(const std::string& name, TRoutine routine) {
    const std::string upper = UpperCase(name);
    if (Find(FFunctions1, upper) != FFunctions1.end()) {
        throw std::logic_error("Funktion doppelt registriert: " + upper);
    }
    FFunctions1.insert(LowerBound(FFunctions1, upper), TNamedRoutine{upper, routine});
}

void TCustomParser::AddFunctionTwoParameters(const std::string& name, TRoutine routine) {
    const std::string upper = UpperCase(name);
    if (Find(FFunctions2, upper) != FFunctions2.end()) {
        throw std::logic_error("Funktion doppelt registriert: " + upper);
    }
    FFunctions2.insert(LowerBound(FFunctions2, upper), TNamedRoutine{upper, routine});
}
