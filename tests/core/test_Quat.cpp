#include "core/Matrix4d.h"
#include "core/Matrix4f.h"
#include "core/Quat.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const double kRootHalf = std::sqrt(0.5);

void ExpectQuatNear(const Quat& q, double x, double y, double z, double w, double tol = 1e-12) {
    EXPECT_NEAR(q.x, x, tol);
    EXPECT_NEAR(q.y, y, tol);
    EXPECT_NEAR(q.z, z, tol);
    EXPECT_NEAR(q.w, w, tol);
}

// A direction turned by the rotation of q (row vector times its matrix).
Vec3d Rotate(const Quat& q, const Vec3d& v) {
    Matrix4d m;
    m.SetRotation(q);
    return {v.x * m(0, 0) + v.y * m(1, 0) + v.z * m(2, 0),
            v.x * m(0, 1) + v.y * m(1, 1) + v.z * m(2, 1),
            v.x * m(0, 2) + v.y * m(1, 2) + v.z * m(2, 2)};
}

void ExpectVecNear(const Vec3d& a, const Vec3d& b, double tol = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Quat, DefaultIsIdentity) { ExpectQuatNear(Quat(), 0, 0, 0, 1, 0.0); }

TEST(Quat, MakeRotateAboutAxisNormalisesTheAxis) {
    Quat q;
    q.MakeRotate(kPi / 2, 0.0, 0.0, 2.0);
    ExpectQuatNear(q, 0, 0, kRootHalf, kRootHalf);

    q.MakeRotate(kPi / 2, Vec3f(0.0f, 0.0f, 2.0f));
    ExpectQuatNear(q, 0, 0, kRootHalf, kRootHalf);

    // A positive angle about +z turns +x towards +y.
    ExpectVecNear(Rotate(q, Vec3d(1, 0, 0)), Vec3d(0, 1, 0));
}

TEST(Quat, MakeRotateWithTinyAxisIsIdentity) {
    Quat q(1, 2, 3, 4);
    q.MakeRotate(1.0, Vec3d(0.0, 0.0, 1e-8));
    ExpectQuatNear(q, 0, 0, 0, 1, 0.0);
}

TEST(Quat, MakeRotateThreeAxesIsProductInOrder) {
    const Vec3d ax(1, 0, 0), ay(0, 1, 0), az(0, 0, 1);
    Quat q1, q2, q3, q;
    q1.MakeRotate(0.3, ax);
    q2.MakeRotate(0.5, ay);
    q3.MakeRotate(0.7, az);
    q.MakeRotate(0.3, ax, 0.5, ay, 0.7, az);
    const Quat expected = q1 * q2 * q3;
    ExpectQuatNear(q, expected.x, expected.y, expected.z, expected.w, 0.0);
}

TEST(Quat, ProductIsFirstRotationThenSecondLikeMatrices) {
    Quat qx, qy;
    qx.MakeRotate(kPi / 2, 1.0, 0.0, 0.0);
    qy.MakeRotate(kPi / 2, 0.0, 1.0, 0.0);
    Matrix4d mx, my, product, fromQuat;
    mx.SetRotation(qx);
    my.SetRotation(qy);
    product.Product(mx, my);
    fromQuat.SetRotation(qx * qy);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(fromQuat(r, c), product(r, c), 1e-12) << r << c;
    // +y goes to +z about x, then +z to +x about y.
    ExpectVecNear(Rotate(qx * qy, Vec3d(0, 1, 0)), Vec3d(1, 0, 0));
}

struct FromToCase {
    Vec3d from;
    Vec3d to;
    Quat expected;
};

TEST(Quat, MakeRotateFromToKnownResults) {
    const FromToCase cases[] = {
        // opposite along x: |f.x| is not below 0.6, |f.y| is -> half turn about z
        {{1, 0, 0}, {-1, 0, 0}, Quat(-0.0, 0, 1, 0)},
        // opposite along y: first branch, half turn about x
        {{0, 1, 0}, {0, -1, 0}, Quat(0, 0, -1, 0)},
        // the length 2 of from is reused for to
        {{2, 0, 0}, {0, 2, 0}, Quat(0, 0, kRootHalf, kRootHalf)},
        // equal directions
        {{0, 0, 3}, {0, 0, 1}, Quat(0, 0, 0, 1)},
    };
    for (const FromToCase& c : cases) {
        Quat q;
        q.MakeRotate(c.from, c.to);
        ExpectQuatNear(q, c.expected.x, c.expected.y, c.expected.z, c.expected.w);
    }
    Quat q;
    q.MakeRotate(Vec3d(1, 0, 0), Vec3d(-1, 0, 0));
    EXPECT_TRUE(std::signbit(q.x));
}

