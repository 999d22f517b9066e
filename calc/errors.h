// The errors the calculation raises. Each carries the one message the user is shown: message() gives
// it whole, what() the same as a C string (cut at the first NUL, should a typed text hold one).
//
//   EConvertError  "'<text>' is not a valid floating point value"   a text TextToNumber rejects
//   EZeroDivide    "Floating point division by zero"                x / 0 with x != 0
//   EInvalidOp     "Invalid floating point operation"               0 / 0
//   EOverflow      "Floating point overflow"                        a value too large for a double
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zvenar {

class ECalcError : public std::exception {
public:
    explicit ECalcError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }
    // The class's own name, for scripts that tell errors apart ("EConvertError", ...).
    virtual const char* className() const noexcept = 0;

private:
    std::string message_;
};

class EConvertError final : public ECalcError {
public:
    explicit EConvertError(const std::string& text)
        : ECalcError("'" + text + "' is not a valid floating point value") {}
    const char* className() const noexcept override { return "EConvertError"; }
};

class EZeroDivide final : public ECalcError {
public:
    EZeroDivide() : ECalcError("Floating point division by zero") {}
    const char* className() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp final : public ECalcError {
public:
    EInvalidOp() : ECalcError("Invalid floating point operation") {}
    const char* className() const noexcept override { return "EInvalidOp"; }
};

class EOverflow final : public ECalcError {
public:
    EOverflow() : ECalcError("Floating point overflow") {}
    const char* className() const noexcept override { return "EOverflow"; }
};

// The message as an error box shows it: a full stop is appended when the message is not empty and
// its last character sorts above "." (so "... by zero" gains one, "...!" or "...)" do not).
inline std::string withFinalFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

}  // namespace zvenar
