#include "geometry/MeshGeometry.h"
#include "geometry/PlaneFrame.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(MeshGeometry, BoundingBoxCoversAllVertices)
{
    const geometry::MeshGeometry mesh({{1, -2, 3}, {-4, 5, 0.5}, {2, 0, -6}, {100, 100, 100}}, {{0, 1, 2}});
    const auto box = mesh.GetBoundingBoxd();
    // Vertices used by no face still count.
    EXPECT_EQ(box.min, Vec3d(-4, -2, -6));
    EXPECT_EQ(box.max, Vec3d(100, 100, 100));

    const auto empty = geometry::MeshGeometry().GetBoundingBoxd();
    EXPECT_EQ(empty.min.x, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.max.z, -std::numeric_limits<double>::max());
}

TEST(MeshGeometry, AppendFaceCornersfAppendsFaceByFace)
{
    const geometry::MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0.1, 0, 1}}, {{0, 1, 2}, {0, 2, 3}});
    std::vector<Vec3f> corners{Vec3f(9, 9, 9)};
    mesh.AppendFaceCornersf(corners);
    ASSERT_EQ(corners.size(), 7u);
    EXPECT_EQ(corners[0], Vec3f(9, 9, 9));
    EXPECT_EQ(corners[1], Vec3f(0, 0, 0));
    EXPECT_EQ(corners[3], Vec3f(1, 0, 1));
    EXPECT_EQ(corners[4], Vec3f(0, 0, 0));
    EXPECT_EQ(corners[6], Vec3f(0.1f, 0, 1));
}

TEST(MeshGeometry, FaceIndexOutsideVertexListThrows)
{
    const std::vector<Vec3d> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_NO_THROW(geometry::MeshGeometry(vertices, {{0, 1, 2}}));
    EXPECT_THROW(geometry::MeshGeometry(vertices, {{0, 1, 3}}), zr::Exception);
    EXPECT_THROW(geometry::MeshGeometry(vertices, {{0, 1, 2}, {-1, 1, 2}}), zr::Exception);
    EXPECT_THROW(geometry::MeshGeometry({}, {{0, 0, 0}}), zr::Exception);
}

TEST(PlaneFrame, NormalIsCrossOfAxesWithoutNormalising)
{
    const PlaneFrame zero;
    EXPECT_EQ(zero.origin, Vec3d());
    EXPECT_EQ(zero.normal, Vec3d());
    EXPECT_EQ(zero.handedness, 0);

    const PlaneFrame frame(Vec3d(1, 2, 3), Vec3d(2, 0, 0), Vec3d(0, 0, 3));
    EXPECT_EQ(frame.origin, Vec3d(1, 2, 3));
    EXPECT_EQ(frame.e1, Vec3d(2, 0, 0));
    EXPECT_EQ(frame.e2, Vec3d(0, 0, 3));
    EXPECT_EQ(frame.normal, Vec3d(0, -6, 0));
    EXPECT_EQ(frame.handedness, 1);
}

}  // namespace
