#include "core/Color.h"

#include <cmath>
#include <cstdio>

#include "core/EnumNameTable.h"
#include "core/TextConversion.h"
#include "core/TrimChars.h"

namespace {

// One component as a packed byte: the single-precision product truncated
// toward zero. Components outside 0 to 1 saturate instead of overflowing the
// byte (a float to integer conversion out of range is undefined).
uint32_t PackComponent(float component) {
    const float scaled = component * 255.0f;
    if (!(scaled > 0.0f)) {  // also NaN
        return 0;
    }
    if (scaled >= 255.0f) {
        return 255;
    }
    return static_cast<uint32_t>(scaled);
}

uint32_t PackWithAlphaByte(const Color& c, uint32_t alphaByte) {
    return (PackComponent(c.r) << 24) | (PackComponent(c.g) << 16) | (PackComponent(c.b) << 8) |
           alphaByte;
}

// The component times 255, rounded half away from zero, in upper-case hex with
// at least two digits. Components above 1 give more digits.
void AppendHexComponent(std::string& out, float component) {
    const long value = std::lround(component * 255.0f);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(static_cast<int>(value)));
    out += buffer;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Color* Color::Clone() const {
    return new Color(*this);
}

const EnumNameTable& GetColorNameTable() {
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(1, "amber");
        t.AddEntry(2, "aqua");
        t.AddEntry(3, "azure");
        t.AddEntry(4, "beige");
        t.AddEntry(5, "black");
        t.AddEntry(6, "blue");
        t.AddEntry(7, "brown");
        t.AddEntry(8, "chartreuse");
        t.AddEntry(9, "clear");
        t.AddEntry(0, "custom");
        t.AddEntry(10, "darkblue");
        t.AddEntry(11, "darkgrey");
        t.AddEntry(12, "darkgreen");
        t.AddEntry(13, "darkred");
        t.AddEntry(14, "grey");
        t.AddEntry(15, "green");
        t.AddEntry(16, "ivory");
        t.AddEntry(17, "lightgrey");
        t.AddEntry(23, "magenta");
        t.AddEntry(22, "mint");
        t.AddEntry(24, "navy");
        t.AddEntry(18, "olive");
        t.AddEntry(19, "orange");
        t.AddEntry(20, "pink");
        t.AddEntry(21, "purple");
        t.AddEntry(25, "red");
        t.AddEntry(26, "rose");
        t.AddEntry(27, "salmon");
        t.AddEntry(28, "teal");
        t.AddEntry(29, "turquoise");
        t.AddEntry(30, "vermilion");
        t.AddEntry(31, "violet");
        t.AddEntry(32, "wheat");
        t.AddEntry(33, "white");
        t.AddEntry(34, "yellow");
        t.SetDefaultValue(0);
        return t;
    }();
    return table;
}

const std::unordered_map<int32_t, Color>& GetColorByKeyTable() {
    static const std::unordered_map<int32_t, Color> table = {
        {0, Color::BLACK},        {1, Color::AMBER},       {2, Color::AQUA},
        {3, Color::AZURE},        {4, Color::BEIGE},       {5, Color::BLACK},
        {6, Color::BLUE},         {7, Color::BROWN},       {8, Color::CHARTREUSE},
        {9, Color::CLEAR},        {10, Color::DARK_BLUE},  {11, Color::DARK_GRAY},
        {12, Color::DARK_GREEN},  {13, Color::DARK_RED},   {14, Color::GRAY},
        {15, Color::GREEN},       {16, Color::IVORY},      {17, Color::LIGHT_GRAY},
        {18, Color::OLIVE},       {19, Color::ORANGE},     {20, Color::PINK},
        {21, Color::PURPLE},      {22, Color::MINT},       {23, Color::MAGENTA},
        {24, Color::NAVY},        {25, Color::RED},        {26, Color::ROSE},
        {27, Color::SALMON},      {28, Color::TEAL},       {29, Color::TURQUOISE},
        {30, Color::VERMILION},   {31, Color::VIOLET},     {32, Color::WHEAT},
        {33, Color::WHITE},       {34, Color::YELLOW},
    };
    return table;
}

