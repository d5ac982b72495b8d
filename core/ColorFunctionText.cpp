#include "core/ColorFunctionText.h"

#include "core/ColorText.h"
#include "core/Parse.h"

std::string FormatColorList(const std::vector<Color>& colors, char separator, int precision)
{
    std::string text = "[";
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += FormatColorText(colors[i], precision);
    }
    return text + "]";
}

Color ParseColorComponents(std::string_view text)
{
    std::vector<float> items;
    ParseFloatList(text, ',', 0.0f, items);
    Color color(0.0f, 0.0f, 0.0f, 1.0f);
    float* components[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < items.size() && i < 4; ++i) {
        *components[i] = items[i];
    }
    return color;
}

void ParseColorList(std::string_view text, char separator, const Color& defaultColor, std::vector<Color>& colors)
{
    if (text.empty()) {
        return;
    }
    for (std::string_view item : SplitListItems(text, separator)) {
        colors.push_back(ColorFromText(item, defaultColor));
    }
}
