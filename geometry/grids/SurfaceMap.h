#pragma once

// Surface map: a raster picture of one walkable surface seen from above.
//
// A map owns exactly one grid access (made by its subclass) and knows how to
// fill it. Two codings follow one another:
//
//   built coding (after a rasterise step):
//     maximum value  free surface
//     blocked value  rim and obstacles
//     unset value    off the surface
//   distance coding (after ConvertMarkers):
//     blocked value  off the surface, rim, obstacles, padding
//     unset value    free, distance still to come
//     0 .. maximum   a distance in tenths of a cell
//
// Calling order for a usable map: one rasterise step; ConvertMarkers;
// UpdateOutline; Finalize (the padding); then the subclass's own propagation.

#include "core/Plane3d.h"
#include "core/Vec3f.h"
#include "geometry/grids/ImageGridAccess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace geometry {

class Geometry;
class SurfaceSource;

/// Base of the obstacle and approach maps: the padding and the build state,
/// the three ways of rasterising a surface into the grid and the padding step.
class SurfaceMap {
public:
    /// Build states.
    static constexpr int32_t S_Unpadded = 0;
    static constexpr int32_t S_PaddingPending = 1;
    static constexpr int32_t S_Padded = 2;

    virtual ~SurfaceMap();

    /// A deep copy, accessor and grid included; owned by the caller.
    virtual SurfaceMap* Clone() const = 0;
    /// The padding step: cells within the padding of a blocked cell become
    /// blocked; the build state becomes `S_Padded`.
    virtual void Finalize();
    /// Writes the reading accessor's image.
    virtual void WriteImage(const std::string& path, bool fitToValues) const;
    /// The map's accessor, owned by the map for its whole life.
    virtual const ImageGridAccess& GetAccess() const = 0;
    /// The same accessor, for writing.
    virtual ImageGridAccess& GetMutableAccess() = 0;
    /// Hook between `ConvertMarkers` and `Finalize`; does nothing here.
    virtual void UpdateOutline();

    /// Rasterises the object's surface (its body's first geometry and its
    /// connectors) and the obstacles over the object's bounding box widened by
    /// cell size + max(cell size, padding) + padding. Null obstacles are
    /// skipped. False, changing nothing, for a null object or one without
    /// geometry; false as well when its bounding box is empty.
    bool RasteriseSurface(SurfaceSource* object, const std::vector<const Geometry*>& obstacles, float cellSize,
                          float padding);
    /// Marks as free the cells around a connector's points (within `range`)
    /// that are walkable in the first, second or third map (the third only
    /// where the first has no surface). Maps two and three may be null.
    bool RasteriseCompound(const std::vector<Vec3f>& points, float range, const SurfaceMap* first,
                           const SurfaceMap* second, const SurfaceMap* third, float cellSize, float padding);
    /// Marks as free the cells, over the source's area widened by cell size +
    /// margin, that are walkable in the source or in any of the further maps.
    bool RasteriseFromMap(const SurfaceMap& source, const std::vector<const SurfaceMap*>& maps, float cellSize,
                          float padding, float margin);
    /// Clips every face of the geometry's mesh by the planes in order and
    /// draws what remains with the distance; nothing for a geometry without a
    /// mesh.
    void RasteriseGeometry(const Geometry* geometry, const std::vector<const Plane3d*>& planes, double distance);
    /// Built coding -> distance coding: unset cells become blocked, then
    /// maximum cells become unset.
    void ConvertMarkers();

    /// The cell size (model units) of a surface's map-resolution setting:
    /// 0 -> 0.5, 1 -> 0.2, 2 -> 0.1, 3 -> 0.05, 4 -> 0.02, 5 -> 0.01; any
    /// other value 0.1.
    static float S_GetCellSize(int32_t resolution);

    float GetPadding() const { return padding_; }
    int32_t GetBuildState() const { return buildState_; }

protected:
    SurfaceMap() = default;
    SurfaceMap(const SurfaceMap& other) = default;
    SurfaceMap& operator=(const SurfaceMap&) = delete;

    /// Model units; set by the rasterise steps, read by `Finalize`.
    float padding_ = 0.0f;
    int32_t buildState_ = S_Unpadded;
};

}  // namespace geometry
