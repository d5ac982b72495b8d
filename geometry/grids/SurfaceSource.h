#pragma once

#include "geometry/grids/SurfaceConnection.h"

#include <string>
#include <vector>

class Body;

namespace geometry {

/// What a surface map needs of the scene object it is built over. Scene
/// objects live above this layer, so the model implements this narrow
/// interface for its walkable actors (and for anything else a map is built
/// over); the connectors come from the navigation network once it exists.
class SurfaceSource {
public:
    virtual ~SurfaceSource();

    /// Brings the object's geometry up to date before the map reads it.
    virtual void PrepareSurface() = 0;
    /// The object's body; null when it has none.
    virtual const Body* GetSurfaceBody() const = 0;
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
