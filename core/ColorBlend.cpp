#include "core/ColorBlend.h"

#include <cmath>
#include <numbers>

#include "core/Interpolation.h"

namespace {

// Reference white of the sRGB primaries (D65) and the CIE constants 216/24389
// and 24389/27.
constexpr double kXn = 0.9504898;
constexpr double kZn = 1.08884;
constexpr double kEpsilon = 0.008856451679035631;
constexpr double kKappa = 903.2962962962963;

bool IsVarying(const Color& start, const Color& end) {
    constexpr float tolerance = 0.0001f;
    const float s[4] = {start.r, start.g, start.b, start.a};
    const float e[4] = {end.r, end.g, end.b, end.a};
    for (int i = 0; i < 4; ++i) {
        if (s[i] < e[i] - tolerance || s[i] > e[i] + tolerance) {
            return true;
        }
    }
    return false;
}

double LabF(double t) {
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double ClampUnit(double x) {
    if (x > 1.0) {
        x = 1.0;
    }
    if (x < 0.0) {
        x = 0.0;
    }
    return x;
}

Color ClampedColorFromLab(double L, double a, double b, double alpha) {
    double red = 0.0, green = 0.0, blue = 0.0;
    LabToSrgb(L, a, b, &red, &green, &blue);
    return Color(static_cast<float>(ClampUnit(red)), static_cast<float>(ClampUnit(green)),
                 static_cast<float>(ClampUnit(blue)), static_cast<float>(alpha));
}

}  // namespace

double SrgbToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double v) {
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 0.4166666666666667) - 0.055;
}

bool SrgbToLab(double red, double green, double blue, double* L, double* a, double* b) {
    const double r = SrgbToLinear(red);
    const double g = SrgbToLinear(green);
    const double bl = SrgbToLinear(blue);
    const double X = (0.4124564 * r + 0.3575761 * g + 0.1804375 * bl) / kXn;
    const double Y = 0.2126729 * r + 0.7151522 * g + 0.072175 * bl;
    const double Z = (0.0193339 * r + 0.119192 * g + 0.9503041 * bl) / kZn;
    const double fx = LabF(X);
    const double fy = LabF(Y);
    const double fz = LabF(Z);
    if (L) *L = 116.0 * fy - 16.0;
    if (a) *a = 500.0 * (fx - fy);
    if (b) *b = 200.0 * (fy - fz);
    return true;
}

bool LabToSrgb(double L, double a, double b, double* red, double* green, double* blue) {
    const double fy = (L + 16.0) / 116.0;
    const double fx = a / 500.0 + fy;
    const double fz = fy - b / 200.0;
    const double fx3 = fx * fx * fx;
    const double fz3 = fz * fz * fz;
    const double xr = fx3 > kEpsilon ? fx3 : (116.0 * fx - 16.0) / kKappa;
    const double yr = L > kKappa * kEpsilon ? fy * fy * fy : L / kKappa;
    const double zr = fz3 > kEpsilon ? fz3 : (116.0 * fz - 16.0) / kKappa;
    const double X = kXn * xr;
    const double Y = yr;
    const double Z = kZn * zr;
    if (red) *red = LinearToSrgb(3.2404542 * X - 1.5371385 * Y - 0.4985314 * Z);
    if (green) *green = LinearToSrgb(-0.969266 * X + 1.8760108 * Y + 0.041556 * Z);
    if (blue) *blue = LinearToSrgb(0.0556434 * X - 0.2040259 * Y + 1.0572252 * Z);
    return true;
}

// --- RgbaColorBlend -------------------------------------------------------

RgbaColorBlend::RgbaColorBlend(const Color& start, const Color& end)
    : varying_(IsVarying(start, end)), start_(start), end_(end) {}

Color RgbaColorBlend::ColorAt(double t) const {
    if (!varying_) {
        return start_;
    }
    return Color(static_cast<float>(Lerp(double{start_.r}, double{end_.r}, t)),
                 static_cast<float>(Lerp(double{start_.g}, double{end_.g}, t)),
                 static_cast<float>(Lerp(double{start_.b}, double{end_.b}, t)),
                 static_cast<float>(Lerp(double{start_.a}, double{end_.a}, t)));
}

