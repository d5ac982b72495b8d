#include "model/objects/HandleEntry.h"

#include "core/Exception.h"

HandleEntry::HandleEntry(geometry::Geometry* geometry_, bool pickable_) : pickable(pickable_), geometry(geometry_)
{
    if (geometry == nullptr) {
        throw zr::Exception("A handle entry needs a geometry; none was given.");
    }
    zr::AddReference(geometry);
}

HandleEntry::HandleEntry(const HandleEntry& other) : pickable(other.pickable), geometry(other.geometry)
{
    zr::AddReference(geometry);
}

HandleEntry& HandleEntry::operator=(const HandleEntry& other)
{
    // Reference first, so assigning an entry to itself keeps its geometry.
    zr::AddReference(other.geometry);
    zr::ReleaseReference(geometry);
    geometry = other.geometry;
    pickable = other.pickable;
    return *this;
}

HandleEntry::~HandleEntry()
{
    zr::ReleaseReference(geometry);
}
