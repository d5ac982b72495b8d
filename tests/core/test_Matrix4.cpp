#include "core/Matrix3d.h"
#include "core/Matrix4d.h"
#include "core/Matrix4f.h"
#include "core/Quat.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// A point through the transform as a row vector, (x, y, z, 1) * M, divided by w.
template <class M>
Vec3d TransformPoint(const M& m, const Vec3d& p) {
    double out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = p.x * m(0, c) + p.y * m(1, c) + p.z * m(2, c) + m(3, c);
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

template <class M>
double Tolerance() {
    return std::is_same_v<M, Matrix4f> ? 1e-5 : 1e-12;
}

template <class A, class B>
void ExpectMatrixNear(const A& a, const B& b, double tol) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(a(r, c), b(r, c), tol) << "at " << r << "," << c;
}

template <class M>
M General() {
    // Not affine: column 3 is not (0, 0, 0, 1).
    return M(2, 0.5, -1, 0.1,
             1, 3, 0.25, -0.2,
             -0.5, 1, 4, 0.3,
             7, -8, 9, 2);
}

template <class M>
bool AllFinite(const M& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m.Data()[i])) return false;
    return true;
}

template <class M>
class Matrix4Test : public ::testing::Test {};

using MatrixTypes = ::testing::Types<Matrix4d, Matrix4f>;
TYPED_TEST_SUITE(Matrix4Test, MatrixTypes);

}  // namespace

TYPED_TEST(Matrix4Test, DefaultIsIdentityAndStorageIsRowByRow) {
    const TypeParam id;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(id(r, c), r == c ? 1 : 0);

    const TypeParam m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m.Data()[i], i);
    EXPECT_EQ(m(2, 1), 9);
}

TYPED_TEST(Matrix4Test, ScaleAndTranslation) {
    TypeParam m;
    m.SetScale(2, 3, 4);
    const Vec3d scaled = TransformPoint(m, Vec3d(1, 1, 1));
    EXPECT_EQ(scaled, Vec3d(2, 3, 4));

    m.SetTranslation(Vec3d(1, 2, 3));
    EXPECT_EQ(TransformPoint(m, Vec3d(1, 1, 1)), Vec3d(2, 3, 4));
    EXPECT_EQ(m(0, 0), 1);  // the scale is gone: Set... overwrites everything

    // The Part form keeps the block.
    m.SetScale(Vec3f(2, 2, 2));
    m.SetTranslationPart(10, 0, 0);
    EXPECT_EQ(TransformPoint(m, Vec3d(1, 1, 1)), Vec3d(12, 2, 2));
}

TYPED_TEST(Matrix4Test, ProductAppliesLeftOperandFirst) {
    TypeParam scale, move, both;
    scale.SetScale(2, 2, 2);
    move.SetTranslation(1, 0, 0);
    both.Product(scale, move);
    EXPECT_EQ(TransformPoint(both, Vec3d(1, 0, 0)), Vec3d(3, 0, 0));
    both.Product(move, scale);
    EXPECT_EQ(TransformPoint(both, Vec3d(1, 0, 0)), Vec3d(4, 0, 0));
}

TYPED_TEST(Matrix4Test, ProductWithAliasedOperands) {
    const TypeParam a = General<TypeParam>();
    const TypeParam b(1, 2, 0, 1, -1, 0.5, 3, 0, 2, 2, 1, -1, 0, 1, -2, 1);
    TypeParam separate;
    separate.Product(a, b);

    TypeParam lhs = a;
    lhs.Product(lhs, b);
    ExpectMatrixNear(lhs, separate, 0.0);
    TypeParam rhs = b;
    rhs.Product(a, rhs);
    ExpectMatrixNear(rhs, separate, 0.0);
    TypeParam post = a;
    post.PostMultiply(b);
    ExpectMatrixNear(post, separate, 0.0);
    TypeParam pre = b;
    pre.PreMultiply(a);
    ExpectMatrixNear(pre, separate, 0.0);

    // Squaring in place: both operands are the result.
    TypeParam square;
    square.Product(a, a);
    TypeParam self = a;
    self.Product(self, self);
    ExpectMatrixNear(self, square, 0.0);
    self = a;
    self.PostMultiply(self);
    ExpectMatrixNear(self, square, 0.0);
    self = a;
    self.PreMultiply(self);
    ExpectMatrixNear(self, square, 0.0);
}

