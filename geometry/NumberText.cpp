#include "geometry/NumberText.h"

#include <vector>

#include "core/Parse.h"

std::string FormatVec3d(const Vec3d& value, int precision)
{
    // The list writer has exactly this form, keeping the sign of -0.0.
    return FormatDoubleList({value.x, value.y, value.z}, ',', precision);
}

Vec3d ParseVec3d(std::string_view text, const Vec3d& defaultValue)
{
    std::string_view trimmed;
    if (!TrimToNonBlank(text, trimmed)) {
        return defaultValue;
    }
    std::vector<double> items;
    ParseDoubleList(trimmed, ',', 0.0, items);
    items.resize(3, 0.0);
    return Vec3d(items[0], items[1], items[2]);
}
