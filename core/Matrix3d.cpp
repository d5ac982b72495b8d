#include "core/Matrix3d.h"

#include <cmath>

#include "core/Vec3d.h"
#include "core/Vec3f.h"

Matrix3d::Matrix3d() : Matrix3d(1.0, 1.0, 1.0) {}

Matrix3d::Matrix3d(double m00, double m01, double m02,
                   double m10, double m11, double m12,
                   double m20, double m21, double m22) {
    Set(m00, m01, m02, m10, m11, m12, m20, m21, m22);
}

Matrix3d::Matrix3d(const Vec3d& col0, const Vec3d& col1, const Vec3d& col2) {
    Set(col0.x, col1.x, col2.x,
        col0.y, col1.y, col2.y,
        col0.z, col1.z, col2.z);
}

Matrix3d::Matrix3d(const Vec3d& diagonal) : Matrix3d(diagonal.x, diagonal.y, diagonal.z) {}

Matrix3d::Matrix3d(const Vec3f& diagonal) : Matrix3d(diagonal.x, diagonal.y, diagonal.z) {}

Matrix3d::Matrix3d(double d0, double d1, double d2) {
    Set(d0, 0.0, 0.0, 0.0, d1, 0.0, 0.0, 0.0, d2);
}

void Matrix3d::Set(double m00, double m01, double m02,
                   double m10, double m11, double m12,
                   double m20, double m21, double m22) {
    const double v[9] = {m00, m01, m02, m10, m11, m12, m20, m21, m22};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m_[3 * r + c] = v[3 * r + c];
            t_[3 * c + r] = v[3 * r + c];
        }
    }
}

int Matrix3d::Compare(const Matrix3d& other) const {
    for (int i = 0; i < 9; ++i) {
        if (m_[i] < other.m_[i]) return -1;
        if (m_[i] > other.m_[i]) return 1;
    }
    return 0;
}

double Matrix3d::GetDeterminant() const {
    // Cofactor expansion along the first row, read from the transposed copy.
    const double* t = t_;
    return t[0] * (t[4] * t[8] - t[7] * t[5])
         - t[3] * (t[1] * t[8] - t[7] * t[2])
         + t[6] * (t[1] * t[5] - t[4] * t[2]);
}

bool Matrix3d::ComputeInverse(Matrix3d& out) const {
    const double* m = m_;
    const double det = GetDeterminant();
    const double inv = 1.0 / det;
    // A singular block (for example a scale of 0 along one axis) has no
    // inverse; report it instead of handing out infinite or NaN elements.
    if (det == 0.0 || !std::isfinite(inv)) return false;
    const double r[9] = {
        (m[4] * m[8] - m[5] * m[7]) * inv, (m[2] * m[7] - m[1] * m[8]) * inv, (m[1] * m[5] - m[2] * m[4]) * inv,
        (m[5] * m[6] - m[3] * m[8]) * inv, (m[0] * m[8] - m[2] * m[6]) * inv, (m[2] * m[3] - m[0] * m[5]) * inv,
        (m[3] * m[7] - m[4] * m[6]) * inv, (m[1] * m[6] - m[0] * m[7]) * inv, (m[0] * m[4] - m[1] * m[3]) * inv,
    };
    for (double v : r) {
        if (!std::isfinite(v)) return false;
    }
    out.Set(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
    return true;
}

Matrix3d Matrix3d::GetInverse() const {
    Matrix3d result;
    if (!ComputeInverse(result)) return Matrix3d();
    return result;
}

bool Matrix3d::Invert() { return ComputeInverse(*this); }

Matrix3d Matrix3d::GetTransposed() const {
    Matrix3d result = *this;
    result.Transpose();
    return result;
}

void Matrix3d::Transpose() {
    for (int i = 0; i < 9; ++i) {
        const double v = m_[i];
        m_[i] = t_[i];
        t_[i] = v;
    }
}

void Matrix3d::Product(const Matrix3d& lhs, const Matrix3d& rhs) {
    // Read every input before writing, so lhs or rhs may be this matrix.
    double r[9];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[3 * i + j] = lhs.m_[3 * i] * rhs.m_[j] + lhs.m_[3 * i + 1] * rhs.m_[3 + j] +
                           lhs.m_[3 * i + 2] * rhs.m_[6 + j];
        }
    }
    Set(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
}

void Matrix3d::PostMultiply(const Matrix3d& other) { Product(*this, other); }

void Matrix3d::PreMultiply(const Matrix3d& other) { Product(other, *this); }