TYPED_TEST(Matrix4Test, InvertCases) {
    TypeParam m;
    // Identity.
    EXPECT_TRUE(m.Invert(TypeParam()));
    ExpectMatrixNear(m, TypeParam(), 0.0);

    // Rows 0 and 3 of the identity exchanged: not affine, zeros on the
    // diagonal; full pivoting still inverts it (it is its own inverse).
    const TypeParam swapped(0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0);
    EXPECT_TRUE(m.Invert(swapped));
    ExpectMatrixNear(m, swapped, 0.0);

    // Affine sources take the affine method.
    TypeParam t;
    t.SetTranslation(1, 2, 3);
    EXPECT_TRUE(m.Invert(t));
    TypeParam back;
    back.SetTranslation(-1, -2, -3);
    ExpectMatrixNear(m, back, 0.0);

    // A general projective matrix, inverted into itself.
    const TypeParam g = General<TypeParam>();
    m = g;
    EXPECT_TRUE(m.Invert(m));
    TypeParam product;
    product.Product(g, m);
    ExpectMatrixNear(product, TypeParam(), 100 * Tolerance<TypeParam>());
}

TYPED_TEST(Matrix4Test, SingularMatricesAreReported) {
    TypeParam m;
    // Not affine, with a zero row.
    const TypeParam zeroRow(1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_FALSE(m.Invert(zeroRow));
    // Not affine, rank 2.
    const TypeParam rankTwo(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 3, 0, 1, 1);
    EXPECT_FALSE(m.Invert(rankTwo));

    // Affine with a zero scale: no inverse, and nothing written.
    TypeParam flat;
    flat.SetScale(1, 1, 0);
    flat.SetTranslationPart(4, 5, 6);
    const TypeParam before = General<TypeParam>();
    m = before;
    EXPECT_FALSE(m.Invert(flat));
    ExpectMatrixNear(m, before, 0.0);
    EXPECT_FALSE(m.InvertAffine(flat));
    ExpectMatrixNear(m, before, 0.0);
    EXPECT_TRUE(AllFinite(m));
}

TYPED_TEST(Matrix4Test, InvertAffineUndoesTheTransform) {
    TypeParam rot, move, src;
    rot.SetRotation(0.7, Vec3d(1, 2, 3));
    move.SetTranslation(4, -5, 6);
    src.Product(rot, move);
    src.PreMultiply([] { TypeParam s; s.SetScale(2, 3, 0.5); return s; }());

    TypeParam inv;
    EXPECT_TRUE(inv.InvertAffine(src));
    const Vec3d p(0.3, -0.2, 1.5);
    const Vec3d back = TransformPoint(inv, TransformPoint(src, p));
    EXPECT_NEAR(back.x, p.x, 100 * Tolerance<TypeParam>());
    EXPECT_NEAR(back.y, p.y, 100 * Tolerance<TypeParam>());
    EXPECT_NEAR(back.z, p.z, 100 * Tolerance<TypeParam>());

    // A projective last column is folded in: the result is the true inverse.
    const TypeParam g = General<TypeParam>();
    TypeParam viaAffine, viaGauss;
    EXPECT_TRUE(viaAffine.InvertAffine(g));
    EXPECT_TRUE(viaGauss.Invert(g));
    ExpectMatrixNear(viaAffine, viaGauss, 100 * Tolerance<TypeParam>());
}

TYPED_TEST(Matrix4Test, SetRotation) {
    TypeParam m;
    m.SetRotation(kPi / 2, 0, 0, 1);
    EXPECT_NEAR(m(0, 1), 1, Tolerance<TypeParam>());
    EXPECT_NEAR(m(1, 0), -1, Tolerance<TypeParam>());
    const Vec3d p = TransformPoint(m, Vec3d(1, 0, 0));
    EXPECT_NEAR(p.x, 0, Tolerance<TypeParam>());
    EXPECT_NEAR(p.y, 1, Tolerance<TypeParam>());

    // A zero axis: identity, whatever the angle.
    m.SetTranslation(1, 2, 3);
    m.SetRotation(1.3, Vec3d(0, 0, 0));
    ExpectMatrixNear(m, TypeParam(), 0.0);

    // Zero-length directions give the identity too, not NaN.
    m.SetRotation(Vec3d(0, 0, 0), Vec3d(1, 0, 0));
    ExpectMatrixNear(m, TypeParam(), 0.0);

    m.SetRotation(Vec3f(1, 0, 0), Vec3f(0, 0, 1));
    const Vec3d q = TransformPoint(m, Vec3d(1, 0, 0));
    EXPECT_NEAR(q.z, 1, Tolerance<TypeParam>());
}

TYPED_TEST(Matrix4Test, SetRotationPartNormalisesAndKeepsTheRest) {
    TypeParam m;
    m.SetTranslation(1, 2, 3);
    m.SetRotationPart(Quat(0, 0, 2, 2));
    EXPECT_NEAR(m(0, 1), 1, Tolerance<TypeParam>());
    EXPECT_EQ(m(3, 0), 1);
    EXPECT_EQ(m(3, 2), 3);

    m.SetScale(5, 6, 7);
    m.SetRotationPart(Quat(0, 0, 0, 0));
    ExpectMatrixNear(m, TypeParam(), 0.0);

    Quat q;
    q.MakeRotate(0.9, Vec3d(-1, 0.5, 2));
    m.SetRotation(q);
    Quat back;
    m.GetRotation(back);
    EXPECT_NEAR(back.x, q.x, 10 * Tolerance<TypeParam>());
    EXPECT_NEAR(back.y, q.y, 10 * Tolerance<TypeParam>());
    EXPECT_NEAR(back.z, q.z, 10 * Tolerance<TypeParam>());
    EXPECT_NEAR(back.w, q.w, 10 * Tolerance<TypeParam>());
}

TYPED_TEST(Matrix4Test, FrustumAndOrthoRoundTrip) {
    TypeParam m;
    m.SetFrustum(-1, 1, -1, 1, 1, 100);
    double l = 0, r = 0, b = 0, t = 0, n = 0, f = 0;
    ASSERT_TRUE(m.GetFrustum(l, r, b, t, n, f));
    const double tol = 1e4 * Tolerance<TypeParam>();
    EXPECT_NEAR(l, -1, tol);
    EXPECT_NEAR(r, 1, tol);
    EXPECT_NEAR(b, -1, tol);
    EXPECT_NEAR(t, 1, tol);
    EXPECT_NEAR(n, 1, tol);
    EXPECT_NEAR(f, 100, 100 * tol);

    double o[6] = {42, 42, 42, 42, 42, 42};
    EXPECT_FALSE(m.GetOrtho(o[0], o[1], o[2], o[3], o[4], o[5]));
    for (double v : o) EXPECT_EQ(v, 42);

    m.SetOrtho(-2, 4, -1, 3, 0.5, 20);
    ASSERT_TRUE(m.GetOrtho(o[0], o[1], o[2], o[3], o[4], o[5]));
    const double want[6] = {-2, 4, -1, 3, 0.5, 20};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(o[i], want[i], tol);
    const double keptLeft = l;
    EXPECT_FALSE(m.GetFrustum(l, r, b, t, n, f));
    EXPECT_EQ(l, keptLeft);
}

TYPED_TEST(Matrix4Test, PerspectiveRoundTrip) {
    TypeParam m;
    m.SetPerspective(45, 1.5, 0.1, 1000);
    double fovy = 0, aspect = 0, n = 0, f = 0;
    ASSERT_TRUE(m.GetPerspective(fovy, aspect, n, f));
    EXPECT_NEAR(fovy, 45, 1e4 * Tolerance<TypeParam>());
    EXPECT_NEAR(aspect, 1.5, 1e4 * Tolerance<TypeParam>());
    EXPECT_NEAR(n, 0.1, 1e4 * Tolerance<TypeParam>());

    // A perspective point on the near plane's centre lands on depth -1.
    const Vec3d p = TransformPoint(m, Vec3d(0, 0, -0.1));
    EXPECT_NEAR(p.z, -1, 1e4 * Tolerance<TypeParam>());

    TypeParam id;
    EXPECT_FALSE(id.GetPerspective(fovy, aspect, n, f));
}

TYPED_TEST(Matrix4Test, LookAtRoundTrip) {
    TypeParam m;
    m.SetLookAt(Vec3d(0, 0, 5), Vec3d(0, 0, 0), Vec3d(0, 1, 0));
    const Vec3d origin = TransformPoint(m, Vec3d(0, 0, 0));
    EXPECT_NEAR(origin.z, -5, Tolerance<TypeParam>());
    EXPECT_NEAR(origin.x, 0, Tolerance<TypeParam>());

    Vec3d eye, center, up;
    ASSERT_TRUE(m.GetLookAt(eye, center, up, 5));
    EXPECT_NEAR((eye - Vec3d(0, 0, 5)).Length(), 0, 10 * Tolerance<TypeParam>());
    EXPECT_NEAR((center - Vec3d(0, 0, 0)).Length(), 0, 10 * Tolerance<TypeParam>());
    EXPECT_NEAR((up - Vec3d(0, 1, 0)).Length(), 0, 10 * Tolerance<TypeParam>());

    // An oblique view: the center comes back along the viewing direction.
    m.SetLookAt(Vec3d(1, 2, 3), Vec3d(4, -2, 3), Vec3d(0, 1, 0));
    Vec3f eyef, centerf, upf;
    ASSERT_TRUE(m.GetLookAt(eyef, centerf, upf, 5));
    EXPECT_NEAR(eyef.x, 1, 1e-5);
    EXPECT_NEAR(centerf.x, 4, 1e-5);
    EXPECT_NEAR(centerf.y, -2, 1e-5);
    EXPECT_NEAR(centerf.z, 3, 1e-5);
}

TYPED_TEST(Matrix4Test, LookAtOfSingularMatrixReportsFailure) {
    TypeParam m;
    m.SetScale(1, 0, 1);
    Vec3d eye(7, 7, 7), center(8, 8, 8), up(9, 9, 9);
    EXPECT_FALSE(m.GetLookAt(eye, center, up, 1));
    EXPECT_EQ(eye, Vec3d(7, 7, 7));
    EXPECT_EQ(center, Vec3d(8, 8, 8));
    EXPECT_EQ(up, Vec3d(9, 9, 9));

    // eye == center: the view matrix is degenerate but holds no NaN.
    m.SetLookAt(Vec3d(1, 1, 1), Vec3d(1, 1, 1), Vec3d(0, 1, 0));
    EXPECT_TRUE(AllFinite(m));
    EXPECT_FALSE(m.GetLookAt(eye, center, up, 1));
}

TYPED_TEST(Matrix4Test, Compare) {
    const TypeParam a = General<TypeParam>();
    EXPECT_EQ(a.Compare(a), 0);
    TypeParam b(1.5, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100, -100,
                -100, -100, -100);
    EXPECT_EQ(b.Compare(a), -1);
    EXPECT_EQ(a.Compare(b), 1);
    TypeParam c = a;
    c(3, 3) = 3;
    EXPECT_EQ(c.Compare(a), 1);
}

TYPED_TEST(Matrix4Test, OrthoNormalize) {
    TypeParam src;
    src.SetScale(std::sqrt(1.0000005), 2, 0);  // squared lengths 1.0000005, 4, 0
    src.SetTranslationPart(3, 4, 5);
    TypeParam m;
    m.OrthoNormalize(src);
    EXPECT_EQ(m(0, 0), src(0, 0));
    EXPECT_EQ(m(1, 1), 1);
    EXPECT_EQ(m(2, 2), 0);
    EXPECT_EQ(m(3, 0), 3);
    EXPECT_EQ(m(3, 3), 1);
}

TEST(Matrix4d, GetMatrix3dTakesUpperLeftBlock) {
    const Matrix4d m(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const Matrix3d b = m.GetMatrix3d();
    EXPECT_EQ(b.Compare(Matrix3d(1, 2, 3, 5, 6, 7, 9, 10, 11)), 0);
    EXPECT_EQ(Matrix4f(m).GetMatrix3d().Compare(b), 0);
}

TEST(Matrix4d, PrecisionConversions) {
    Matrix4d d;
    d(1, 2) = 0.1;
    Matrix4f f(d);
    Matrix4d back;
    back = f;
    EXPECT_EQ(back(1, 2), static_cast<double>(0.1f));
    EXPECT_NE(back(1, 2), 0.1);

    const float fv[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    d.Set(fv);
    EXPECT_EQ(d(3, 3), 16.0);
    const double dv[16] = {0.1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    f.Set(dv);
    EXPECT_EQ(f(0, 0), 0.1f);
    f = d;
    EXPECT_EQ(f(2, 0), 9.0f);
}
