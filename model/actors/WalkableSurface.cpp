#include "model/actors/WalkableSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"

WalkableSurface::WalkableSurface()
{
    ResetBox();
}

WalkableSurface::WalkableSurface(const geometry::Geometry* geometry) : WalkableSurface()
{
    UpdateFromGeometry(geometry);
}

WalkableSurface::WalkableSurface(const WalkableSurface& other)
    : cellSize_(other.cellSize_), maxCellSize_(other.maxCellSize_)
{
    ResetBox();
    obstacleMap_ = CloneObstacleMap(other.obstacleMap_);
}

WalkableSurface::~WalkableSurface()
{
    DeleteObstacleMap(obstacleMap_);
}

WalkableSurface* WalkableSurface::Clone() const
{
    return new WalkableSurface(*this);
}

void WalkableSurface::ResetBox()
{
    const float largest = std::numeric_limits<float>::max();
    boundsMin_ = Vec3f(largest, largest, largest);
    boundsMax_ = Vec3f(-largest, -largest, -largest);
}

bool WalkableSurface::IsBoxEmpty() const
{
    return boundsMin_.x > boundsMax_.x || boundsMin_.y > boundsMax_.y || boundsMin_.z > boundsMax_.z;
}

bool WalkableSurface::HasHorizontalArea(const geometry::Geometry* geometry)
{
    const geometry::MeshGeometry* mesh = geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
    if (mesh == nullptr)
        return false;
    std::vector<Vec3f> corners;
    mesh->AppendFaceCornersf(corners);
    // The single-precision 1e-5, widened.
    const double tolerance = static_cast<double>(1e-5f);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3f& a = corners[i];
        const Vec3f& b = corners[i + 1];
        const Vec3f& c = corners[i + 2];
        const float abx = b.x - a.x;
        const float abz = b.z - a.z;
        const float acx = c.x - a.x;
        const float acz = c.z - a.z;
        if ((abx == 0.0f && abz == 0.0f) || (acx == 0.0f && acz == 0.0f))
            continue;
        const float bcx = acx - abx;
        const float bcz = acz - abz;
        const double lengthAB = std::sqrt(abx * abx + abz * abz);
        const double lengthAC = std::sqrt(acx * acx + acz * acz);
        const double lengthBC = std::sqrt(bcx * bcx + bcz * bcz);
        // Twice the longest side minus the perimeter: negative for a proper
        // triangle, 0 when the three corners lie on one line in plan.
        const double w = 2.0 * std::max({lengthAB, lengthAC, lengthBC}) - (lengthAB + lengthAC + lengthBC);
        const bool cornersApart = std::fabs(bcx) >= tolerance || std::fabs(bcz) >= tolerance;
        if (cornersApart && std::fabs(w) >= tolerance)
            return true;
    }
    return false;
}

bool WalkableSurface::UpdateFromGeometry(const geometry::Geometry* geometry)
{
    ResetBox();
    if (!HasHorizontalArea(geometry))
        return false;
    const geometry::BoundingBox3f box = geometry->GetBoundingBoxf();
    boundsMin_ = box.min;
    boundsMax_ = box.max;
    DeriveCellSize(std::max(S_minimumCellSize, std::min(maxCellSize_, cellSize_)));
    return true;
}

void WalkableSurface::SetCellSize(float size)
{
    DeriveCellSize(std::max(S_minimumCellSize, std::min(maxCellSize_, size)));
}

void WalkableSurface::DeriveCellSize(float base)
{
    if (IsBoxEmpty()) {
        cellSize_ = base;
        return;
    }
    const float extentX = boundsMax_.x - boundsMin_.x;
    const float extentZ = boundsMax_.z - boundsMin_.z;
    const float narrower = extentZ < extentX ? extentZ : extentX;
    if (narrower / base < S_minimumCellsAcross)
        cellSize_ = std::max(S_minimumCellSize, narrower / S_minimumCellsAcross);
    else
        cellSize_ = base;
}

void WalkableSurface::SetObstacleMap(geometry::ObstacleMap* map)
{
    if (map == obstacleMap_)
        return;
    if (map != nullptr)
        CloneObstacleMap(map);  // refuses until obstacle maps are built
    DeleteObstacleMap(obstacleMap_);
    obstacleMap_ = map;
}
