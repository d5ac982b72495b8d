#pragma once

#include "api/Export.h"

namespace Quorvix {

/// A colour of red, green, blue and alpha components, nominally 0 to 1 (alpha
/// 0 transparent, 1 opaque); nothing is checked or clamped. Colours are
/// stored in the model in single precision, so a colour read back can differ
/// from the one set beyond about seven digits.
class QX_API Color {
public:
    /// (0, 0, 0, 1): opaque black.
    Color();
    /// Opaque.
    Color(double red, double green, double blue);
    Color(double red, double green, double blue, double alpha);

    double GetRed() const;
    double GetGreen() const;
    double GetBlue() const;
    double GetAlpha() const;

    /// All four components equal as doubles (a NaN component is never equal).
    bool operator==(const Color& other) const;
    /// The same as operator==, for the language bindings.
    bool InternalEquals(const Color& other) const;
    /// A hash that agrees with operator== (0.0 and -0.0 hash alike).
    int InternalHashCode() const;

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

private:
    double red_;
    double green_;
    double blue_;
    double alpha_;
};

}  // namespace Quorvix
