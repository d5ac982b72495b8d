#include "api/GlobalId.h"

#include <cstring>
#include <exception>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include "api/detail/GlobalIdImpl.h"
#include "api/detail/ValueHash.h"
#include "model/objects/RandomGlobalID.h"

namespace Quorvix {

namespace {

qx::UuidBytes ParseBytes(const std::string& text)
{
    qx::UuidBytes bytes{};
    try {
        const boost::uuids::uuid uuid = boost::uuids::string_generator()(text);
        std::memcpy(bytes.data(), uuid.data, bytes.size());
    } catch (...) {
        // Unreadable text gives the nil identifier; callers check IsValid().
        bytes.fill(0);
    }
    return bytes;
}

}  // namespace

const GlobalId GlobalId::INVALID;

GlobalId::GlobalId() : impl_(std::make_shared<const GlobalIdImpl>(qx::UuidBytes{})) {}

GlobalId::GlobalId(const std::string& guid) : impl_(std::make_shared<const GlobalIdImpl>(ParseBytes(guid))) {}

GlobalId::GlobalId(std::shared_ptr<const GlobalIdImpl> impl) : impl_(std::move(impl)) {}

GlobalId GlobalId::GlobalIdFromImpl(GlobalIdImpl* impl) { return GlobalId(std::shared_ptr<const GlobalIdImpl>(impl)); }

GlobalId GlobalId::Generate()
{
    // Shares the one generator and lock of the process with object creation.
    return GlobalId(std::make_shared<const GlobalIdImpl>(NewRandomGlobalID().bytes));
}

std::string GlobalId::GetString() const
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < impl_->bytes.size(); ++i) {
        const unsigned byte = impl_->bytes[i];
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 15]);
        if (i == 3 || i == 5 || i == 7 || i == 9)
            text.push_back('-');
    }
    return text;
}

bool GlobalId::IsValid() const
{
    for (const auto byte : impl_->bytes)
        if (byte != 0)
            return true;
    return false;
}

bool GlobalId::operator==(const GlobalId& other) const { return impl_->bytes == other.impl_->bytes; }
bool GlobalId::operator!=(const GlobalId& other) const { return !(*this == other); }

bool GlobalId::operator<(const GlobalId& other) const
{
    return std::memcmp(impl_->bytes.data(), other.impl_->bytes.data(), impl_->bytes.size()) < 0;
}

bool GlobalId::InternalEquals(const GlobalId& other) const { return *this == other; }

int GlobalId::InternalCompare(const GlobalId& other) const
{
    if (*this < other)
        return -1;
    if (other < *this)
        return 1;
    return 0;
}

std::uint64_t GlobalId::GetHash() const
{
    std::uint64_t seed = 0;
    for (const auto byte : impl_->bytes)
        seed = detail::HashCombine(seed, byte);
    return seed;
}

int GlobalId::InternalHashCode() const { return detail::LowHashCode(GetHash()); }

}  // namespace Quorvix
