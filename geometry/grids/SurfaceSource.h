#pragma once

#include "geometry/BoundingBoxImpl.h"
#include "geometry/grids/SurfaceConnection.h"

#include "core/Vec3f.h"

#include <string>
#include <vector>

namespace geometry {

class Geometry;

/// What a surface map needs of the scene object it is built over. Scene
/// objects and their bodies live above this layer, so the model implements
/// this narrow interface for its walkable actors (and for anything else a map
/// is built over); the connectors come from the navigation network once it
/// exists.
class SurfaceSource {
public:
    virtual ~SurfaceSource();

    /// Brings the object's geometry up to date (its handles) before the map
    /// reads it.
    virtual void PrepareSurface() = 0;
    /// The walkable surface: the first geometry of the object's body; null
    /// when the object has no body or the body no first geometry.
    virtual const Geometry* GetSurfaceGeometry() const = 0;
    /// Whether the object's body holds any geometry at all.
    virtual bool HasAnySurfaceGeometry() const = 0;
    /// The bounding box of the object's body in single precision (empty, with
    /// max < min, when there is nothing).
    virtual BoundingBoxImpl<Vec3f> GetSurfaceBounds() const = 0;
    /// Whether the object is a walkable actor (connectors draw their second
    /// object only then).
    virtual bool IsWalkableSurface() const = 0;
    /// The object's name, for messages.
    virtual std::string GetSurfaceName() const = 0;
    /// The connectors that join this object to others; drawn with its surface.
    virtual std::vector<SurfaceConnection> GetSurfaceConnections() const = 0;

protected:
    SurfaceSource() = default;
    SurfaceSource(const SurfaceSource&) = default;
    SurfaceSource& operator=(const SurfaceSource&) = default;
};

}  // namespace geometry
