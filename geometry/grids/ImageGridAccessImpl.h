#pragma once

// The one implementation of the grid access, for both refinements (obstacle,
// approach) and both cell widths (16-bit, 32-bit). See ImageGridAccess.h for
// the cell encoding.
//
// The markers and the value scale are virtual so that one body serves both
// widths; the algorithms read them once into locals before their cell loops,
// so no cell costs a virtual call.
//
// The member bodies live in several files, one per subject (rasterising,
// seeding, propagation, whole-grid rules, ray probes, edges, corners, images);
// each file instantiates its own members for the four instances listed in
// ImageGridAccessInstances.h, and ImageGridAccessImpl.cpp instantiates the
// classes (virtual tables included).

#include "geometry/grids/ApproachImageGridAccess.h"
#include "geometry/grids/CellProbe.h"
#include "geometry/grids/CellRun.h"
#include "geometry/grids/ImageGrid.h"
#include "geometry/grids/ObstacleImageGridAccess.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

namespace geometry {

/// Implements every operation of `ImageGridAccess` over an owned
/// `ImageGrid<T>`; Base is `ObstacleImageGridAccess` or
/// `ApproachImageGridAccess`, T is unsigned short or unsigned int. `Clone`
/// and the obstacle searches are left to the final classes.
template <class Base, class T>
class ImageGridAccessImpl : public Base {
public:
    using Value = T;
    /// The markers of the cell type; the virtual getters answer these.
    static constexpr T S_MinValue = 0;
    static constexpr T S_MaxValue = static_cast<T>(std::numeric_limits<T>::max() - 40);
    static constexpr T S_BlockedValue = static_cast<T>(std::numeric_limits<T>::max() - 30);
    static constexpr T S_UnsetValue = static_cast<T>(std::numeric_limits<T>::max() - 20);
    using RandomSource = ImageGridAccess::RandomSource;
    using ImageFlags = ImageGridAccess::ImageFlags;
    /// Edge bitmap of the corner search: [column][row], one bit per cell.
    using EdgeBitmap = std::vector<std::vector<bool>>;
    /// Cells already visited by an edge walk, keyed (column << 32) | row.
    using VisitedCells = std::unordered_set<uint64_t>;
    /// A (column, row) displacement relative to a corner cell.
    using Displacement = std::pair<int32_t, int32_t>;

    ~ImageGridAccessImpl() override;

    void Allocate(const Vec3f& minCorner, const Vec3f& size, float cellSize, double fillDistance) override;
    /// Fills with the cell type's largest value (65535 or 4294967295): the
    /// literal scaling of that number as a distance would wrap to an
    /// arbitrary marker-like value.
    void AllocateFilled(const Vec3f& minCorner, const Vec3f& size, float cellSize) override;
    int GetWidth() const override;
    int GetHeight() const override;
    Vec2f WorldToCell(const Vec3f& point) const override;
    Vec3f CellToWorld(const Vec2f& cell) const override;
    bool Contains(const Vec3f& point) const override;
    void SetDistanceAt(const Vec3f& point, double distance) override;
    double GetDistanceAt(const Vec3f& point) const override;
    bool HasDistanceAt(const Vec3f& point) const override;
    bool IsUnsetAt(const Vec3f& point) const override;
    double GetMinDistance() const override;
    double GetMaxDistance() const override;
    double GetBlockedDistance() const override;
    double GetUnsetDistance() const override;

    void DrawTriangle(const Vec3f& a, const Vec3f& b, const Vec3f& c, double distance) override;
    void DrawLine(const Vec3f& a, const Vec3f& b, double distance) override;
    void DrawPoint(const Vec3f& point, double distance) override;
    void DrawBorder(double width, double distance) override;
    void DrawBorderCell(double distance) override;

    double PropagateFromPolyline(const std::vector<Vec3f>& points, double startDistance, double limitDistance,
                                 const RandomSource& random, bool flag) override;
    double PropagateFromValue(double value, double startDistance, double limitDistance, const RandomSource& random,
                              bool flag) override;
    double PropagateFromRange(double low, double high, double startDistance, double limitDistance,
                              const RandomSource& random, bool flag) override;

    void ReplaceRange(double low, double high, double newDistance) override;
    double ReplaceUnset(double newDistance) override;
    void Fill(double distance) override;
    void FillUnset() override;
    void ReplaceAnyRange(double low, double high, double newDistance) override;
    void UnsetRange(double low, double high) override;
    void MergeFromMaps(const SurfaceMap& map, const SurfaceMap* first, const SurfaceMap* second,
                       double insideDistance, double outsideDistance) override;
    void MergeFromMapList(const SurfaceMap& map, std::vector<const SurfaceMap*> maps, double insideDistance,
                          double outsideDistance) override;
    void CopyFromMap(const SurfaceMap& map) override;

