#include "geometry/DrawingGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/Exception.h"
#include "core/Plane3d.h"
#include "core/TextConversion.h"

namespace geometry {

namespace {

constexpr double kZeroLength = 1e-6;

const Vec3d kUp{0.0, 1.0, 0.0};

struct Frame {
    Vec3d x;
    Vec3d y;
    Vec3d n;
};

Frame DefaultFrame()
{
    return {{1.0, 0.0, 0.0}, {0.0, 0.0, -1.0}, {0.0, 1.0, 0.0}};
}

bool IsVertical(const Vec3d& v)
{
    return std::fabs(v.x) <= kZeroLength && std::fabs(v.z) <= kZeroLength;
}

Frame FromXAlone(const Vec3d& x)
{
    if (IsVertical(x)) {
        return {{0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}};
    }
    Frame f;
    f.x = x.Normalized();
    f.y = kUp.Cross(f.x).Normalized();
    f.n = f.x.Cross(f.y);
    return f;
}

Frame FromYAlone(const Vec3d& y)
{
    if (IsVertical(y)) {
        return {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    }
    Frame f;
    f.y = y.Normalized();
    f.x = f.y.Cross(kUp).Normalized();
    f.n = f.x.Cross(f.y);
    return f;
}

Frame FromXAndY(const Vec3d& x, const Vec3d& y)
{
    if (x.Cross(y).Length() <= kZeroLength) {
        return FromXAlone(x);
    }
    Frame f;
    f.x = x.Normalized();
    f.n = f.x.Cross(y).Normalized();
    f.y = f.n.Cross(f.x);
    return f;
}

Frame FromXAndN(const Vec3d& x, const Vec3d& n)
{
    if (n.Cross(x).Length() <= kZeroLength) {
        return FromXAlone(x);
    }
    Frame f;
    f.x = x.Normalized();
    f.y = n.Cross(f.x).Normalized();
    f.n = f.x.Cross(f.y);
    return f;
}

// The orthonormal frame chosen from whichever of the three vectors are usable.
Frame BuildOrthonormalFrame(const Vec3d& x, const Vec3d& y, const Vec3d& n)
{
    const bool hasX = x.Length() > kZeroLength;
    const bool hasY = y.Length() > kZeroLength;
    const bool hasN = n.Length() > kZeroLength;
    if (hasX && !hasY) {
        return hasN ? FromXAndN(x, n) : FromXAlone(x);
    }
    if (hasX && hasY) {
        if (hasN && x.Cross(y).Length() <= kZeroLength) {
            return FromXAndN(x, n);
        }
        return FromXAndY(x, y);
    }
    if (hasY) {
        if (!hasN || y.Cross(n).Length() <= kZeroLength) {
            return FromYAlone(y);
        }
        Frame f;
        f.y = y.Normalized();
        f.x = f.y.Cross(n).Normalized();
        f.n = f.x.Cross(f.y);
        return f;
    }
    if (hasN) {
        if (IsVertical(n)) {
            return DefaultFrame();
        }
        Frame f;
        f.n = n.Normalized();
        f.x = kUp.Cross(f.n).Normalized();
        f.y = f.n.Cross(f.x);
        return f;
    }
    return DefaultFrame();
}

std::string IndexError(const char* what, int index, int count)
{
    return std::string("The drawing has no ") + what + " with index " + IntToString(index) +
           "; valid indices run from 0 to " + IntToString(count - 1) + ".";
}

// Removal notifications name indices of the lists before the removal: each
// must lie below the old count (the new count plus the number removed).
void CheckRemovedIndices(const std::vector<int>& indices, int newCount, const char* what)
{
    const int oldCount = newCount + static_cast<int>(indices.size());
    for (int index : indices) {
        if (index < 0 || index >= oldCount) {
            throw zr::Exception(IndexError(what, index, oldCount));
        }
    }
}

// Distinct indices, highest first, as the per-entry caches erase them.
std::vector<int> DescendingDistinct(std::vector<int> indices)
{
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

}  // namespace

DrawingGeometry::DrawingGeometry() : shapes(std::make_shared<ShapeList>()) {}

// The point index and point-ID tracking belong to one drawing's editing
// session and are not copied. The vertex, edge-info and point-index caches
// start empty in the copy (an EdgeInfo fills its own length lazily, so its
// entries are not shared between drawings that may live on other threads);
// the other caches share their values until one side writes.
DrawingGeometry::DrawingGeometry(const DrawingGeometry& other)
    : TransformableGeometry(other),
      origin(other.origin),
      xAxis(other.xAxis),
      yAxis(other.yAxis),
      normal(other.normal),
      points(other.points),
      shapes(other.shapes),
      shape2dPointCache(other.shape2dPointCache),
      shape2dLineCache(other.shape2dLineCache),
      shapeFlat2dLineData(other.shapeFlat2dLineData),
      outlineData(other.outlineData),
      perShapeCentroidCache(other.perShapeCentroidCache),
      drawingCentroidData(other.drawingCentroidData),
      shapeBoundingBoxCache(other.shapeBoundingBoxCache),
      drawingBoundingBoxData(other.drawingBoundingBoxData),
      drawingBoundingSphereData(other.drawingBoundingSphereData),
      shape3dLineCache(other.shape3dLineCache),
      pointShapeData(other.pointShapeData),
      intersectionData(other.intersectionData),
      region2dData(other.region2dData),
      region3dData(other.region3dData)
{
}

DrawingGeometry::~DrawingGeometry() = default;

Geometry* DrawingGeometry::Clone() const
{
    return new DrawingGeometry(*this);
}

std::string DrawingGeometry::GetTypeName() const
{
    return S_GetTypeName();
}

DrawingGeometry* DrawingGeometry::AsDrawingGeometry()
{
    return this;
}

const DrawingGeometry* DrawingGeometry::AsDrawingGeometry() const
{
    return this;
}

// ---- Frame -------------------------------------------------------------------

void DrawingGeometry::SetFrame(const Vec3d& newOrigin, const Vec3d& newXAxis, const Vec3d& newYAxis)
{
    origin = newOrigin;
    xAxis = newXAxis;
    yAxis = newYAxis;
    normal = newXAxis.Cross(newYAxis);
    OnGeometryChanged();
}

void DrawingGeometry::NormalizeFrame()
{
    const double e = xAxis.Length();
    const double m = yAxis.Length();
    const double u = normal.Length();
    const Vec3d cross = xAxis.Cross(yAxis);
    if (std::fabs(e - 1.0) <= kZeroLength && std::fabs(m - 1.0) <= kZeroLength &&
        std::fabs(u - 1.0) <= kZeroLength && std::fabs(xAxis.Dot(yAxis)) <= kZeroLength &&
        std::fabs(normal.Dot(yAxis)) <= kZeroLength && std::fabs(normal.Dot(xAxis)) <= kZeroLength &&
        (cross - normal).LengthSquared() <= kZeroLength) {
        return;
    }
    const Frame f = BuildOrthonormalFrame(xAxis, yAxis, normal);
    for (Vec2d& p : points) {
        const Vec3d w = xAxis * p.x + yAxis * p.y;
        p = ProjectOntoBasis(f.x, f.y, w);
    }
    xAxis = f.x;
    yAxis = f.y;
    normal = f.n;
}

// ---- Reading -----------------------------------------------------------------

const Vec2d& DrawingGeometry::GetPoint(int index) const
{
    static const Vec2d S_zeroPoint;
    if (index < 0 || index >= GetPointCount()) {
        return S_zeroPoint;
    }
    return points[static_cast<std::size_t>(index)];
}

const DrawingShape& DrawingGeometry::GetShape(int index) const
{
    if (index < 0 || index >= GetShapeCount()) {
        throw zr::Exception(IndexError("shape", index, GetShapeCount()));
    }
    return (*shapes)[static_cast<std::size_t>(index)];
}

int DrawingGeometry::GetShapeKind(int index) const
{
    if (index < 0 || index >= GetShapeCount()) {
        return 0;
    }
    return (*shapes)[static_cast<std::size_t>(index)].kind;
}

bool DrawingGeometry::IsShapeValid(int index) const
{
    return index >= 0 && index < GetShapeCount() && (*shapes)[static_cast<std::size_t>(index)].IsValid();
}

bool DrawingGeometry::IsShapeCollapsed(int index) const
{
    if (index < 0 || index >= GetShapeCount()) {
        return false;
    }
    const auto& indexes = (*shapes)[static_cast<std::size_t>(index)].pointIndexes;
    return std::adjacent_find(indexes.begin(), indexes.end(), std::not_equal_to<>()) == indexes.end();
}

Vec3d DrawingGeometry::PointTo3d(const Vec2d& p) const
{
    return origin + xAxis * p.x + yAxis * p.y;
}

Vec3d DrawingGeometry::GetPoint3d(int index) const
{
    if (index < 0 || index >= GetPointCount()) {
        return Vec3d();
    }
    return vertex3dCache.Get(*this, index);
}

const std::vector<Vec3d>& DrawingGeometry::GetPoints3d() const
{
    return vertex3dCache.GetAll(*this);
}

std::vector<int> DrawingGeometry::PointIdsToIndices(const std::vector<int>& ids) const
{
    std::vector<int> result;
    if (!pointIds) {
        return result;
    }
    for (int id : ids) {
        const auto it = std::find(pointIds->begin(), pointIds->end(), id);
        if (it != pointIds->end()) {
            result.push_back(static_cast<int>(it - pointIds->begin()));
        }
    }
    return result;
}

std::vector<int> DrawingGeometry::PointIndicesToIds(const std::vector<int>& indices) const
{
    std::vector<int> result;
    if (!pointIds) {
        return result;
    }
    const int count = static_cast<int>(pointIds->size());
    result.reserve(indices.size());
    for (int index : indices) {
        if (index < 0 || index >= count) {
            throw zr::Exception(IndexError("point", index, count));
        }
        result.push_back((*pointIds)[static_cast<std::size_t>(index)]);
    }
    return result;
}

// ---- Editing -----------------------------------------------------------------

int DrawingGeometry::AddPoint(const Vec2d& point)
{
    points.push_back(point);
    if (pointIds) {
        pointIds->push_back(nextPointId);
        ++nextPointId;
    }
    OnPointAdded();
    return GetPointCount() - 1;
}

int DrawingGeometry::AddShapeOnPoints(int kind, std::vector<int> indices)
{
    const int count = GetPointCount();
    for (int index : indices) {
        if (index < 0 || index >= count) {
            return -1;
        }
    }
    DetachShapes();
    std::vector<std::uint32_t> pointIndexes(indices.begin(), indices.end());
    shapes->emplace_back(kind, std::move(pointIndexes), nullptr);
    OnShapeAdded();
    return GetShapeCount() - 1;
}

int DrawingGeometry::AddLine(int a, int b)
{
    return AddShapeOnPoints(DrawingShape::Line, {a, b});
}

int DrawingGeometry::AddCircle(int a, int b)
{
    return AddShapeOnPoints(DrawingShape::Circle, {a, b});
}

int DrawingGeometry::AddCircleArc(int a, int b, int c)
{
    return AddShapeOnPoints(DrawingShape::CircleArc, {a, b, c});
}

int DrawingGeometry::AddEllipse(int a, int b, int c)
{
    return AddShapeOnPoints(DrawingShape::Ellipse, {a, b, c});
}

int DrawingGeometry::AddEllipseArc(int a, int b, int c, int d, int e)
{
    return AddShapeOnPoints(DrawingShape::EllipseArc, {a, b, c, d, e});
}

int DrawingGeometry::AddSpline(std::vector<int> pointIndices, int degree, std::vector<double> weights,
                               std::vector<double> knots)
{
    const long long functionCount =
        static_cast<long long>(knots.size()) - static_cast<long long>(degree) - 1;
    // A negative degree would pass the count rule with a basis that reads past
    // the knots, so it is refused with the other inconsistencies.
    if (degree < 0 || functionCount <= 0 ||
        !std::is_sorted(knots.begin(), knots.end()) ||
        weights.size() != pointIndices.size() ||
        static_cast<long long>(pointIndices.size()) != functionCount) {
        return -1;
    }
    // Every stored index must address a point before the shape is evaluated.
    const int count = GetPointCount();
    for (int index : pointIndices) {
        if (index < 0 || index >= count) {
            return -1;
        }
    }
    DetachShapes();
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = degree;
    data->weights = std::move(weights);
    data->knots = std::move(knots);
    std::vector<std::uint32_t> pointIndexes(pointIndices.begin(), pointIndices.end());
    shapes->emplace_back(static_cast<int>(DrawingShape::Spline), std::move(pointIndexes), std::move(data));
    OnShapeAdded();
    return GetShapeCount() - 1;
}

// ---- Point-ID tracking ---------------------------------------------------------

void DrawingGeometry::BeginPointTracking()
{
    const int count = GetPointCount();
    auto ids = std::make_unique<std::vector<std::int32_t>>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        (*ids)[static_cast<std::size_t>(i)] = i;
    }
    pointIds = std::move(ids);
    nextPointId = count;
}

void DrawingGeometry::EndPointTracking()
{
    pointIds.reset();
}

std::vector<int> DrawingGeometry::GetPointIds() const
{
    return pointIds ? std::vector<int>(pointIds->begin(), pointIds->end()) : std::vector<int>();
}

// ---- Copy-on-write and notifications ---------------------------------------------

void DrawingGeometry::DetachShapes()
{
    if (shapes.use_count() > 1) {
        shapes = std::make_shared<ShapeList>(*shapes);
    }
}

void DrawingGeometry::DropPointData()
{
    outlineData.Drop();
    drawingCentroidData.Drop();
    drawingBoundingBoxData.Drop();
    drawingBoundingSphereData.Drop();
    pointShapeData.Drop();
}

void DrawingGeometry::DropShapeData()
{
    shapeFlat2dLineData.Drop();
    outlineData.Drop();
    drawingCentroidData.Drop();
    drawingBoundingBoxData.Drop();
    drawingBoundingSphereData.Drop();
    pointShapeData.Drop();
    intersectionData.Drop();
    region2dData.Drop();
    region3dData.Drop();
}

void DrawingGeometry::OnPointAdded()
{
    vertex3dCache.Append();
    DropPointData();
}

void DrawingGeometry::OnPointChanged(int index)
{
    if (index < 0 || index >= GetPointCount()) {
        throw zr::Exception(IndexError("point", index, GetPointCount()));
    }
    vertex3dCache.MarkStale(index);
    DropPointData();
    pointIndex.reset();
}

void DrawingGeometry::OnPointsChanged(const std::vector<int>& indices)
{
    if (indices.empty()) {
        return;
    }
    for (int index : indices) {
        if (index < 0 || index >= GetPointCount()) {
            throw zr::Exception(IndexError("point", index, GetPointCount()));
        }
    }
    vertex3dCache.MarkStale(indices);
    DropPointData();
    pointIndex.reset();
}

void DrawingGeometry::OnPointRemoved(int index)
{
    CheckRemovedIndices({index}, GetPointCount(), "point");
    vertex3dCache.Erase(index);
    DropPointData();
    pointIndex.reset();
}

void DrawingGeometry::OnPointsRemoved(const std::vector<int>& indices)
{
    if (indices.empty()) {
        return;
    }
    std::vector<int> removed = DescendingDistinct(indices);
    CheckRemovedIndices(removed, GetPointCount(), "point");
    vertex3dCache.Erase(std::move(removed));
    DropPointData();
    pointIndex.reset();
}

void DrawingGeometry::OnShapeAdded()
{
    OnShapesAdded(1);
}

void DrawingGeometry::OnShapesAdded(int count)
{
    if (count <= 0) {
        return;
    }
    perShapeEdgeInfoCache.Append(count);
    shape2dPointCache.Append(count);
    shape2dLineCache.Append(count);
    perShapeCentroidCache.Append(count);
    shapeBoundingBoxCache.Append(count);
    shape3dLineCache.Append(count);
    shapePointCache.Append(count);
    DropShapeData();
}

void DrawingGeometry::OnShapeChanged(int index)
{
    OnShapesChanged({index});
}

void DrawingGeometry::OnShapesChanged(const std::vector<int>& indices)
{
    if (indices.empty()) {
        return;
    }
    for (int index : indices) {
        if (index < 0 || index >= GetShapeCount()) {
            throw zr::Exception(IndexError("shape", index, GetShapeCount()));
        }
    }
    perShapeEdgeInfoCache.MarkStale(indices);
    shape2dPointCache.MarkStale(indices);
    shape2dLineCache.MarkStale(indices);
    perShapeCentroidCache.MarkStale(indices);
    shapeBoundingBoxCache.MarkStale(indices);
    shape3dLineCache.MarkStale(indices);
    shapePointCache.MarkStale(indices);
    DropShapeData();
}

void DrawingGeometry::OnShapeRemoved(int index)
{
    OnShapesRemoved({index});
}

void DrawingGeometry::OnShapesRemoved(const std::vector<int>& indices)
{
    if (indices.empty()) {
        return;
    }
    std::vector<int> removed = DescendingDistinct(indices);
    CheckRemovedIndices(removed, GetShapeCount(), "shape");
    perShapeEdgeInfoCache.Erase(removed);
    shape2dPointCache.Erase(removed);
    shape2dLineCache.Erase(removed);
    perShapeCentroidCache.Erase(removed);
    shapeBoundingBoxCache.Erase(removed);
    shape3dLineCache.Erase(removed);
    shapePointCache.Erase(std::move(removed));
    DropShapeData();
}

void DrawingGeometry::OnAllShapesChanged()
{
    perShapeEdgeInfoCache.Clear();
    shape2dPointCache.Clear();
    shape2dLineCache.Clear();
    perShapeCentroidCache.Clear();
    shapeBoundingBoxCache.Clear();
    shape3dLineCache.Clear();
    shapePointCache.Clear();
    DropShapeData();
}

void DrawingGeometry::OnGeometryChanged()
{
    NormalizeFrame();
    vertex3dCache.Clear();
    perShapeEdgeInfoCache.Clear();
    shape2dPointCache.Clear();
    shape2dLineCache.Clear();
    perShapeCentroidCache.Clear();
    shapeBoundingBoxCache.Clear();
    shape3dLineCache.Clear();
    // The point-index lists of shapes and the point-shape data do not depend
    // on positions, so they survive a frame change.
    shapeFlat2dLineData.Drop();
    outlineData.Drop();
    drawingCentroidData.Drop();
    drawingBoundingBoxData.Drop();
    drawingBoundingSphereData.Drop();
    intersectionData.Drop();
    region2dData.Drop();
    region3dData.Drop();
    pointIndex.reset();
}

// ---- Geometry root: neutral measures, picking and transforms -----------------

float DrawingGeometry::GetBoundingRadiusf() const
{
    return 0.0f;
}

BoundingBox3d DrawingGeometry::GetBoundingBoxd(const ComponentList&) const
{
    return BoundingBox3d();
}

BoundingBox3d DrawingGeometry::GetBoundingBoxd() const
{
    return BoundingBox3d();
}

BoundingSphere3d DrawingGeometry::GetBoundingSphered() const
{
    return BoundingSphere3d();
}

BoundingBox3d DrawingGeometry::GetBoundingBoxInFrame(const ComponentList&, const Vec3d&, const Vec3d&,
                                                     const Vec3d&) const
{
    return BoundingBox3d();
}

double DrawingGeometry::GetFurthestDistanceFromPoint(const Vec3d&, const ComponentList&) const
{
    return -std::numeric_limits<double>::infinity();
}

double DrawingGeometry::GetFurthestDistanceFromPoint(const Vec3d&) const
{
    return -std::numeric_limits<double>::infinity();
}

double DrawingGeometry::GetFurthestSignedDistanceInDirection(const Vec3d&, const ComponentList&) const
{
    return -std::numeric_limits<double>::infinity();
}

double DrawingGeometry::GetFurthestSignedDistanceInDirection(const Vec3d&) const
{
    return -std::numeric_limits<double>::infinity();
}

std::pair<Vec3d, double> DrawingGeometry::GetCentroid(const ComponentList&) const
{
    return {Vec3d(), 0.0};
}

std::pair<Vec3d, double> DrawingGeometry::GetCentroid() const
{
    return {Vec3d(), 0.0};
}

ComponentID DrawingGeometry::GetComponentID(const PickRay&, int, bool, Vec3d*, Vec3d*) const
{
    return ComponentID();
}

std::vector<ComponentHit> DrawingGeometry::GetComponentHits(const PickRay&, int, bool) const
{
    return {};
}

ComponentList DrawingGeometry::GetComponentIDs(const PickBeam&, int, bool) const
{
    return {};
}

bool DrawingGeometry::HasSameStructure(const Geometry* other) const
{
    if (other == this) {
        return true;
    }
    const DrawingGeometry* drawing = other ? other->AsDrawingGeometry() : nullptr;
    if (!drawing || drawing->GetPointCount() != GetPointCount() ||
        drawing->GetShapeCount() != GetShapeCount()) {
        return false;
    }
    for (int i = 0; i < GetShapeCount(); ++i) {
        const DrawingShape& a = (*shapes)[static_cast<std::size_t>(i)];
        const DrawingShape& b = (*drawing->shapes)[static_cast<std::size_t>(i)];
        if (a.kind != b.kind || a.pointIndexes != b.pointIndexes) {
            return false;
        }
    }
    return true;
}

bool DrawingGeometry::IsEqual(const Geometry* other, double tolerance) const
{
    if (!HasSameStructure(other)) {
        return false;
    }
    const DrawingGeometry* drawing = other->AsDrawingGeometry();
    for (int i = 0; i < GetPointCount(); ++i) {
        const Vec3d d = PointTo3d(GetPoint(i)) - drawing->PointTo3d(drawing->GetPoint(i));
        if (d.LengthSquared() > tolerance) {
            return false;
        }
    }
    return true;
}

void DrawingGeometry::Translate(const Vec3d&) {}
void DrawingGeometry::TranslateComponents(const ComponentList&, const Vec3d&) {}
void DrawingGeometry::ScaleAbout(const Vec3d&, double) {}
void DrawingGeometry::ScaleComponentsAbout(const ComponentList&, const Vec3d&, double) {}
void DrawingGeometry::ScaleAlong(const Axis3d&, double) {}
void DrawingGeometry::ScaleComponentsAlong(const ComponentList&, const Axis3d&, double) {}
void DrawingGeometry::TransformAbout(const Vec3d&, const Matrix4d&) {}
void DrawingGeometry::TransformComponentsAbout(const ComponentList&, const Vec3d&, const Matrix4d&) {}
void DrawingGeometry::MirrorAcross(const Plane3d&) {}
void DrawingGeometry::MirrorComponentsAcross(const ComponentList&, const Plane3d&) {}

bool DrawingGeometry::FlattenPosition(const Vec3d&, double)
{
    return false;
}

bool DrawingGeometry::FlattenComponentsPosition(const ComponentList&, const Vec3d&, double)
{
    return false;
}

bool DrawingGeometry::DeletesWholeGeometry(const ComponentList&) const
{
    return false;
}

void DrawingGeometry::DeleteComponents(const ComponentList&) {}

ComponentList DrawingGeometry::SplitComponents(const ComponentList&)
{
    return {};
}

ComponentList DrawingGeometry::GrowComponents(const ComponentList&, const Vec3d&)
{
    return {};
}

void DrawingGeometry::Cut(const Plane3d&) {}
void DrawingGeometry::CutComponents(ComponentList&, const Plane3d&) {}

bool DrawingGeometry::SetEdgeLengths(const ComponentList&, double)
{
    return false;
}

}  // namespace geometry
