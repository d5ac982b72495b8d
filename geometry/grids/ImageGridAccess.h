#pragma once

// Grid access: one image grid placed in the world.
//
// A grid lies in the horizontal plane of a floor (the model is Y-up): columns
// run along +X, rows along +Z, and y is only the height of the grid plane.
//
//        +X (columns) ->
//   +Z   (0,0) (1,0) (2,0) ...      origin = world position of the low corner
//   |    (0,1) (1,1) ...            of cell (0, 0); cell (c, r) covers
//   v    ...                        origin + [c, c+1) x cell size in X and
//                                   origin + [r, r+1) x cell size in Z
//
// Cells hold distances in tenths of a cell (the value scale is 10), or one of
// three markers just below the cell type's largest value:
//
//   value          16-bit   32-bit        meaning
//   minimum             0            0    distance 0
//   maximum         65495   4294967255    largest distance (type max - 40)
//   blocked         65505   4294967265    cannot be entered (type max - 30)
//   unset           65515   4294967275    walkable, distance still to come (max - 20)
//
// Distances cross this interface in cells (value / 10); callers multiply by
// the cell size for model units. A distance becomes a value by truncating
// 10 x d toward zero and keeping the low 16 or 32 bits, without clamping, so
// a negative distance wraps to the top of the range.
//
// `ImageGridAccessImpl<Base, T>` implements the interface once for both cell
// widths; the obstacle and approach refinements add what their maps need.
//
// Threads: nothing here locks. A grid is written by one thread while its map
// is built and only read afterwards.

#include "core/UniformRandomInterface.h"
#include "core/Vec2f.h"
#include "core/Vec3f.h"
#include "geometry/grids/GridCorner.h"
#include "geometry/grids/GridOutline.h"
#include "geometry/grids/GridProbe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace geometry {

class SurfaceMap;

/// One grid placed in the world; see the file comment for the cell encoding.
/// Every operation that reads or writes cells needs an allocated grid; on an
/// accessor without one they see a grid of 0 x 0 cells.
class ImageGridAccess {
public:
    /// Optional random source of the distance propagation (empty = no jitter).
    using RandomSource = std::shared_ptr<zr::UniformRandomInterface>;

    /// Image flags of `WriteImageWithOverlays`: fixed range, dark floor,
    /// white blocked, white unset (a missing entry counts as false).
    using ImageFlags = std::vector<bool>;

    virtual ~ImageGridAccess();

    /// A new accessor of the same final class with the same placement and a
    /// copy of the grid; owned by the caller.
    virtual ImageGridAccess* Clone() const = 0;

    /// Places and sizes the grid over the box from `minCorner` of `size`:
    /// ceil((size - 0.0001) / cellSize) columns (X) and rows (Z), centred on the
    /// box, cells filled with the distance. When the grid already has exactly
    /// that many columns and rows nothing changes, not even the placement.
    virtual void Allocate(const Vec3f& minCorner, const Vec3f& size, float cellSize, double fillDistance) = 0;
    /// `Allocate` with every cell at the cell type's largest value.
    virtual void AllocateFilled(const Vec3f& minCorner, const Vec3f& size, float cellSize) = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    /// Column and row (whole numbers) of the cell holding the point; -1 for a
    /// point less than one cell before the low edge.
    virtual Vec2f WorldToCell(const Vec3f& point) const = 0;
    /// The world centre of a cell at the grid's height.
    virtual Vec3f CellToWorld(const Vec2f& cell) const = 0;
    /// Whether the point falls on a cell of the grid. A point less than one
    /// cell before the low edge reads column or row 0.
    virtual bool Contains(const Vec3f& point) const = 0;
    /// Stores the distance in the point's cell; nothing outside the grid.
    virtual void SetDistanceAt(const Vec3f& point, double distance) = 0;
    /// The distance stored at the point (markers included, as value / 10).
    /// Outside the grid: the blocked distance.
    virtual double GetDistanceAt(const Vec3f& point) const = 0;
    /// Point on the grid and its value a distance (not a marker).
    virtual bool HasDistanceAt(const Vec3f& point) const = 0;
    /// Whether the point's cell holds the unset value; false outside the grid.
    virtual bool IsUnsetAt(const Vec3f& point) const = 0;
    virtual double GetMinDistance() const = 0;
    virtual double GetMaxDistance() const = 0;
    virtual double GetBlockedDistance() const = 0;
    virtual double GetUnsetDistance() const = 0;

