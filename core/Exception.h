#pragma once

#include <exception>
#include <string>

namespace zr {

/// The internal exception of the core. Internal code throws it with a full
/// sentence as its message; the interface layer turns it into the exported
/// exception at the boundary.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    Exception(const Exception& other) = default;
    Exception& operator=(const Exception& other) = default;
    ~Exception() override;

    /// The message; valid as long as the exception.
    const char* what() const noexcept override;

    /// Throws a copy of this exception (same code and message).
    [[noreturn]] virtual void Raise() const;

    int Code() const noexcept { return code_; }
    const std::string& Message() const noexcept { return message_; }

private:
    int code_ = -1;  // every exception made from a message carries -1
    std::string message_;
};

}  // namespace zr
