#pragma once

#include <exception>
#include <string>

#include "api/Export.h"

namespace Quorvix {

/// The one error type of the interface. Its message is a sentence for a person
/// to read; where a call is missing it names the call to make first.
class QX_API Exception : public std::exception {
public:
    /// Stores the message unchanged.
    explicit Exception(const std::string& message);
#ifndef SWIG
    /// For internal consistency checks: "Internal Quorvix SDK error at line
    /// <line> of file <file>: <message>". `file` is the caller's source path.
    Exception(const char* file, int line, const std::string& message);
#endif
    Exception(const Exception& other);
    Exception& operator=(const Exception& other);
    ~Exception() override;

    /// The message; valid as long as this exception object.
    const char* what() const noexcept override;

    /// A copy of the message (the same text as what()).
    std::string GetMessage() const;

private:
    std::string message_;
};

}  // namespace Quorvix
