#pragma once

#include "core/Color.h"

/// Colour blends: each is built once from a start and an end colour and then
/// asked for the colour at any t (0 gives the start, 1 the end; values outside
/// extrapolate). The costly colour-space conversions happen at construction,
/// so ColorAt stays cheap.
///
/// A blend whose start and end differ by at most 0.0001 in every component is
/// not varying: it skips the conversion and answers the start colour for
/// every t.

/// sRGB encoded value to linear light (IEC 61966-2-1).
double SrgbToLinear(double c);
/// Linear light to sRGB encoded value.
double LinearToSrgb(double v);
/// sRGB (encoded, 0 to 1) to CIE L*a*b* with the sRGB primaries; any output
/// may be null. Always returns true.
bool SrgbToLab(double red, double green, double blue, double* L, double* a, double* b);
/// CIE L*a*b* to encoded sRGB; outputs are not clamped and any may be null.
/// Always returns true.
bool LabToSrgb(double L, double a, double b, double* red, double* green, double* blue);

/// Straight blend of the encoded components.
class RgbaColorBlend {
public:
    RgbaColorBlend(const Color& start, const Color& end);
    Color ColorAt(double t) const;

private:
    bool varying_;
    Color start_;
    Color end_;
};

/// Blend in linear light: the mid-point of black and white is the encoding of
/// linear 0.5 (about 0.7354), not 0.5.
class LinearRgbColorBlend {
public:
    LinearRgbColorBlend(const Color& start, const Color& end);
    Color ColorAt(double t) const;

private:
    bool varying_;
    double startR_, startG_, startB_;  // linear light when varying
    double startA_;
    double endR_, endG_, endB_;
    double endA_;
};

/// Blend in CIE L*a*b*; the resulting red, green and blue are clamped to [0, 1].
class LabColorBlend {
public:
    LabColorBlend(const Color& start, const Color& end);
    Color ColorAt(double t) const;

private:
    bool varying_;
    double startA_;
    double endA_;
    double startL_, startLabA_, startLabB_;  // the start's red, green, blue when not varying
    double endL_, endLabA_, endLabB_;
};

/// Blend in lightness, chroma and hue (from L*a*b*); the hue turns along the
/// shorter arc. The resulting red, green and blue are clamped to [0, 1].
class LchColorBlend {
public:
    LchColorBlend(const Color& start, const Color& end);
    Color ColorAt(double t) const;

private:
    bool varying_;
    double startA_;
    double endA_;
    double startL_, startC_, startH_;  // hue in radians, 0 to 2π; red, green, blue when not varying
    double endL_, endC_, endH_;
};