    // Drawing; cells outside the grid are skipped one by one.
    virtual void DrawTriangle(const Vec3f& a, const Vec3f& b, const Vec3f& c, double distance) = 0;
    virtual void DrawLine(const Vec3f& a, const Vec3f& b, double distance) = 0;
    virtual void DrawPoint(const Vec3f& point, double distance) = 0;
    /// Rings along the grid edge, ceil(width / cell size) of them (at least 1,
    /// at most half the columns and half the rows).
    virtual void DrawBorder(double width, double distance) = 0;
    virtual void DrawBorderCell(double distance) = 0;

    // Distance propagation over unset cells; each returns the largest distance
    // reached (cells).
    virtual double PropagateFromPolyline(const std::vector<Vec3f>& points, double startDistance,
                                         double limitDistance, const RandomSource& random, bool flag) = 0;
    virtual double PropagateFromValue(double value, double startDistance, double limitDistance,
                                      const RandomSource& random, bool flag) = 0;
    virtual double PropagateFromRange(double low, double high, double startDistance, double limitDistance,
                                      const RandomSource& random, bool flag) = 0;

    // Whole-grid rules.
    /// Replaces distances within [low, high] (clamped to the distance values,
    /// so markers are never replaced).
    virtual void ReplaceRange(double low, double high, double newDistance) = 0;
    /// Unset cells get the distance; returns 10 x the distance.
    virtual double ReplaceUnset(double newDistance) = 0;
    virtual void Fill(double distance) = 0;
    virtual void FillUnset() = 0;
    /// Replaces values within [low, high], markers included.
    virtual void ReplaceAnyRange(double low, double high, double newDistance) = 0;
    virtual void UnsetRange(double low, double high) = 0;
    /// Inside where `map` or `first` has a distance, or `second` has one where
    /// `map` does not cover the cell; outside elsewhere. `first` and `second`
    /// may be null.
    virtual void MergeFromMaps(const SurfaceMap& map, const SurfaceMap* first, const SurfaceMap* second,
                               double insideDistance, double outsideDistance) = 0;
    /// Inside where `map` or any non-null map of the list has a distance.
    virtual void MergeFromMapList(const SurfaceMap& map, std::vector<const SurfaceMap*> maps,
                                  double insideDistance, double outsideDistance) = 0;
    /// Takes over the blocked and unset cells of another map's coverage.
    virtual void CopyFromMap(const SurfaceMap& map) = 0;

    // Ray probes (ranges and steps in model units).
    virtual bool FindNearestList(const Vec3f& point, float range, float step, std::vector<GridProbe>& probes) = 0;
    virtual bool FindNearest(const Vec3f& point, float range, float step, GridProbe& probe) = 0;
    virtual bool FindBestAlongList(const Vec3f& point, float range, float step, bool seekHigher, bool strict,
                                   std::vector<GridProbe>& probes) = 0;
    virtual bool FindBestAlong(const Vec3f& point, float range, float step, bool seekHigher, bool strict,
                               GridProbe& probe) = 0;
    virtual bool MeasureMonotoneRun(const Vec3f& point, const Vec3f& direction, float range, float* out) = 0;
    virtual bool FindBlockedCrossing(const Vec3f& from, const Vec3f& to, Vec3f* lastFree, Vec3f* firstBlocked) = 0;

    /// Appends the sharp corners of the blocked region; does nothing here.
    virtual void FindCorners(std::vector<GridCorner>& corners) const;
    /// The boundary runs of the blocked cells; a cleared outline here.
    virtual GridOutline GetOutline() const;

    /// Writes the grid as an RGB PNG image with corners and outline on top.
    virtual void WriteImageWithOverlays(const std::string& path, const ImageFlags& flags,
                                        const std::vector<GridCorner>& corners, const GridOutline& outline) const = 0;
    /// `WriteImageWithOverlays` with flags [not fitToValues] and no overlays.
    virtual void WriteImage(const std::string& path, bool fitToValues) const = 0;
    /// width x height x bytes per cell.
    virtual int64_t GetByteSize() const = 0;

    // Placement.
    /// World position of the low corner of cell (0, 0); y is the grid height.
    const Vec3f& GetOrigin() const { return origin_; }
    /// (columns x cell size, height of the placed box, rows x cell size).
    const Vec3f& GetExtent() const { return extent_; }
    float GetCellSize() const { return cellSize_; }

protected:
    ImageGridAccess() = default;
    ImageGridAccess(const ImageGridAccess& other) = default;
    ImageGridAccess& operator=(const ImageGridAccess&) = delete;

    Vec3f origin_;
    Vec3f extent_;
    float cellSize_ = 0.0f;
};

}  // namespace geometry
