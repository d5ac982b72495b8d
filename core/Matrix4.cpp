#include "core/Matrix4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "core/Matrix3d.h"
#include "core/Quat.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

namespace {

// The algorithms of both precisions, working on sixteen elements stored row
// by row.
template <class T>
struct Matrix4Algorithms {
    static void SetIdentity(T* m);
    static void Product(T* m, const T* lhs, const T* rhs);
    static void PostMultiply(T* m, const T* other);
    static void PreMultiply(T* m, const T* other);
    static int Compare(const T* a, const T* b);
    static void SetRotationPart(T* m, const Quat& q);
    static void GetRotation(const T* m, Quat& q);
    static void SetFrustum(T* m, double left, double right, double bottom, double top,
                           double zNear, double zFar);
    static void SetOrtho(T* m, double left, double right, double bottom, double top,
                         double zNear, double zFar);
    static void SetPerspective(T* m, double fovy, double aspectRatio, double zNear, double zFar);
    static void SetLookAt(T* m, const Vec3d& eye, const Vec3d& center, const Vec3d& up);
    static bool Invert(T* m, const T* source);
    static bool InvertAffine(T* m, const T* source);
    static void OrthoNormalize(T* m, const T* source);
    static bool GetFrustum(const T* m, double& left, double& right, double& bottom, double& top,
                           double& zNear, double& zFar);
    static bool GetOrtho(const T* m, double& left, double& right, double& bottom, double& top,
                         double& zNear, double& zFar);
    static bool GetPerspective(const T* m, double& fovy, double& aspectRatio, double& zNear,
                               double& zFar);
    static bool GetLookAt(const T* m, Vec3d& eye, Vec3d& center, Vec3d& up, double lookDistance);
    static bool GetLookAt(const T* m, Vec3f& eye, Vec3f& center, Vec3f& up, double lookDistance);
};

template <class T>
inline T& At(T* m, int r, int c) { return m[4 * r + c]; }

template <class T>
inline T At(const T* m, int r, int c) { return m[4 * r + c]; }

template <class T>
bool IsAffine(const T* m) {
    return At(m, 0, 3) == T(0) && At(m, 1, 3) == T(0) && At(m, 2, 3) == T(0) && At(m, 3, 3) == T(1);
}

template <class T>
bool AllFinite(const T* m) {
    for (int i = 0; i < 16; ++i) {
        if (!std::isfinite(m[i])) return false;
    }
    return true;
}

template <class T>
void SwapRows(T* m, int a, int b) {
    for (int c = 0; c < 4; ++c) std::swap(At(m, a, c), At(m, b, c));
}

template <class T>
void SwapColumns(T* m, int a, int b) {
    for (int r = 0; r < 4; ++r) std::swap(At(m, r, a), At(m, r, b));
}

// Shared by both look-at getters: the origin of the inverse and the two
// direction columns, in double precision.
template <class T>
bool LookAtParts(const T* m, Vec3d& eye, Vec3d& up, Vec3d& back) {
    T inv[16];
    if (!Matrix4Algorithms<T>::Invert(inv, m)) return false;
    // The origin (0, 0, 0, 1) through the inverse; the zero products are kept
    // so the result matches a full point transform.
    const double x = 0.0 * At(inv, 0, 0) + 0.0 * At(inv, 1, 0) + 0.0 * At(inv, 2, 0) + At(inv, 3, 0);
    const double y = 0.0 * At(inv, 0, 1) + 0.0 * At(inv, 1, 1) + 0.0 * At(inv, 2, 1) + At(inv, 3, 1);
    const double z = 0.0 * At(inv, 0, 2) + 0.0 * At(inv, 1, 2) + 0.0 * At(inv, 2, 2) + At(inv, 3, 2);
    const double w = 0.0 * At(inv, 0, 3) + 0.0 * At(inv, 1, 3) + 0.0 * At(inv, 2, 3) + At(inv, 3, 3);
    eye = Vec3d(x / w, y / w, z / w);
    up = Vec3d(At(m, 0, 1), At(m, 1, 1), At(m, 2, 1));
    back = Vec3d(At(m, 0, 2), At(m, 1, 2), At(m, 2, 2));
    return true;
}

template <class T>
using Alg = Matrix4Algorithms<T>;

}  // namespace

