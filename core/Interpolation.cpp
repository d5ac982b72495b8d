#include "core/Interpolation.h"

#include <cmath>
#include <numbers>

double Clamp(double x, double low, double high) {
    const double capped = x < high ? x : high;
    return low > capped ? low : capped;
}

double Lerp(double a, double b, double t) {
    return (1.0 - t) * a + t * b;
}

float Lerp(float a, float b, float t) {
    return b * t + (1.0f - t) * a;
}

double AngleDifference(double a, double b) {
    constexpr double pi = std::numbers::pi;
    double d = std::fmod(b - a + pi, 2.0 * pi) - pi;
    if (d < -pi) {
        d += 2.0 * pi;
    }
    return d;
}

double LerpAngle(double a, double b, double t) {
    return a + AngleDifference(a, b) * t;
}

double WrapToRange(double x, double first, double second) {
    if (first == second) {
        return first;
    }
    const double low = first < second ? first : second;
    const double period = first < second ? second - first : first - second;
    const double r = std::fmod(x - low, period) + first;
    if (first < second) {
        return r < first ? r + period : r;
    }
    return r > first ? r - period : r;
}

double PeriodicDifference(double a, double b, double low, double high) {
    const double h = (high - low) / 2.0;
    if (h == 0.0) {
        return 0.0;
    }
    return WrapToRange(b - a, -h, h);
}
