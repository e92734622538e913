#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// The one base of the evaluator's errors: the parser's own family (EMathParserError), the
// arithmetic family (EMathError), and the range and conversion errors (ERangeError,
// EConvertError). Each class knows its name, so that tools can print "CLASS: MESSAGE".
// Where the place of the fault is known, `Position` is its character index in the formula as
// given (counting from 0) and `Token` the text found there; otherwise Position is -1 and
// Token empty.
class EFormulaError : public std::runtime_error {
public:
    explicit EFormulaError(const std::string& message) : std::runtime_error(message) {}
    virtual const char* ClassName() const noexcept = 0;

    int Position = -1;
    std::string Token;
};

// `error` with its place in the formula, for `throw Placed(ESyntaxError(...), ...)` (the
// static type thrown stays the derived class).
template <typename Error> Error Placed(Error error, int position, std::string token) {
    error.Position = position;
    error.Token = std::move(token);
    return error;
}