template <class T>
void Matrix4Algorithms<T>::SetIdentity(T* m) {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? T(1) : T(0);
}

template <class T>
void Matrix4Algorithms<T>::Product(T* m, const T* lhs, const T* rhs) {
    if (m == lhs) {
        PostMultiply(m, rhs);
    } else if (m == rhs) {
        PreMultiply(m, lhs);
    } else {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                At(m, r, c) = At(lhs, r, 0) * At(rhs, 0, c) + At(lhs, r, 1) * At(rhs, 1, c) +
                              At(lhs, r, 2) * At(rhs, 2, c) + At(lhs, r, 3) * At(rhs, 3, c);
            }
        }
    }
}

template <class T>
void Matrix4Algorithms<T>::PostMultiply(T* m, const T* other) {
    // Squaring in place: the row-by-row update would read rows it already wrote.
    if (other == m) {
        T copy[16];
        std::memcpy(copy, m, sizeof copy);
        PostMultiply(m, copy);
        return;
    }
    for (int r = 0; r < 4; ++r) {
        const T t0 = At(m, r, 0), t1 = At(m, r, 1), t2 = At(m, r, 2), t3 = At(m, r, 3);
        for (int c = 0; c < 4; ++c) {
            At(m, r, c) = t0 * At(other, 0, c) + t1 * At(other, 1, c) + t2 * At(other, 2, c) +
                          t3 * At(other, 3, c);
        }
    }
}

template <class T>
void Matrix4Algorithms<T>::PreMultiply(T* m, const T* other) {
    if (other == m) {
        T copy[16];
        std::memcpy(copy, m, sizeof copy);
        PreMultiply(m, copy);
        return;
    }
    for (int c = 0; c < 4; ++c) {
        const T t0 = At(m, 0, c), t1 = At(m, 1, c), t2 = At(m, 2, c), t3 = At(m, 3, c);
        for (int r = 0; r < 4; ++r) {
            At(m, r, c) = At(other, r, 0) * t0 + At(other, r, 1) * t1 + At(other, r, 2) * t2 +
                          At(other, r, 3) * t3;
        }
    }
}

template <class T>
int Matrix4Algorithms<T>::Compare(const T* a, const T* b) {
    for (int i = 0; i < 16; ++i) {
        if (a[i] < b[i]) return -1;
        if (a[i] > b[i]) return 1;
    }
    return 0;
}

template <class T>
void Matrix4Algorithms<T>::SetRotationPart(T* m, const Quat& q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    const double n = x * x + y * y + z * z + w * w;
    if (n != 1.0 && n != 0.0) {
        const double k = 1.0 / std::sqrt(n);
        x *= k;
        y *= k;
        z *= k;
        w *= k;
    }
    At(m, 0, 0) = T(1.0 - 2.0 * (y * y + z * z));
    At(m, 0, 1) = T(2.0 * (x * y + w * z));
    At(m, 0, 2) = T(2.0 * (x * z - w * y));
    At(m, 1, 0) = T(2.0 * (x * y - w * z));
    At(m, 1, 1) = T(1.0 - 2.0 * (x * x + z * z));
    At(m, 1, 2) = T(2.0 * (y * z + w * x));
    At(m, 2, 0) = T(2.0 * (x * z + w * y));
    At(m, 2, 1) = T(2.0 * (y * z - w * x));
    At(m, 2, 2) = T(1.0 - 2.0 * (x * x + y * y));
}

template <class T>
void Matrix4Algorithms<T>::GetRotation(const T* m, Quat& q) {
    const double m00 = At(m, 0, 0), m11 = At(m, 1, 1), m22 = At(m, 2, 2);
    auto sign = [](double v) { return v < 0.0 ? -1.0 : 1.0; };
    q.w = 0.5 * std::sqrt(std::max(0.0, 1.0 + m00 + m11 + m22));
    q.x = 0.5 * std::sqrt(std::max(0.0, 1.0 + m00 - m11 - m22)) *
          sign(double(At(m, 1, 2)) - double(At(m, 2, 1)));
    q.y = 0.5 * std::sqrt(std::max(0.0, 1.0 - m00 + m11 - m22)) *
          sign(double(At(m, 2, 0)) - double(At(m, 0, 2)));
    q.z = 0.5 * std::sqrt(std::max(0.0, 1.0 - m00 - m11 + m22)) *
          sign(double(At(m, 0, 1)) - double(At(m, 1, 0)));
}

