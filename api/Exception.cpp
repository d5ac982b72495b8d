#include "api/Exception.h"

namespace Quorvix {

Exception::Exception(const std::string& message) : message_(message) {}

Exception::Exception(const char* file, int line, const std::string& message)
    : message_("Internal Quorvix SDK error at line " + std::to_string(line) + " of file " +
               std::string(file ? file : "") + ": " + message)
{
}

Exception::Exception(const Exception& other) = default;
Exception& Exception::operator=(const Exception& other) = default;
Exception::~Exception() = default;

const char* Exception::what() const noexcept { return message_.c_str(); }

std::string Exception::GetMessage() const { return message_; }

}  // namespace Quorvix
