#pragma once

// WalkableSurface: the record a walkable actor keeps about its walking
// surface: the bounding box of its geometry, the edge length of one cell of
// its obstacle map (the size in use and the size asked for), and, once the
// navigation network has been built, the obstacle map itself.
//
// The cell size keeps at least 40 cells across the narrower horizontal side
// of the box, but never goes below 5 mm. Coordinates are Y-up: x and z span
// the horizontal plane.
//
// Threads: changed on the caller's thread while the project is edited or
// compiled; SetObstacleMap is called by one work unit per actor while the
// network is built; during a run it is only read, from many threads.

#include <memory>

#include "core/Vec3f.h"

namespace geometry {
class Geometry;
class ObstacleMap;
}  // namespace geometry

class WalkableSurface {
public:
    /// The smallest cell edge, metres.
    static constexpr float S_minimumCellSize = 0.005f;
    /// Cells kept across the narrower side of the box.
    static constexpr float S_minimumCellsAcross = 40.0f;

    /// Empty box, both cell sizes 0.1, no map.
    WalkableSurface();
    /// As the default, then UpdateFromGeometry.
    explicit WalkableSurface(const geometry::Geometry* geometry);
    /// The cell sizes and a clone of the map; the box is left empty.
    WalkableSurface(const WalkableSurface& other);
    WalkableSurface& operator=(const WalkableSurface&) = delete;
    virtual ~WalkableSurface();

    /// A new record on the heap, as the copy constructor makes it.
    virtual WalkableSurface* Clone() const;

    /// Whether the geometry is a triangle mesh with at least one triangle
    /// whose projection onto the horizontal plane is a proper triangle.
    static bool HasHorizontalArea(const geometry::Geometry* geometry);

    /// Empties the box; then, when the geometry has horizontal area, takes
    /// its box and derives the cell size (false otherwise, the cell size
    /// unchanged).
    bool UpdateFromGeometry(const geometry::Geometry* geometry);
    /// Derives the cell size from a requested size (bounded by MaxCellSize)
    /// and the stored box.
    void SetCellSize(float size);
    void SetMaxCellSize(float size) { maxCellSize_ = size; }

    float GetCellSize() const { return cellSize_; }
    float GetMaxCellSize() const { return maxCellSize_; }
    const Vec3f& GetBoundsMin() const { return boundsMin_; }
    const Vec3f& GetBoundsMax() const { return boundsMax_; }
    /// While any minimum coordinate exceeds its maximum.
    bool IsBoxEmpty() const;

    /// Takes ownership of the map (null allowed) and deletes the previous one.
    void SetObstacleMap(geometry::ObstacleMap* map);
    geometry::ObstacleMap* GetObstacleMap() const { return obstacleMap_; }

    /// False without a map; else whether the cell under the point is walkable.
    bool IsWalkableAt(const Vec3f& point) const;
    /// Metres to the nearest obstacle the map stores for the point; 0 without
    /// a map or off the walkable cells.
    float GetClearanceAt(const Vec3f& point) const;

private:
    // The map operations that need the map's class (WalkableSurfaceMap.cpp).
    static geometry::ObstacleMap* CloneObstacleMap(const geometry::ObstacleMap* map);
    static void DeleteObstacleMap(geometry::ObstacleMap* map) noexcept;

    void ResetBox();
    // The cell size from a base size and the stored box.
    void DeriveCellSize(float base);

    Vec3f boundsMin_;
    Vec3f boundsMax_;
    float cellSize_ = 0.1f;
    float maxCellSize_ = 0.1f;
    geometry::ObstacleMap* obstacleMap_ = nullptr;  // owned
};
