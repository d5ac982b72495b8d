#pragma once

#include <type_traits>

#include "core/Matrix4Fwd.h"

struct Vec3d;
struct Vec3f;
class Quat;
class Matrix3d;

/// A 4x4 transform of T (double: Matrix4d; float: Matrix4f, for drawables and
/// shader uniforms). Element m[r][c] is stored at 4r + c (row by row). Points
/// are row vectors multiplied on the left, (x, y, z, 1) * M, so the
/// translation sits in row 3 and A * B applies A first, then B.
/// The storage order is what a shader matrix uniform takes untransposed.
/// Operations named Set... overwrite all sixteen elements, except the ...Part ones.
/// Elements, rotation angles and scalar scale, translation and axis values are
/// of T; projection parameters and look-at points stay doubles. Both
/// precisions share one set of algorithms, instantiated in Matrix4.cpp.
template <class T>
class Matrix4 {
public:
    /// The matrix of the other precision, which converts element-wise
    /// (rounding to the nearest value of T).
    using Other = std::conditional_t<std::is_same_v<T, double>, Matrix4<float>, Matrix4<double>>;
    using OtherElement = std::conditional_t<std::is_same_v<T, double>, float, double>;

    /// The identity.
    Matrix4();
    /// Sixteen values in row order (m[0][0], m[0][1], ... m[3][3]).
    Matrix4(T m00, T m01, T m02, T m03,
            T m10, T m11, T m12, T m13,
            T m20, T m21, T m22, T m23,
            T m30, T m31, T m32, T m33);
    explicit Matrix4(const Other& other);
    Matrix4& operator=(const Other& other);

    /// Element in row r, column c (0 to 3).
    T operator()(int r, int c) const { return m_[4 * r + c]; }
    T& operator()(int r, int c) { return m_[4 * r + c]; }
    /// The sixteen elements in storage order.
    const T* Data() const { return m_; }
    T* Data() { return m_; }

    void Set(T m00, T m01, T m02, T m03,
             T m10, T m11, T m12, T m13,
             T m20, T m21, T m22, T m23,
             T m30, T m31, T m32, T m33);
    void Set(const Other& other);
    /// Copies sixteen values in storage order.
    void Set(const T* values);
    void Set(const OtherElement* values);

    /// -1 if at the first differing element (storage order) this one is smaller,
    /// 1 if larger, 0 if none differs.
    int Compare(const Matrix4& other) const;

    void SetIdentity();
    void SetScale(const Vec3d& scale);
    void SetScale(const Vec3f& scale);
    void SetScale(T x, T y, T z);
    void SetTranslation(const Vec3d& offset);
    void SetTranslation(const Vec3f& offset);
    void SetTranslation(T x, T y, T z);
    /// Identity plus the rotation block of the quaternion that Quat::MakeRotate
    /// builds from the same arguments (angles in radians).
    void SetRotation(const Quat& q);
    void SetRotation(const Vec3d& from, const Vec3d& to);
    void SetRotation(const Vec3f& from, const Vec3f& to);
    void SetRotation(T angle, const Vec3d& axis);
    void SetRotation(T angle, const Vec3f& axis);
    void SetRotation(T angle, T x, T y, T z);
    void SetRotation(T angle1, const Vec3d& axis1, T angle2, const Vec3d& axis2,
                     T angle3, const Vec3d& axis3);
    void SetRotation(T angle1, const Vec3f& axis1, T angle2, const Vec3f& axis2,
                     T angle3, const Vec3f& axis3);
    /// Writes the upper-left 3x3 block only; the quaternion is normalised first.
    void SetRotationPart(const Quat& q);
    /// Writes m[3][0..2] only.
    void SetTranslationPart(const Vec3d& offset);
    void SetTranslationPart(const Vec3f& offset);
    void SetTranslationPart(T x, T y, T z);

    void SetFrustum(double left, double right, double bottom, double top, double zNear,
                    double zFar);
    void SetOrtho(double left, double right, double bottom, double top, double zNear,
                  double zFar);
    /// fovy in degrees.
    void SetPerspective(double fovy, double aspectRatio, double zNear, double zFar);
    /// View matrix: a point p maps to (p - eye) rotated into the eye's frame.
    void SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up);

    /// this = lhs * rhs; either operand may be this matrix.
    void Product(const Matrix4& lhs, const Matrix4& rhs);
    /// this = other * this.
    void PreMultiply(const Matrix4& other);
    /// this = this * other.
    void PostMultiply(const Matrix4& other);

    /// this = inverse of source (which may be this matrix). Affine sources use
    /// InvertAffine. Returns false when source is singular; this matrix then
    /// holds unusable values.
    bool Invert(const Matrix4& source);
    /// Fast inverse for affine sources (also handles a projective last column).
    /// Returns false, leaving this matrix unchanged, when the 3x3 block is
    /// singular.
    bool InvertAffine(const Matrix4& source);
    /// this = source with its first three columns scaled to unit length.
    void OrthoNormalize(const Matrix4& source);

    void GetRotation(Quat& q) const;
    Matrix3d GetMatrix3d() const;
    /// Each getter returns false and leaves its outputs untouched when the
    /// matrix is not of the projection's form.
    bool GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                    double& zFar) const;
    bool GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                  double& zFar) const;
    /// fovy in degrees.
    bool GetPerspective(double& fovy, double& aspectRatio, double& zNear, double& zFar) const;
    /// The eye point, a center lookDistance along the viewing direction, and
    /// the up direction (column 1, not normalised). Returns false and leaves
    /// the outputs untouched when the matrix cannot be inverted.
    bool GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, double lookDistance) const;
    bool GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, double lookDistance) const;

private:
    T m_[16];
};


extern template class Matrix4<double>;
extern template class Matrix4<float>;