TEST(Quat, BothFromToMethodsTurnFromOntoTo) {
    const std::pair<Vec3d, Vec3d> cases[] = {
        {{1, 2, 3}, {-2, 0.5, 1}},
        {{0, 0, 1}, {1, 1, 0}},
        {{3, -1, 0}, {-3, 1, 0.01}},      // nearly opposite
        {{0.2, 0.1, 0.4}, {0.2, 0.1, -0.4}},
        {{1, 1, 1}, {-1, -1, -1}},        // exactly opposite
        {{0, 5, 0}, {0, -2, 0}},
    };
    for (const auto& [from, to] : cases) {
        Quat a, b;
        a.MakeRotate(from, to);
        b.MakeRotateByAngle(from, to);
        const Vec3d want = to.Normalized();
        ExpectVecNear(Rotate(a, from.Normalized()), want, 1e-6);
        ExpectVecNear(Rotate(b, from.Normalized()), want, 1e-6);
        EXPECT_NEAR(a.x * a.x + a.y * a.y + a.z * a.z + a.w * a.w, 1.0, 1e-9);
    }
}

TEST(Quat, ZeroLengthDirectionGivesIdentityNotNaN) {
    const std::pair<Vec3d, Vec3d> cases[] = {
        {{0, 0, 0}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{1e-200, 0, 0}, {0, 1, 0}},  // squared length underflows to 0
    };
    for (const auto& [from, to] : cases) {
        Quat a(1, 2, 3, 4), b(1, 2, 3, 4);
        a.MakeRotate(from, to);
        b.MakeRotateByAngle(from, to);
        ExpectQuatNear(a, 0, 0, 0, 1, 0.0);
        ExpectQuatNear(b, 0, 0, 0, 1, 0.0);
    }
}

TEST(Quat, MakeRotateByAngleKeepsRotationOfShortDirections) {
    // The cross product of these is 1e-8 long, below the zero-axis limit; the
    // quarter turn must survive.
    Quat q;
    q.MakeRotateByAngle(Vec3d(1e-4, 0, 0), Vec3d(0, 1e-4, 0));
    ExpectQuatNear(q, 0, 0, kRootHalf, kRootHalf);
}

TEST(Quat, GetRotate) {
    double angle = -1, x = -1, y = -1, z = -1;
    Quat().GetRotate(angle, x, y, z);
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 1.0);

    Quat(0, 0, 0, -1).GetRotate(angle, x, y, z);
    EXPECT_NEAR(angle, 2 * kPi, 1e-15);

    Quat q;
    const Vec3d axis = Vec3d(1, -2, 0.5).Normalized();
    q.MakeRotate(1.2, axis);
    Vec3d got;
    q.GetRotate(angle, got);
    EXPECT_NEAR(angle, 1.2, 1e-12);
    ExpectVecNear(got, axis, 1e-12);

    Vec3f gotf;
    q.GetRotate(angle, gotf);
    EXPECT_NEAR(gotf.y, axis.y, 1e-6);
}

TEST(Quat, Slerp) {
    Quat q;
    // q and -q are the same rotation: nothing to interpolate.
    q.Slerp(0.5, Quat(0, 0, 0, 1), Quat(0, 0, 0, -1));
    ExpectQuatNear(q, 0, 0, 0, 1);

    Quat quarter;
    quarter.MakeRotate(kPi / 2, 0.0, 0.0, 1.0);
    q.Slerp(0.5, Quat(), quarter);
    ExpectQuatNear(q, 0, 0, std::sin(kPi / 8), std::cos(kPi / 8));
    q.Slerp(0.0, Quat(), quarter);
    ExpectQuatNear(q, 0, 0, 0, 1);
    q.Slerp(1.0, Quat(), quarter);
    ExpectQuatNear(q, quarter.x, quarter.y, quarter.z, quarter.w);

    // The far representation of the target is flipped to the shorter arc.
    q.Slerp(0.5, Quat(), Quat(-quarter.x, -quarter.y, -quarter.z, -quarter.w));
    ExpectQuatNear(q, 0, 0, std::sin(kPi / 8), std::cos(kPi / 8));
}

TEST(Quat, MatrixConversionsRoundTrip) {
    Quat q;
    q.MakeRotate(2.0, Vec3d(0.3, -0.4, 0.5));
    Matrix4d md;
    md.SetTranslation(7, 8, 9);
    q.Get(md);  // identity plus the rotation block: the translation is gone
    EXPECT_EQ(md(3, 0), 0.0);
    Quat back;
    back.Set(md);
    ExpectQuatNear(back, q.x, q.y, q.z, q.w, 1e-12);

    Matrix4f mf;
    q.Get(mf);
    back.Set(mf);
    ExpectQuatNear(back, q.x, q.y, q.z, q.w, 1e-6);
}