template <class T>
void Matrix4Algorithms<T>::SetFrustum(T* m, double l, double r, double b, double t, double n,
                                      double f) {
    for (int i = 0; i < 16; ++i) m[i] = T(0);
    At(m, 0, 0) = T(2.0 * n / (r - l));
    At(m, 1, 1) = T(2.0 * n / (t - b));
    At(m, 2, 0) = T((r + l) / (r - l));
    At(m, 2, 1) = T((t + b) / (t - b));
    At(m, 2, 2) = T(-(f + n) / (f - n));
    At(m, 2, 3) = T(-1);
    At(m, 3, 2) = T(-2.0 * f * n / (f - n));
    At(m, 3, 3) = T(0);
}

template <class T>
void Matrix4Algorithms<T>::SetOrtho(T* m, double l, double r, double b, double t, double n,
                                    double f) {
    for (int i = 0; i < 16; ++i) m[i] = T(0);
    At(m, 0, 0) = T(2.0 / (r - l));
    At(m, 1, 1) = T(2.0 / (t - b));
    At(m, 2, 2) = T(-2.0 / (f - n));
    At(m, 3, 0) = T(-(r + l) / (r - l));
    At(m, 3, 1) = T(-(t + b) / (t - b));
    At(m, 3, 2) = T(-(f + n) / (f - n));
    At(m, 3, 3) = T(1);
}

template <class T>
void Matrix4Algorithms<T>::SetPerspective(T* m, double fovy, double aspectRatio, double zNear,
                                          double zFar) {
    const double h = std::tan(fovy * 0.5 * std::numbers::pi / 180.0);
    const double right = h * aspectRatio * zNear;
    const double top = h * zNear;
    SetFrustum(m, -right, right, -top, top, zNear, zFar);
}

template <class T>
void Matrix4Algorithms<T>::SetLookAt(T* m, const Vec3d& eye, const Vec3d& center, const Vec3d& up) {
    // Zero-length directions (eye == center, up along the view) stay zero.
    Vec3d f = center - eye;
    f.Normalize();
    Vec3d s = f.Cross(up);
    s.Normalize();
    Vec3d u = s.Cross(f);
    u.Normalize();
    const double rows[16] = {
        s.x, u.x, -f.x, 0.0,
        s.y, u.y, -f.y, 0.0,
        s.z, u.z, -f.z, 0.0,
        0.0, 0.0, 0.0, 1.0,
    };
    for (int i = 0; i < 16; ++i) m[i] = T(rows[i]);
    T translate[16];
    SetIdentity(translate);
    At(translate, 3, 0) = T(-eye.x);
    At(translate, 3, 1) = T(-eye.y);
    At(translate, 3, 2) = T(-eye.z);
    PreMultiply(m, translate);
}