    bool FindNearestList(const Vec3f& point, float range, float step, std::vector<GridProbe>& probes) override;
    bool FindNearest(const Vec3f& point, float range, float step, GridProbe& probe) override;
    bool FindBestAlongList(const Vec3f& point, float range, float step, bool seekHigher, bool strict,
                           std::vector<GridProbe>& probes) override;
    bool FindBestAlong(const Vec3f& point, float range, float step, bool seekHigher, bool strict,
                       GridProbe& probe) override;
    bool MeasureMonotoneRun(const Vec3f& point, const Vec3f& direction, float range, float* out) override;
    bool FindBlockedCrossing(const Vec3f& from, const Vec3f& to, Vec3f* lastFree, Vec3f* firstBlocked) override;

    void FindCorners(std::vector<GridCorner>& corners) const override;
    GridOutline GetOutline() const override;

    void WriteImageWithOverlays(const std::string& path, const ImageFlags& flags,
                                const std::vector<GridCorner>& corners, const GridOutline& outline) const override;
    void WriteImage(const std::string& path, bool fitToValues) const override;
    int64_t GetByteSize() const override;

    // The cell type's markers and scale (see ImageGridAccess.h).
    virtual T GetMinValue() const;
    virtual T GetMaxValue() const;
    virtual T GetBlockedValue() const;
    virtual T GetUnsetValue() const;
    virtual double GetValueScale() const;
    /// World probe -> cell probe; the value in value-scale units.
    virtual CellProbe ProbeToGrid(const GridProbe& probe) const;
    /// Cell probe -> world probe; the value in value-scale units.
    virtual GridProbe ProbeFromGrid(const CellProbe& probe) const;

    /// Null until the first `Allocate`.
    const ImageGrid<T>* GetGrid() const { return grid_.get(); }

    /// Cell-centre coordinates (column + 0.5, row + 0.5) of the cell holding
    /// the point, in single precision; floor below the low edge.
    Vec2f WorldToCellCenter(const Vec3f& point) const;
    /// Stores the raw value in the cell holding the cell-space point (each
    /// coordinate truncated toward zero) when that cell lies in the grid.
    void SetCell(const Vec2f& cell, T value) { SetCell(cell.x, cell.y, value); }
    void SetCell(float column, float row, T value) {
        int c = 0;
        int r = 0;
        if (CellIndex(column, row, c, r)) {
            grid_->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * Columns()] = value;
        }
    }
    /// Truncates 10 x distance toward zero and keeps the low 16 or 32 bits;
    /// no clamping.
    T ToCellValue(double distance) const;
    /// value / value scale.
    double ToDistance(T value) const { return static_cast<double>(value) / GetValueScale(); }
    /// Moves the pair one step in direction 0 to 7 (0 = +column, then turning
    /// towards +row) and returns true; any other direction changes nothing and
    /// returns false. No grid test: the pair may be a displacement.
    static bool StepDirection(int direction, int& column, int& row);

    // Rasterising in cell space.
    /// Samples the segment every 0.2 along its major axis and writes the raw
    /// value into every cell sampled.
    void DrawCellSegment(const Vec2f& p, const Vec2f& q, T value);
    /// As `DrawCellSegment` with step 0.5, writing only cells whose current
    /// value lies in [low, high].
    void DrawCellSegmentInRange(const Vec2f& p, const Vec2f& q, T low, T high, T value);
    /// Fills a triangle whose corners b and c lie on one row.
    void FillFlatTriangle(const Vec2f& apex, const Vec2f& b, const Vec2f& c, T value);

    /// Writes the raw value into an in-grid cell unless (without `force`) the
    /// cell holds a smaller or equal distance or a marker other than unset;
    /// appends the cell to `queue` (when given) before writing.
    void ClaimCell(const Vec2f& cell, T value, std::vector<Vec2f>* queue, bool force);
    /// Shortest-path distances from the seeds over unset cells (Dial's
    /// algorithm on 44 cyclic buckets); returns the last key taken, or `start`.
    T PropagateDistances(const std::vector<Vec2f>& seeds, T start, T limit, const RandomSource& random);

