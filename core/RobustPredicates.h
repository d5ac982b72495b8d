#pragma once

#include "core/Vec2d.h"

/// The orientation of three points with an exact sign: positive when a, b, c
/// turn counter-clockwise (x towards y), negative when clockwise, 0 when they
/// are collinear. The magnitude approximates twice the signed triangle area.
/// Cheap floating point when that is provably right, otherwise an adaptive
/// exact evaluation; never allocates.
double Orient2d(const Vec2d& a, const Vec2d& b, const Vec2d& c);