template <class T>
bool Matrix4Algorithms<T>::Invert(T* m, const T* source) {
    if (IsAffine(source)) return InvertAffine(m, source);

    T copy[16];
    if (source == m) {
        std::memcpy(copy, source, sizeof copy);
        source = copy;
    }
    std::memcpy(m, source, 16 * sizeof(T));

    // Gauss-Jordan elimination with full pivoting.
    int pivotUse[4] = {0, 0, 0, 0};
    int pivotRows[4];
    int pivotCols[4];
    int row = 0;
    int col = 0;
    for (int pass = 0; pass < 4; ++pass) {
        T big = T(0);
        for (int j = 0; j < 4; ++j) {
            if (pivotUse[j] == 1) continue;
            for (int k = 0; k < 4; ++k) {
                if (pivotUse[k] == 0) {
                    const T v = std::fabs(At(m, j, k));
                    if (v >= big) {
                        big = v;
                        row = j;
                        col = k;
                    }
                } else if (pivotUse[k] > 1) {
                    return false;  // only NaN elements lead here
                }
            }
        }
        ++pivotUse[col];
        if (row != col) SwapRows(m, row, col);
        pivotRows[pass] = row;
        pivotCols[pass] = col;

        const T pivot = At(m, col, col);
        if (pivot == T(0)) return false;
        const T pivotInv = T(1) / pivot;
        At(m, col, col) = T(1);
        for (int c = 0; c < 4; ++c) At(m, col, c) *= pivotInv;

        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const T factor = At(m, r, col);
            At(m, r, col) = T(0);
            for (int c = 0; c < 4; ++c) At(m, r, c) -= At(m, col, c) * factor;
        }
    }
    for (int pass = 3; pass >= 0; --pass) {
        if (pivotRows[pass] != pivotCols[pass]) SwapColumns(m, pivotRows[pass], pivotCols[pass]);
    }
    // A tiny non-zero pivot of a (numerically) singular matrix overflows:
    // that is no inverse either.
    return AllFinite(m);
}

template <class T>
bool Matrix4Algorithms<T>::InvertAffine(T* m, const T* source) {
    // Built in a scratch matrix so that a singular source leaves m unchanged.
    T res[16];
    const T r00 = At(source, 0, 0), r01 = At(source, 0, 1), r02 = At(source, 0, 2);
    const T r10 = At(source, 1, 0), r11 = At(source, 1, 1), r12 = At(source, 1, 2);
    const T r20 = At(source, 2, 0), r21 = At(source, 2, 1), r22 = At(source, 2, 2);

    const T c00 = r11 * r22 - r12 * r21;
    const T c01 = r02 * r21 - r01 * r22;
    const T c02 = r01 * r12 - r02 * r11;
    const T det = r00 * c00 + r10 * c01 + r20 * c02;
    const T inv = T(1) / det;
    if (det == T(0) || !std::isfinite(inv)) return false;

    At(res, 0, 0) = c00 * inv;
    At(res, 0, 1) = c01 * inv;
    At(res, 0, 2) = c02 * inv;
    At(res, 1, 0) = (r12 * r20 - r10 * r22) * inv;
    At(res, 1, 1) = (r00 * r22 - r02 * r20) * inv;
    At(res, 1, 2) = (r02 * r10 - r00 * r12) * inv;
    At(res, 2, 0) = (r10 * r21 - r11 * r20) * inv;
    At(res, 2, 1) = (r01 * r20 - r00 * r21) * inv;
    At(res, 2, 2) = (r00 * r11 - r01 * r10) * inv;
    At(res, 0, 3) = T(0);
    At(res, 1, 3) = T(0);
    At(res, 2, 3) = T(0);
    At(res, 3, 3) = T(1);

    const T tx = At(source, 3, 0), ty = At(source, 3, 1), tz = At(source, 3, 2);
    const T d = At(source, 3, 3);
    if ((d - T(1)) * (d - T(1)) <= T(1e-6)) {
        for (int c = 0; c < 3; ++c)
            At(res, 3, c) = -(tx * At(res, 0, c) + ty * At(res, 1, c) + tz * At(res, 2, c));
    } else {
        // A projective last column: fold it in through the Schur complement.
        At(res, 3, 0) = T(0);
        At(res, 3, 1) = T(0);
        At(res, 3, 2) = T(0);
        const T a = At(source, 0, 3), b = At(source, 1, 3), c = At(source, 2, 3);
        const T px = At(res, 0, 0) * a + At(res, 0, 1) * b + At(res, 0, 2) * c;
        const T py = At(res, 1, 0) * a + At(res, 1, 1) * b + At(res, 1, 2) * c;
        const T pz = At(res, 2, 0) * a + At(res, 2, 1) * b + At(res, 2, 2) * c;
        const T s = T(1) / (d - (tx * px + ty * py + tz * pz));
        const T sx = tx * s, sy = ty * s, sz = tz * s;
        const T correction[16] = {
            sx * px + T(1), sy * px, sz * px, -px * s,
            sx * py, sy * py + T(1), sz * py, -py * s,
            sx * pz, sy * pz, sz * pz + T(1), -pz * s,
            -sx, -sy, -sz, s,
        };
        PreMultiply(res, correction);
    }
    if (!AllFinite(res)) return false;
    std::memcpy(m, res, sizeof res);
    return true;
}

