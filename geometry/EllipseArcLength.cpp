#include "geometry/EllipseArcLength.h"

#include <cmath>

#include "geometry/Ellipse3d.h"

std::function<double(double)> GetArcLengthDerivative(const Ellipse3d& ellipse)
{
    const Vec3d first = ellipse.firstAxis;
    const Vec3d second = ellipse.secondAxis;
    return [first, second](double angle) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return std::sqrt(std::pow(c * second.x - s * first.x, 2) + std::pow(c * second.y - s * first.y, 2) +
                         std::pow(c * second.z - s * first.z, 2));
    };
}

double SimpsonIntegrate(const std::function<double(double)>& f, double a, double b)
{
    return (f(a) + 4.0 * f((a + b) / 2.0) + f(b)) * (b - a) / 6.0;
}

double SimpsonIntegrate(const std::function<double(double)>& f, double a, double b, int count)
{
    double sum = 0.0;
    if (count < 1) {
        return sum;
    }
    const double h = (b - a) / count;
    for (int i = 0; i < count; ++i) {
        const double x0 = h * i + a;
        const double x1 = h * (i + 1) + a;
        sum += (f(x0) + 4.0 * f((x0 + x1) / 2.0) + f(x1)) * (x1 - x0) / 6.0;
    }
    return sum;
}
