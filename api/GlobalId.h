#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/Export.h"

namespace Quorvix {

class QX_API GlobalIdImpl;

namespace detail {
class ValueAccess;
}

/// The identifier of a project object: a 16-byte UUID. The nil identifier
/// (all bytes zero) is the invalid one: getters return it for "no object".
/// A GlobalId never changes; copies share one immutable block.
class QX_API GlobalId {
public:
    /// The nil (invalid) identifier.
    GlobalId();
    /// Reads "7a050c65-383a-4320-b778-68ca166a8d42": 32 hexadecimal digits of
    /// either case, with hyphens in the 8-4-4-4-12 places or none at all,
    /// optionally in braces, nothing else around. Any other text gives the
    /// nil identifier; this never throws (check IsValid()).
    GlobalId(const std::string& guid);

    /// A new random (version 4) identifier.
    static GlobalId Generate();

    /// The canonical text: lower-case hexadecimal digits in groups of
    /// 8-4-4-4-12 joined by "-".
    std::string GetString() const;
    /// False for the nil identifier.
    bool IsValid() const;

    bool operator==(const GlobalId& other) const;
    bool operator!=(const GlobalId& other) const;
    /// Byte-wise order, bytes compared as unsigned values.
    bool operator<(const GlobalId& other) const;
    /// The same as operator==, for the language bindings.
    bool InternalEquals(const GlobalId& other) const;
    /// -1, 0 or 1 as this sorts before, with or after the other.
    int InternalCompare(const GlobalId& other) const;
    /// A 64-bit hash of the 16 bytes.
    std::uint64_t GetHash() const;
    /// The low 32 bits of GetHash(), for the language bindings.
    int InternalHashCode() const;

    /// The nil identifier.
    static const GlobalId INVALID;

private:
    friend class detail::ValueAccess;
    explicit GlobalId(std::shared_ptr<const GlobalIdImpl> impl);
    /// Takes ownership of a filled block.
    static GlobalId GlobalIdFromImpl(GlobalIdImpl* impl);
    const GlobalIdImpl& GetImpl() const { return *impl_; }

    std::shared_ptr<const GlobalIdImpl> impl_;
};

}  // namespace Quorvix