template <class T>
void Matrix4Algorithms<T>::OrthoNormalize(T* m, const T* source) {
    if (m != source) std::memcpy(m, source, 16 * sizeof(T));
    for (int c = 0; c < 3; ++c) {
        const double x = At(m, 0, c), y = At(m, 1, c), z = At(m, 2, c);
        const double q = x * x + y * y + z * z;
        if (std::fabs(1.0 - q) <= 1e-6 || std::fabs(q) <= 1e-6) continue;
        const double len = std::sqrt(q);
        for (int r = 0; r < 3; ++r) At(m, r, c) = T(At(m, r, c) / len);
    }
}

template <class T>
bool Matrix4Algorithms<T>::GetFrustum(const T* m, double& left, double& right, double& bottom,
                                      double& top, double& zNear, double& zFar) {
    if (At(m, 0, 3) != T(0) || At(m, 1, 3) != T(0) || At(m, 2, 3) != T(-1) || At(m, 3, 3) != T(0))
        return false;
    const double m00 = At(m, 0, 0), m11 = At(m, 1, 1), m20 = At(m, 2, 0), m21 = At(m, 2, 1);
    const double m22 = At(m, 2, 2), m32 = At(m, 3, 2);
    zNear = m32 / (m22 - 1.0);
    zFar = m32 / (1.0 + m22);
    left = zNear * (m20 - 1.0) / m00;
    right = zNear * (1.0 + m20) / m00;
    top = zNear * (1.0 + m21) / m11;
    bottom = zNear * (m21 - 1.0) / m11;
    return true;
}

template <class T>
bool Matrix4Algorithms<T>::GetOrtho(const T* m, double& left, double& right, double& bottom,
                                    double& top, double& zNear, double& zFar) {
    if (At(m, 0, 3) != T(0) || At(m, 1, 3) != T(0) || At(m, 2, 3) != T(0) || At(m, 3, 3) != T(1))
        return false;
    const double m00 = At(m, 0, 0), m11 = At(m, 1, 1), m22 = At(m, 2, 2);
    const double m30 = At(m, 3, 0), m31 = At(m, 3, 1), m32 = At(m, 3, 2);
    zNear = (m32 + 1.0) / m22;
    zFar = (m32 - 1.0) / m22;
    left = -(1.0 + m30) / m00;
    right = (1.0 - m30) / m00;
    bottom = -(1.0 + m31) / m11;
    top = (1.0 - m31) / m11;
    return true;
}

template <class T>
bool Matrix4Algorithms<T>::GetPerspective(const T* m, double& fovy, double& aspectRatio,
                                          double& zNear, double& zFar) {
    double left, right, bottom, top, n, f;
    if (!GetFrustum(m, left, right, bottom, top, n, f)) return false;
    fovy = (std::atan(top / n) - std::atan(bottom / n)) * 180.0 / std::numbers::pi;
    aspectRatio = (right - left) / (top - bottom);
    zNear = n;
    zFar = f;
    return true;
}

template <class T>
bool Matrix4Algorithms<T>::GetLookAt(const T* m, Vec3d& eye, Vec3d& center, Vec3d& up,
                                     double lookDistance) {
    Vec3d e, u, back;
    if (!LookAtParts(m, e, u, back)) return false;
    Vec3d d = -back;
    d.Normalize();
    eye = e;
    up = u;
    center = e + d * lookDistance;
    return true;
}

