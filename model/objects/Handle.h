#pragma once

#include <vector>

#include "model/objects/HandleEntry.h"

/// An edit handle of a scene object: the geometries it shows and whether it
/// follows transforms of the object.
struct Handle {
    std::vector<HandleEntry> entries;
    bool movable = false;
};
