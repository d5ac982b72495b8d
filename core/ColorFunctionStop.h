#pragma once

#include "core/Color.h"

/// One stop of a colour function's gradient: the colour at a value.
struct ColorStop {
    double value = 0.0;
    Color color;
};