const std::unordered_map<uint32_t, int32_t>& GetKeyByPackedColorTable() {
    static const std::unordered_map<uint32_t, int32_t> table = [] {
        const auto& byKey = GetColorByKeyTable();
        std::unordered_map<uint32_t, int32_t> t;
        // Two pairs of keys share a packed value. Visiting 1..34 and then 0
        // makes the later key win in both: opaque black answers 0 ("custom")
        // rather than 5, and opaque (0, 0, 0.5) answers 24 ("navy") rather
        // than 10.
        auto visit = [&](int32_t key) {
            const auto it = byKey.find(key);
            if (it == byKey.end()) {
                return;
            }
            // Only "clear" keeps its own alpha; every other named colour is
            // found by its opaque form.
            const uint32_t alphaByte = key == 9 ? PackComponent(it->second.a) : 255u;
            t[PackWithAlphaByte(it->second, alphaByte)] = key;
        };
        for (int32_t key = 1; key <= 34; ++key) {
            visit(key);
        }
        visit(0);
        return t;
    }();
    return table;
}

uint32_t PackColor(const Color& color) {
    return PackWithAlphaByte(color, PackComponent(color.a));
}

int32_t ColorKeyFromName(const std::string& text) {
    std::string name;
    for (char c : ToLower(text)) {
        if (c != ' ') {
            name += c;
        }
    }
    const EnumNameTable& table = GetColorNameTable();
    if (table.HasIdentifier(name)) {
        return table.ValueFromIdentifier(name);
    }
    if (name == "gray") return 14;
    if (name == "darkgray") return 11;
    if (name == "lightgray" || name == "silver") return 17;
    if (name == "cyan") return 2;
    return 0;
}

Color ColorFromName(const std::string& text) {
    return ColorFromKey(ColorKeyFromName(text));
}

Color ColorFromKey(int32_t key) {
    const auto& table = GetColorByKeyTable();
    const auto it = table.find(key);
    return it != table.end() ? it->second : Color(0.0f, 0.0f, 0.0f, 1.0f);
}

int32_t ColorKeyFromColor(const Color& color) {
    const auto& table = GetKeyByPackedColorTable();
    auto it = table.find(PackColor(color));
    if (it != table.end()) {
        return it->second;
    }
    it = table.find(PackWithAlphaByte(color, 255u));
    return it != table.end() ? it->second : 0;
}

std::string ColorNameFromColor(const Color& color) {
    return GetColorNameTable().IdentifierFromValue(ColorKeyFromColor(color));
}

std::string ColorNameFromKey(int32_t key) {
    return GetColorNameTable().IdentifierFromValue(key);
}

bool IsHexColorText(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return false;
    }
    std::size_t i = text.find_first_not_of('#');
    for (; i < text.size(); ++i) {
        if (HexDigitValue(text[i]) < 0) {
            return false;
        }
    }
    return true;
}

Color ColorFromHexText(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    if (!IsHexColorText(trimmed)) {
        return Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    const std::size_t first = trimmed.find_first_not_of('#');
    const std::size_t digits = first == std::string::npos ? 0 : trimmed.size() - first;
    float parts[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t pair = 0; pair < digits / 2 && pair < 4; ++pair) {
        const std::size_t at = first + 2 * pair;
        const int value = HexDigitValue(trimmed[at]) * 16 + HexDigitValue(trimmed[at + 1]);
        parts[pair] = static_cast<float>(value) / 255.0f;
    }
    return Color(parts[0], parts[1], parts[2], parts[3]);
}

std::string ColorToHexRgb(const Color& color) {
    std::string out = "#";
    AppendHexComponent(out, color.r);
    AppendHexComponent(out, color.g);
    AppendHexComponent(out, color.b);
    return out;
}

std::string ColorToHexRgba(const Color& color) {
    std::string out = ColorToHexRgb(color);
    AppendHexComponent(out, color.a);
    return out;
}
