#pragma once

#include <compare>
#include <cstddef>
#include <functional>

/// One user attribute that refers to an object: the user's index and the type
/// id of the attribute holding the reference. An entry stands for the whole
/// attribute, whatever number of references to the object it holds.
struct ObjectUse {
    int userIndex = -1;
    int attributeTypeId = -1;

    friend constexpr auto operator<=>(const ObjectUse&, const ObjectUse&) = default;
    friend constexpr bool operator==(const ObjectUse&, const ObjectUse&) = default;
};

template <>
struct std::hash<ObjectUse> {
    std::size_t operator()(const ObjectUse& use) const noexcept
    {
        return std::hash<long long>()((static_cast<long long>(use.userIndex) << 32) ^
                                      static_cast<unsigned int>(use.attributeTypeId));
    }
};