// --- LinearRgbColorBlend --------------------------------------------------

LinearRgbColorBlend::LinearRgbColorBlend(const Color& start, const Color& end)
    : varying_(IsVarying(start, end)),
      startR_(start.r), startG_(start.g), startB_(start.b), startA_(start.a),
      endR_(end.r), endG_(end.g), endB_(end.b), endA_(end.a) {
    if (varying_) {
        startR_ = SrgbToLinear(startR_);
        startG_ = SrgbToLinear(startG_);
        startB_ = SrgbToLinear(startB_);
        endR_ = SrgbToLinear(endR_);
        endG_ = SrgbToLinear(endG_);
        endB_ = SrgbToLinear(endB_);
    }
}

Color LinearRgbColorBlend::ColorAt(double t) const {
    if (!varying_) {
        return Color(static_cast<float>(startR_), static_cast<float>(startG_),
                     static_cast<float>(startB_), static_cast<float>(startA_));
    }
    return Color(static_cast<float>(LinearToSrgb(Lerp(startR_, endR_, t))),
                 static_cast<float>(LinearToSrgb(Lerp(startG_, endG_, t))),
                 static_cast<float>(LinearToSrgb(Lerp(startB_, endB_, t))),
                 static_cast<float>(Lerp(startA_, endA_, t)));
}

// --- LabColorBlend --------------------------------------------------------

LabColorBlend::LabColorBlend(const Color& start, const Color& end)
    : varying_(IsVarying(start, end)), startA_(start.a), endA_(end.a),
      startL_(start.r), startLabA_(start.g), startLabB_(start.b),
      endL_(end.r), endLabA_(end.g), endLabB_(end.b) {
    if (varying_) {
        SrgbToLab(start.r, start.g, start.b, &startL_, &startLabA_, &startLabB_);
        SrgbToLab(end.r, end.g, end.b, &endL_, &endLabA_, &endLabB_);
    }
}

Color LabColorBlend::ColorAt(double t) const {
    if (!varying_) {
        return Color(static_cast<float>(startL_), static_cast<float>(startLabA_),
                     static_cast<float>(startLabB_), static_cast<float>(startA_));
    }
    return ClampedColorFromLab(Lerp(startL_, endL_, t), Lerp(startLabA_, endLabA_, t),
                               Lerp(startLabB_, endLabB_, t), Lerp(startA_, endA_, t));
}

// --- LchColorBlend --------------------------------------------------------

namespace {

void LabToLch(double L, double a, double b, double& outL, double& outC, double& outH) {
    outL = L;
    outC = std::hypot(a, b);
    outH = std::atan2(b, a);
    if (outH < 0.0) {
        outH += 2.0 * std::numbers::pi;
    }
}

}  // namespace

LchColorBlend::LchColorBlend(const Color& start, const Color& end)
    : varying_(IsVarying(start, end)), startA_(start.a), endA_(end.a),
      startL_(start.r), startC_(start.g), startH_(start.b),
      endL_(end.r), endC_(end.g), endH_(end.b) {
    if (varying_) {
        double L = 0.0, a = 0.0, b = 0.0;
        SrgbToLab(start.r, start.g, start.b, &L, &a, &b);
        LabToLch(L, a, b, startL_, startC_, startH_);
        SrgbToLab(end.r, end.g, end.b, &L, &a, &b);
        LabToLch(L, a, b, endL_, endC_, endH_);
    }
}

Color LchColorBlend::ColorAt(double t) const {
    if (!varying_) {
        return Color(static_cast<float>(startL_), static_cast<float>(startC_),
                     static_cast<float>(startH_), static_cast<float>(startA_));
    }
    const double L = Lerp(startL_, endL_, t);
    const double C = Lerp(startC_, endC_, t);
    const double h = startH_ + t * AngleDifference(startH_, endH_);
    return ClampedColorFromLab(L, C * std::cos(h), C * std::sin(h), Lerp(startA_, endA_, t));
}
