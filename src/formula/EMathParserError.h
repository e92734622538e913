/*
 * Every compile error of a formula is one of these classes, all under EMathParserError and so
 * under EFormulaError. Each class only overrides ClassName, so a handler that catches
 * EMathParserError still prints the exact kind. The derived classes inherit the message
 * constructor; the compiler attaches place and token afterwards through Placed.
 */
#pragma once

#include "formula/EFormulaError.h"

#include <string>

// The parser's own error family. Compile errors of a formula are reported with one of these,
// with the place of the fault where the compiler knows it (EFormulaError).
class EMathParserError : public EFormulaError {
public:
    explicit EMathParserError(const std::string& message) : EFormulaError(message) {}
    const char* ClassName() const noexcept override { return "EMathParserError"; }
};

class ESyntaxError : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "ESyntaxError"; }
};

// Thrown when a blank is left inside the formula after leading and trailing blanks are trimmed.
class EExpressionHasBlanks : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "EExpressionHasBlanks"; }
};

// Thrown when one tree level would hold more operations than the compiler's MaxSlots.
class EExpressionTooComplex : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "EExpressionTooComplex"; }
};

class ETooManyNestings : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "ETooManyNestings"; }
};

class EMissMatchingBracket : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "EMissMatchingBracket"; }
};

class EBadName : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "EBadName"; }
};

// Thrown when a term accepted as a whole fails when it is rebuilt, or when an operation finds no
// routine.
class EParserInternalError : public EMathParserError {
public:
    using EMathParserError::EMathParserError;
    const char* ClassName() const noexcept override { return "EParserInternalError"; }
};
