#pragma once

/// Small scalar helpers for interpolating numbers, angles (radians) and values
/// on a periodic scale. All work in double precision and never fail.

/// The larger of low and the smaller of x and high; low wins when low > high.
double Clamp(double x, double low, double high);

/// (1 - t)·a + t·b; t outside [0, 1] extrapolates.
double Lerp(double a, double b, double t);
/// b·t + (1 - t)·a in single precision.
float Lerp(float a, float b, float t);

/// b - a brought into [-π, π): the signed turn from a to b along the shorter way.
double AngleDifference(double a, double b);

/// a + AngleDifference(a, b)·t; the result is not wrapped again.
double LerpAngle(double a, double b, double t);

/// x moved by a whole number of periods into the interval between first
/// (included) and second (excluded); the period is |second - first| and the
/// bounds may come in either order. Equal bounds return first.
double WrapToRange(double x, double first, double second);

/// The signed shortest difference b - a on a periodic scale of period
/// high - low, in [-(high - low)/2, (high - low)/2); 0 when low equals high.
double PeriodicDifference(double a, double b, double low, double high);
