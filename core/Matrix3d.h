#pragma once

struct Vec3d;
struct Vec3f;

/// A 3x3 matrix of doubles, mostly used to build the matrix that transforms
/// normals (inverse, then transpose) from the upper-left block of a Matrix4d.
/// The matrix is kept twice, row by row and transposed, so that transposing
/// is a swap; every operation keeps the two copies consistent.
class Matrix3d {
public:
    /// The identity.
    Matrix3d();
    /// Nine values in row order (m[0][0], m[0][1], ... m[2][2]).
    Matrix3d(double m00, double m01, double m02,
             double m10, double m11, double m12,
             double m20, double m21, double m22);
    /// The three vectors become columns 0, 1 and 2.
    Matrix3d(const Vec3d& col0, const Vec3d& col1, const Vec3d& col2);
    /// Diagonal matrices of the three components.
    explicit Matrix3d(const Vec3d& diagonal);
    explicit Matrix3d(const Vec3f& diagonal);
    Matrix3d(double d0, double d1, double d2);

    void Set(double m00, double m01, double m02,
             double m10, double m11, double m12,
             double m20, double m21, double m22);

    /// Element in row r, column c (0 to 2).
    double operator()(int r, int c) const { return m_[3 * r + c]; }
    /// The nine elements row by row.
    const double* Data() const { return m_; }

    /// -1, 0 or 1 by the first differing element, row by row (this smaller gives -1).
    int Compare(const Matrix3d& other) const;

    double GetDeterminant() const;
    /// The inverse. A singular matrix (determinant 0, or an inverse that is not
    /// finite) has none: the identity is returned instead, never NaN elements.
    Matrix3d GetInverse() const;
    /// Inverts in place; returns false and leaves the matrix unchanged when it
    /// is singular.
    bool Invert();
    Matrix3d GetTransposed() const;
    void Transpose();

    /// this = lhs * rhs; either operand may be this matrix.
    void Product(const Matrix3d& lhs, const Matrix3d& rhs);
    /// this = this * other.
    void PostMultiply(const Matrix3d& other);
    /// this = other * this.
    void PreMultiply(const Matrix3d& other);

private:
    bool ComputeInverse(Matrix3d& out) const;

    double m_[9];   // row by row
    double t_[9];   // the transpose, row by row
};
