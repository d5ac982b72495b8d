#pragma once

// Obstacle map: the clearance field of one walkable surface.
//
// Its grid's cells end up holding the distance (tenths of a cell) to the
// nearest cell that cannot be entered, with the sharp corners of the
// obstacles, the outline of the blocked cells before padding and the largest
// clearance found beside it.
//
// Life: constructed empty (16-bit cells); one Build* call rasterises the
// surface, switching to 32-bit cells first when the surface is too large for
// 16-bit clearances; Finalize (run by the network manager as a work unit of
// its own) converts the markers, keeps the outline, pads, propagates the
// clearance and collects the corners; afterwards the map is only read, by any
// number of threads at once.

#include "core/Vec3f.h"
#include "geometry/grids/AvailableSpaceRecord.h"
#include "geometry/grids/GridCorner.h"
#include "geometry/grids/GridOutline.h"
#include "geometry/grids/GridProbe.h"
#include "geometry/grids/ObstacleImageGridAccess.h"
#include "geometry/grids/SurfaceMap.h"

#include <memory>
#include <string>
#include <vector>

namespace geometry {

class Geometry;
class SurfaceSource;

class ObstacleMap : public SurfaceMap {
public:
    /// Padding 0, state 0, an empty 16-bit accessor, no corners, a cleared
    /// outline, max clearance 0.
    ObstacleMap();
    /// An independent copy: the accessor and its grid are cloned.
    ObstacleMap(const ObstacleMap& other);
    ~ObstacleMap() override;

    ObstacleMap* Clone() const override;
    /// Converts the markers, keeps the outline, pads, propagates the clearance
    /// from the blocked cells and collects the corners.
    void Finalize() override;
    /// The clearance image (cells at the floor of the range black) with the
    /// corners in white and the outline in magenta. Throws zr::Exception when
    /// the map has no grid (its build failed before one was placed) or the
    /// file cannot be written.
    void WriteImage(const std::string& path, bool fitToValues) const override;
    const ObstacleImageGridAccess& GetAccess() const override;
    ObstacleImageGridAccess& GetMutableAccess() override;
    /// The outline becomes the accessor's outline of the blocked cells.
    void UpdateOutline() override;

    /// Builds the map over a walkable object with the given obstacle
    /// geometries (null entries skipped). False, after logging, when the
    /// surface cannot be rasterised.
    virtual bool Build(SurfaceSource* object, const std::vector<const Geometry*>& geometries, double cellSize,
                       double padding);
    /// Builds the map over a connector's shape and the up to three maps it
    /// joins (second and third may be null).
    virtual bool BuildCompound(const std::vector<Vec3f>& shape, float width, const SurfaceMap* first,
                               const SurfaceMap* second, const SurfaceMap* third, double cellSize, double padding);
    /// Builds the map over another map's area widened by `margin`, open where
    /// the source or any of `maps` is open.
    virtual bool BuildFromMap(const SurfaceMap& source, const std::vector<const SurfaceMap*>& maps, double cellSize,
                              double padding, double margin);
    /// Builds the map over an object with the source's cell size, padding and
    /// blocked and unset cells.
    virtual bool BuildLike(SurfaceSource* object, const SurfaceMap& source);

    /// The accessor's obstacle search with the distance raised to at least 1.5
    /// cell sizes.
    virtual bool FindObstacleNear(const Vec3f& point, float radius, float minimumStep, float distance,
                                  GridProbe& probe) const;
    virtual bool FindObstacleNearAnyDistance(const Vec3f& point, float radius, float minimumStep,
                                             GridProbe& probe) const;
    virtual bool IsClearAround(const Vec3f& point, float radius, float minimumStep,
                               std::vector<GridProbe>& probes) const;
    virtual bool GetDirectionBetween(const Vec3f& from, const Vec3f& to, Vec3f& direction) const;

    /// Appends the accessor's corners that stand clear of their own obstacle:
    /// the cell 0.1 along the corner direction holds a distance and is not
    /// clear around within 1.0.
    void CollectCorners();
    /// The 32 segment radii of free space around the point, up to `radius`
    /// (model units), measured to the obstacles before padding.
    AvailableSpaceRecord GetAvailableSpace(const Vec3f& point, float radius) const;

    const std::vector<GridCorner>& GetCorners() const { return corners_; }
    const GridOutline& GetOutline() const { return outline_; }
    /// The largest clearance the propagation reached, in cells; 0 before
    /// Finalize.
    double GetMaxClearance() const { return maxClearance_; }

private:
    /// Switches to 32-bit cells when a surface of half-size `halfSize` (model
    /// units) could hold clearances beyond the 16-bit range.
    void ChooseCellWidth(double halfSize, const std::string& message, const std::string* name);

    std::unique_ptr<ObstacleImageGridAccess> access_;
    std::vector<GridCorner> corners_;
    GridOutline outline_;
    double maxClearance_ = 0.0;
};

}  // namespace geometry
