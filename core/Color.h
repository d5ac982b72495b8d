#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

class EnumNameTable;

/// The internal colour: red, green, blue and alpha as single-precision
/// components, nominally 0 to 1 (alpha 0 transparent, 1 opaque). Components are
/// never clamped on construction.
class Color {
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// Opaque black.
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color(const Color&) = default;
    constexpr Color& operator=(const Color&) = default;
    constexpr virtual ~Color() {}

    /// A new heap copy; the caller owns it.
    virtual Color* Clone() const;

    constexpr bool operator==(const Color& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }

    // The 34 named colours. Each has a key in the colour-name table (see
    // GetColorNameTable); DARK_BLUE and NAVY hold the same value.
    static const Color AMBER;
    static const Color AQUA;
    static const Color AZURE;
    static const Color BEIGE;
    static const Color BLACK;
    static const Color BLUE;
    static const Color BROWN;
    static const Color CHARTREUSE;
    static const Color CLEAR;
    static const Color DARK_BLUE;
    static const Color DARK_GRAY;
    static const Color DARK_GREEN;
    static const Color DARK_RED;
    static const Color GRAY;
    static const Color GREEN;
    static const Color IVORY;
    static const Color LIGHT_GRAY;
    static const Color MAGENTA;
    static const Color MINT;
    static const Color NAVY;
    static const Color OLIVE;
    static const Color ORANGE;
    static const Color PINK;
    static const Color PURPLE;
    static const Color RED;
    static const Color ROSE;
    static const Color SALMON;
    static const Color TEAL;
    static const Color TURQUOISE;
    static const Color VERMILION;
    static const Color VIOLET;
    static const Color WHEAT;
    static const Color WHITE;
    static const Color YELLOW;
};

// Constant-initialised, so the key tables may read them from any static
// initialiser without depending on the order of translation units.
inline constexpr Color Color::AMBER{1.0f, 191.0f / 255.0f, 0.0f, 1.0f};
inline constexpr Color Color::AQUA{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::AZURE{0.0f, 127.0f / 255.0f, 1.0f, 1.0f};
inline constexpr Color Color::BEIGE{245.0f / 255.0f, 245.0f / 255.0f, 220.0f / 255.0f, 1.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::BROWN{139.0f / 255.0f, 69.0f / 255.0f, 19.0f / 255.0f, 1.0f};
inline constexpr Color Color::CHARTREUSE{127.0f / 255.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::DARK_BLUE{0.0f, 0.0f, 0.5f, 1.0f};
inline constexpr Color Color::DARK_GRAY{0.25f, 0.25f, 0.25f, 1.0f};
inline constexpr Color Color::DARK_GREEN{0.0f, 0.5f, 0.0f, 1.0f};
inline constexpr Color Color::DARK_RED{0.5f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::IVORY{1.0f, 1.0f, 240.0f / 255.0f, 1.0f};
inline constexpr Color Color::LIGHT_GRAY{0.75f, 0.75f, 0.75f, 1.0f};
inline constexpr Color Color::MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::MINT{189.0f / 255.0f, 252.0f / 255.0f, 201.0f / 255.0f, 1.0f};
inline constexpr Color Color::NAVY{0.0f, 0.0f, 0.5f, 1.0f};
inline constexpr Color Color::OLIVE{107.0f / 255.0f, 142.0f / 255.0f, 35.0f / 255.0f, 1.0f};
inline constexpr Color Color::ORANGE{1.0f, 0.5f, 0.0f, 1.0f};
inline constexpr Color Color::PINK{1.0f, 181.0f / 255.0f, 197.0f / 255.0f, 1.0f};
inline constexpr Color Color::PURPLE{155.0f / 255.0f, 48.0f / 255.0f, 1.0f, 1.0f};
inline constexpr Color Color::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::ROSE{1.0f, 0.0f, 127.0f / 255.0f, 1.0f};
inline constexpr Color Color::SALMON{250.0f / 255.0f, 128.0f / 255.0f, 114.0f / 255.0f, 1.0f};
inline constexpr Color Color::TEAL{0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
inline constexpr Color Color::TURQUOISE{64.0f / 255.0f, 224.0f / 255.0f, 208.0f / 255.0f, 1.0f};
inline constexpr Color Color::VERMILION{227.0f / 255.0f, 66.0f / 255.0f, 52.0f / 255.0f, 1.0f};
inline constexpr Color Color::VIOLET{127.0f / 255.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::WHEAT{245.0f / 255.0f, 222.0f / 255.0f, 179.0f / 255.0f, 1.0f};
inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::YELLOW{1.0f, 1.0f, 0.0f, 1.0f};

/// Colour names and their keys ("amber" 1 ... "yellow" 34, "custom" 0); the
/// identifier is also the display name and every miss answers 0 / "custom".
const EnumNameTable& GetColorNameTable();
/// Key to colour for the 34 named keys, plus key 0 mapped to BLACK.
const std::unordered_map<int32_t, Color>& GetColorByKeyTable();
/// Packed colour (see PackColor) to key; opaque black answers 0 and opaque
/// (0, 0, 0.5) answers 24 ("navy").
const std::unordered_map<uint32_t, int32_t>& GetKeyByPackedColorTable();

/// Red in the highest byte, then green, blue and alpha; each byte is the
/// component times 255 truncated toward zero.
uint32_t PackColor(const Color& color);

/// The key that the text names: lower-cased, blanks removed, then looked up
/// among the colour names (also "gray", "darkgray", "lightgray", "silver",
/// "cyan"); 0 when the text names no colour.
int32_t ColorKeyFromName(const std::string& text);
/// ColorFromKey(ColorKeyFromName(text)); BLACK for a text naming no colour.
Color ColorFromName(const std::string& text);
/// The named colour of a key; opaque black for a key without entry.
Color ColorFromKey(int32_t key);
/// The key of a named colour; alpha is ignored except that transparent black
/// is "clear". 0 for any other colour.
int32_t ColorKeyFromColor(const Color& color);
/// The colour's name, "custom" when it is not a named colour.
std::string ColorNameFromColor(const Color& color);
/// The key's name, "custom" for a key without entry.
std::string ColorNameFromKey(int32_t key);

/// True for "#" + 6 or 8 hex digits (several leading "#" allowed as long as the
/// whole text is 7 or 9 characters). The text is not trimmed.
bool IsHexColorText(const std::string& text);
/// Reads #RRGGBB or #RRGGBBAA (blanks around are ignored); any other text gives
/// opaque black.
Color ColorFromHexText(const std::string& text);
/// "#RRGGBB" in upper-case hex.
std::string ColorToHexRgb(const Color& color);
/// "#RRGGBBAA" in upper-case hex.
std::string ColorToHexRgba(const Color& color);
