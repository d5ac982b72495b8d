#pragma once

#include "geometry/Geometry.h"

/// One part of an edit handle: a geometry (held by one reference, never null)
/// and whether ray picking considers it.
class HandleEntry {
public:
    /// Throws zr::Exception for a null geometry.
    HandleEntry(geometry::Geometry* geometry, bool pickable);
    HandleEntry(const HandleEntry& other);
    HandleEntry& operator=(const HandleEntry& other);
    ~HandleEntry();

    const geometry::Geometry* GetGeometry() const { return geometry; }

    bool pickable = true;

private:
    geometry::Geometry* geometry = nullptr;
};
