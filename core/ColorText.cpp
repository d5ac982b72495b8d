#include "core/ColorText.h"

#include <vector>

#include "core/Parse.h"

Color ColorFromText(std::string_view text, const Color& defaultColor)
{
    std::string_view trimmed;
    if (!TrimToNonBlank(text, trimmed)) {
        return defaultColor;
    }
    std::vector<float> items;
    ParseFloatList(trimmed, ',', 0.0f, items);
    Color color(0.0f, 0.0f, 0.0f, 1.0f);
    float* components[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
        *components[i] = items[i];
    }
    return color;
}

std::string FormatColorText(const Color& color, int precision)
{
    return FormatDoubleList({color.r, color.g, color.b, color.a}, ',', precision);
}