    // Cell reads used by the probes; the point must lie in the grid for GetCell.
    T GetCell(const Vec2f& cell) const { return GetCell(cell.x, cell.y); }
    T GetCell(float column, float row) const {
        return grid_->GetCells()[static_cast<std::size_t>(static_cast<int>(column)) +
                                 static_cast<std::size_t>(static_cast<int>(row)) * Columns()];
    }
    bool IsCellInGrid(const Vec2f& cell) const { return IsCellInGrid(cell.x, cell.y); }
    bool IsCellInGrid(float column, float row) const {
        int c = 0;
        int r = 0;
        return CellIndex(column, row, c, r);
    }
    /// Per-cell test of the probes: the constants, not the virtual getters.
    bool IsFreeValue(T value) const { return value <= S_MaxValue; }
    bool IsFreeCell(const Vec2f& cell) const { return IsCellInGrid(cell) && IsFreeValue(GetCell(cell)); }

    // ---- Ray probes, edges, corners: declarations owned by the ray-probe,
    // edge and corner files (signatures may be refined there).
    static bool AdvanceRingProbe(int step, int& column, int& row);
    bool FindFreeAlongRay(const Vec2f& start, float range, float step, CellProbe& probe) const;
    bool FindFreeAlongProbes(const Vec2f& start, float range, float step, std::vector<CellProbe>& probes) const;
    bool FindBestAlongRay(const Vec2f& start, float range, float step, bool seekHigher, bool strict,
                          CellProbe& probe) const;
    bool MeasureRun(const Vec2f& start, const Vec2f& direction, int steps, float& out) const;
    bool FindCrossing(const Vec2f& a, const Vec2f& b, Vec2f* lastFree, Vec2f* firstBlocked) const;
    void FollowEdge(const EdgeBitmap& edges, int column, int row, int steps, VisitedCells& visited,
                    Displacement& displacement) const;
    double CornerAngleAt(const EdgeBitmap& edges, int column, int row, int armLength, Vec3f& direction) const;
    void CollectBoundaryTransitions(const Vec2f& cell, std::map<int32_t, Vec2f>& transitions) const;
    void WalkBoundaryToward(const Vec2f& cell, const Vec2f& origin, const Vec2f& target, int steps,
                            std::set<int32_t>& path, Vec2f& end) const;
    void CollectRowRuns(std::vector<CellRun>& runs, const ImageGrid<T>& grid, T value, int row) const;
    // ---- end of the probe, edge and corner declarations.

protected:
    ImageGridAccessImpl() = default;
    /// Copies the placement and deep-copies the grid (none when the source has none).
    ImageGridAccessImpl(const ImageGridAccessImpl& other);

    /// `Allocate` with a raw fill value.
    void AllocateWithValue(const Vec3f& minCorner, const Vec3f& size, float cellSize, T fill);

    int Columns() const { return grid_ ? grid_->GetWidth() : 0; }
    int Rows() const { return grid_ ? grid_->GetHeight() : 0; }
    T* Cells() { return grid_ ? grid_->GetCells() : nullptr; }
    const T* Cells() const { return grid_ ? grid_->GetCells() : nullptr; }
    std::size_t CellCount() const { return grid_ && grid_->GetCells() ? grid_->CellCount() : 0; }

    /// Truncates the cell-space point toward zero; true when the cell lies in
    /// the grid (a coordinate in (-1, 0) truncates to 0 and so counts).
    bool CellIndex(float column, float row, int& c, int& r) const {
        // Comparing as floats first keeps huge or NaN coordinates away from
        // the integer conversion.
        if (!(column > -1.0f && row > -1.0f && column < static_cast<float>(Columns()) &&
              row < static_cast<float>(Rows())) ||
            !Cells()) {
            return false;
        }
        c = static_cast<int>(column);
        r = static_cast<int>(row);
        return c < Columns() && r < Rows();
    }
    /// The cell of a world point for the point operations; false outside.
    bool PointCell(const Vec3f& point, int& c, int& r) const {
        const Vec2f centre = WorldToCellCenter(point);
        return CellIndex(centre.x, centre.y, c, r);
    }

    std::unique_ptr<ImageGrid<T>> grid_;
};

extern template class ImageGridAccessImpl<ObstacleImageGridAccess, unsigned short>;
extern template class ImageGridAccessImpl<ObstacleImageGridAccess, unsigned int>;
extern template class ImageGridAccessImpl<ApproachImageGridAccess, unsigned short>;
extern template class ImageGridAccessImpl<ApproachImageGridAccess, unsigned int>;

}  // namespace geometry