template <class T>
bool Matrix4Algorithms<T>::GetLookAt(const T* m, Vec3f& eye, Vec3f& center, Vec3f& up,
                                     double lookDistance) {
    Vec3d e, u, back;
    if (!LookAtParts(m, e, u, back)) return false;
    const auto narrow = [](const Vec3d& v) {
        return Vec3f(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
    };
    Vec3f d = narrow(-back);
    d.Normalize();  // in single precision, like the rest of this form
    eye = narrow(e);
    up = narrow(u);
    center = eye + d * static_cast<float>(lookDistance);
    return true;
}

template <class T>
Matrix4<T>::Matrix4() { Alg<T>::SetIdentity(m_); }

template <class T>
Matrix4<T>::Matrix4(T m00, T m01, T m02, T m03,
                    T m10, T m11, T m12, T m13,
                    T m20, T m21, T m22, T m23,
                    T m30, T m31, T m32, T m33) {
    Set(m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33);
}

template <class T>
Matrix4<T>::Matrix4(const Other& other) { Set(other.Data()); }

template <class T>
Matrix4<T>& Matrix4<T>::operator=(const Other& other) {
    Set(other.Data());
    return *this;
}

template <class T>
void Matrix4<T>::Set(T m00, T m01, T m02, T m03,
                     T m10, T m11, T m12, T m13,
                     T m20, T m21, T m22, T m23,
                     T m30, T m31, T m32, T m33) {
    const T v[16] = {m00, m01, m02, m03, m10, m11, m12, m13,
                     m20, m21, m22, m23, m30, m31, m32, m33};
    Set(v);
}

template <class T>
void Matrix4<T>::Set(const Other& other) { Set(other.Data()); }

template <class T>
void Matrix4<T>::Set(const T* values) {
    if (values != m_) std::memcpy(m_, values, sizeof m_);
}

template <class T>
void Matrix4<T>::Set(const OtherElement* values) {
    for (int i = 0; i < 16; ++i) m_[i] = static_cast<T>(values[i]);
}

template <class T>
int Matrix4<T>::Compare(const Matrix4& other) const { return Alg<T>::Compare(m_, other.m_); }

template <class T>
void Matrix4<T>::SetIdentity() { Alg<T>::SetIdentity(m_); }

template <class T>
void Matrix4<T>::SetScale(const Vec3d& scale) {
    SetScale(static_cast<T>(scale.x), static_cast<T>(scale.y), static_cast<T>(scale.z));
}

template <class T>
void Matrix4<T>::SetScale(const Vec3f& scale) {
    SetScale(static_cast<T>(scale.x), static_cast<T>(scale.y), static_cast<T>(scale.z));
}

template <class T>
void Matrix4<T>::SetScale(T x, T y, T z) {
    Alg<T>::SetIdentity(m_);
    m_[0] = x;
    m_[5] = y;
    m_[10] = z;
}

template <class T>
void Matrix4<T>::SetTranslation(const Vec3d& offset) {
    SetTranslation(static_cast<T>(offset.x), static_cast<T>(offset.y), static_cast<T>(offset.z));
}

template <class T>
void Matrix4<T>::SetTranslation(const Vec3f& offset) {
    SetTranslation(static_cast<T>(offset.x), static_cast<T>(offset.y), static_cast<T>(offset.z));
}

template <class T>
void Matrix4<T>::SetTranslation(T x, T y, T z) {
    Alg<T>::SetIdentity(m_);
    SetTranslationPart(x, y, z);
}

template <class T>
void Matrix4<T>::SetRotation(const Quat& q) {
    Alg<T>::SetIdentity(m_);
    Alg<T>::SetRotationPart(m_, q);
}

template <class T>
void Matrix4<T>::SetRotation(const Vec3d& from, const Vec3d& to) {
    Quat q;
    q.MakeRotate(from, to);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotation(const Vec3f& from, const Vec3f& to) {
    Quat q;
    q.MakeRotate(from, to);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotation(T angle, const Vec3d& axis) {
    Quat q;
    q.MakeRotate(angle, axis);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotation(T angle, const Vec3f& axis) {
    Quat q;
    q.MakeRotate(angle, axis);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotation(T angle, T x, T y, T z) {
    Quat q;
    q.MakeRotate(angle, x, y, z);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotation(T angle1, const Vec3d& axis1, T angle2, const Vec3d& axis2,
                             T angle3, const Vec3d& axis3) {
    Quat q;
    q.MakeRotate(angle1, axis1, angle2, axis2, angle3, axis3);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotation(T angle1, const Vec3f& axis1, T angle2, const Vec3f& axis2,
                             T angle3, const Vec3f& axis3) {
    Quat q;
    q.MakeRotate(angle1, axis1, angle2, axis2, angle3, axis3);
    SetRotation(q);
}

template <class T>
void Matrix4<T>::SetRotationPart(const Quat& q) { Alg<T>::SetRotationPart(m_, q); }

template <class T>
void Matrix4<T>::SetTranslationPart(const Vec3d& offset) {
    SetTranslationPart(static_cast<T>(offset.x), static_cast<T>(offset.y), static_cast<T>(offset.z));
}

template <class T>
void Matrix4<T>::SetTranslationPart(const Vec3f& offset) {
    SetTranslationPart(static_cast<T>(offset.x), static_cast<T>(offset.y), static_cast<T>(offset.z));
}

template <class T>
void Matrix4<T>::SetTranslationPart(T x, T y, T z) {
    m_[12] = x;
    m_[13] = y;
    m_[14] = z;
}

template <class T>
void Matrix4<T>::SetFrustum(double left, double right, double bottom, double top, double zNear,
                            double zFar) {
    Alg<T>::SetFrustum(m_, left, right, bottom, top, zNear, zFar);
}

template <class T>
void Matrix4<T>::SetOrtho(double left, double right, double bottom, double top, double zNear,
                          double zFar) {
    Alg<T>::SetOrtho(m_, left, right, bottom, top, zNear, zFar);
}

template <class T>
void Matrix4<T>::SetPerspective(double fovy, double aspectRatio, double zNear, double zFar) {
    Alg<T>::SetPerspective(m_, fovy, aspectRatio, zNear, zFar);
}

template <class T>
void Matrix4<T>::SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up) {
    Alg<T>::SetLookAt(m_, eye, center, up);
}

template <class T>
void Matrix4<T>::Product(const Matrix4& lhs, const Matrix4& rhs) { Alg<T>::Product(m_, lhs.m_, rhs.m_); }

template <class T>
void Matrix4<T>::PreMultiply(const Matrix4& other) { Alg<T>::PreMultiply(m_, other.m_); }

template <class T>
void Matrix4<T>::PostMultiply(const Matrix4& other) { Alg<T>::PostMultiply(m_, other.m_); }

template <class T>
bool Matrix4<T>::Invert(const Matrix4& source) { return Alg<T>::Invert(m_, source.m_); }

template <class T>
bool Matrix4<T>::InvertAffine(const Matrix4& source) { return Alg<T>::InvertAffine(m_, source.m_); }

template <class T>
void Matrix4<T>::OrthoNormalize(const Matrix4& source) { Alg<T>::OrthoNormalize(m_, source.m_); }

template <class T>
void Matrix4<T>::GetRotation(Quat& q) const { Alg<T>::GetRotation(m_, q); }

template <class T>
Matrix3d Matrix4<T>::GetMatrix3d() const {
    return Matrix3d(m_[0], m_[1], m_[2], m_[4], m_[5], m_[6], m_[8], m_[9], m_[10]);
}

template <class T>
bool Matrix4<T>::GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                            double& zFar) const {
    return Alg<T>::GetFrustum(m_, left, right, bottom, top, zNear, zFar);
}

template <class T>
bool Matrix4<T>::GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                          double& zFar) const {
    return Alg<T>::GetOrtho(m_, left, right, bottom, top, zNear, zFar);
}

template <class T>
bool Matrix4<T>::GetPerspective(double& fovy, double& aspectRatio, double& zNear, double& zFar) const {
    return Alg<T>::GetPerspective(m_, fovy, aspectRatio, zNear, zFar);
}

template <class T>
bool Matrix4<T>::GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, double lookDistance) const {
    return Alg<T>::GetLookAt(m_, eye, center, up, lookDistance);
}

template <class T>
bool Matrix4<T>::GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, double lookDistance) const {
    return Alg<T>::GetLookAt(m_, eye, center, up, lookDistance);
}

template class Matrix4<double>;
template class Matrix4<float>;

