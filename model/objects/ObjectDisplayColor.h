#pragma once

#include "core/Color.h"

class SimObject;

/// The colour an object is shown with by default: that of the object it
/// belongs to, else its kind's default colour. Until the kinds' colour table
/// exists this is the default of the object's own colour attribute (mid grey
/// when it has none), so objects keep the colour they were declared with.
Color GetObjectDisplayColor(const SimObject& object);
