#pragma once

#include "core/Vec2d.h"
#include "core/Vec3d.h"

struct PlaneFrame;

/// The coordinates of p in the frame: ((p − origin) · e1, (p − origin) · e2).
/// The axes are used as stored, so they scale the result when not unit length.
Vec2d ProjectToFrame(const Vec3d& p, const PlaneFrame& frame);
