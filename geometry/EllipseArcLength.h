#pragma once

#include <functional>

struct Ellipse3d;

/// The speed of the ellipse's angle parametrisation,
/// theta -> |cos(theta) secondAxis - sin(theta) firstAxis|. The function
/// holds its own copy of the axes.
std::function<double(double)> GetArcLengthDerivative(const Ellipse3d& ellipse);

/// Simpson's rule on one interval: (f(a) + 4 f((a + b) / 2) + f(b)) (b - a) / 6.
double SimpsonIntegrate(const std::function<double(double)>& f, double a, double b);

/// Composite Simpson's rule over `count` equal intervals of [a, b]; each
/// interval evaluates its own three points. 0 when count < 1.
double SimpsonIntegrate(const std::function<double(double)>& f, double a, double b, int count);
