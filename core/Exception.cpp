#include "core/Exception.h"

#include <utility>

namespace zr {

Exception::Exception(std::string message) : message_(std::move(message)) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    return message_.c_str();
}

void Exception::Raise() const
{
    throw Exception(*this);
}

}  // namespace zr
