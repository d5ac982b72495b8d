#include "core/Matrix3d.h"
#include "core/Matrix4d.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectMatrixNear(const Matrix3d& a, const Matrix3d& b, double tol = 1e-12) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a(r, c), b(r, c), tol) << "at " << r << "," << c;
}

const Matrix3d kGeneral(2, -1, 0.5,
                        1, 3, -2,
                        0.25, 4, 1);

}  // namespace

TEST(Matrix3d, Constructors) {
    ExpectMatrixNear(Matrix3d(), Matrix3d(1, 0, 0, 0, 1, 0, 0, 0, 1), 0.0);
    // Vectors become columns.
    const Matrix3d cols(Vec3d(1, 2, 3), Vec3d(4, 5, 6), Vec3d(7, 8, 9));
    ExpectMatrixNear(cols, Matrix3d(1, 4, 7, 2, 5, 8, 3, 6, 9), 0.0);
    ExpectMatrixNear(Matrix3d(Vec3d(1, 2, 3)), Matrix3d(1, 0, 0, 0, 2, 0, 0, 0, 3), 0.0);
    ExpectMatrixNear(Matrix3d(Vec3f(1, 2, 3)), Matrix3d(1.0, 2.0, 3.0), 0.0);
}

TEST(Matrix3d, DiagonalDeterminantAndInverse) {
    const Matrix3d m(Vec3d(1, 0, 0), Vec3d(0, 2, 0), Vec3d(0, 0, 4));
    EXPECT_EQ(m.GetDeterminant(), 8.0);
    ExpectMatrixNear(m.GetInverse(), Matrix3d(1.0, 0.5, 0.25), 0.0);
}

TEST(Matrix3d, InverseOfGeneralMatrixTimesItselfIsIdentity) {
    Matrix3d inv = kGeneral.GetInverse();
    Matrix3d product;
    product.Product(kGeneral, inv);
    ExpectMatrixNear(product, Matrix3d());

    Matrix3d inPlace = kGeneral;
    EXPECT_TRUE(inPlace.Invert());
    ExpectMatrixNear(inPlace, inv, 0.0);
    // Both stored copies were written: transposing shows the other one.
    ExpectMatrixNear(inPlace.GetTransposed(), Matrix3d(inv(0, 0), inv(1, 0), inv(2, 0),
                                                       inv(0, 1), inv(1, 1), inv(2, 1),
                                                       inv(0, 2), inv(1, 2), inv(2, 2)), 0.0);
}

TEST(Matrix3d, SingularMatrixIsReportedNotTurnedIntoNaN) {
    // A scale of zero along z, as for a mesh flattened onto a plane.
    const Matrix3d flat(1.0, 1.0, 0.0);
    EXPECT_EQ(flat.GetDeterminant(), 0.0);
    ExpectMatrixNear(flat.GetInverse(), Matrix3d(), 0.0);

    Matrix3d m = flat;
    EXPECT_FALSE(m.Invert());
    ExpectMatrixNear(m, flat, 0.0);

    const Matrix3d rankOne(1, 2, 3, 2, 4, 6, 3, 6, 9);
    Matrix3d r = rankOne;
    EXPECT_FALSE(r.Invert());
    ExpectMatrixNear(r, rankOne, 0.0);
}

TEST(Matrix3d, TransposeSwapsTheCopies) {
    Matrix3d m = kGeneral;
    m.Transpose();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m(r, c), kGeneral(c, r));
    m.Transpose();
    EXPECT_EQ(m.Compare(kGeneral), 0);
    // The determinant is read from the transposed copy; it must agree.
    EXPECT_DOUBLE_EQ(kGeneral.GetTransposed().GetDeterminant(), kGeneral.GetDeterminant());
}

TEST(Matrix3d, NormalMatrixFromTransform) {
    // Normals of a transform that stretches x by 2 shrink along x.
    Matrix4d t;
    t.SetScale(2.0, 1.0, 1.0);
    Matrix3d n = t.GetMatrix3d().GetInverse();
    n.Transpose();
    ExpectMatrixNear(n, Matrix3d(0.5, 1.0, 1.0));
}

TEST(Matrix3d, ProductWithAliasedOperands) {
    const Matrix3d other(1, 2, 0, -1, 0.5, 3, 2, 2, 1);
    Matrix3d expected;
    expected.Product(kGeneral, other);

    Matrix3d a = kGeneral;
    a.Product(a, other);
    ExpectMatrixNear(a, expected, 0.0);
    Matrix3d b = other;
    b.Product(kGeneral, b);
    ExpectMatrixNear(b, expected, 0.0);

    Matrix3d post = kGeneral;
    post.PostMultiply(other);
    ExpectMatrixNear(post, expected, 0.0);
    Matrix3d pre = other;
    pre.PreMultiply(kGeneral);
    ExpectMatrixNear(pre, expected, 0.0);

    Matrix3d square;
    square.Product(kGeneral, kGeneral);
    Matrix3d self = kGeneral;
    self.Product(self, self);
    ExpectMatrixNear(self, square, 0.0);
    // Row 0, column 0 by hand: 2*2 + -1*1 + 0.5*0.25.
    EXPECT_DOUBLE_EQ(square(0, 0), 3.125);
}

TEST(Matrix3d, CompareByFirstDifferingElement) {
    EXPECT_EQ(kGeneral.Compare(kGeneral), 0);
    const Matrix3d smallerFirst(1.9, 100, 100, 100, 100, 100, 100, 100, 100);
    EXPECT_EQ(smallerFirst.Compare(kGeneral), -1);
    EXPECT_EQ(kGeneral.Compare(smallerFirst), 1);
    Matrix3d lastDiffers = kGeneral;
    lastDiffers.Set(2, -1, 0.5, 1, 3, -2, 0.25, 4, 1.5);
    EXPECT_EQ(lastDiffers.Compare(kGeneral), 1);
}
