#pragma once

struct Vec3d;
struct Vec3f;
class Quat;
class Matrix3d;
class Matrix4f;

/// Algorithms shared by Matrix4d and Matrix4f, working on sixteen elements
/// stored row by row. Instantiated for double and float in Matrix4d.cpp; use
/// the matrix classes rather than these.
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

extern template struct Matrix4Algorithms<double>;
extern template struct Matrix4Algorithms<float>;

/// A 4x4 transform of doubles. Element m[r][c] is stored at 4r + c (row by
/// row). Points are row vectors multiplied on the left, (x, y, z, 1) * M, so
/// the translation sits in row 3 and A * B applies A first, then B.
/// The storage order is what a shader matrix uniform takes untransposed.
/// Operations named Set... overwrite all sixteen elements, except the ...Part ones.
class Matrix4d {
public:
    /// The identity.
    Matrix4d();
    /// Sixteen values in row order (m[0][0], m[0][1], ... m[3][3]).
    Matrix4d(double m00, double m01, double m02, double m03,
             double m10, double m11, double m12, double m13,
             double m20, double m21, double m22, double m23,
             double m30, double m31, double m32, double m33);
    explicit Matrix4d(const Matrix4f& other);
    Matrix4d& operator=(const Matrix4f& other);

    /// Element in row r, column c (0 to 3).
    double operator()(int r, int c) const { return m_[4 * r + c]; }
    double& operator()(int r, int c) { return m_[4 * r + c]; }
    /// The sixteen elements in storage order.
    const double* Data() const { return m_; }
    double* Data() { return m_; }

    void Set(double m00, double m01, double m02, double m03,
             double m10, double m11, double m12, double m13,
             double m20, double m21, double m22, double m23,
             double m30, double m31, double m32, double m33);
    void Set(const Matrix4f& other);
    /// Copies sixteen values in storage order.
    void Set(const float* values);
    void Set(const double* values);

    /// -1 if at the first differing element (storage order) this one is smaller,
    /// 1 if larger, 0 if none differs.
    int Compare(const Matrix4d& other) const;

    void SetIdentity();
    void SetScale(const Vec3d& scale);
    void SetScale(const Vec3f& scale);
    void SetScale(double x, double y, double z);
    void SetTranslation(const Vec3d& offset);
    void SetTranslation(const Vec3f& offset);
    void SetTranslation(double x, double y, double z);
    /// Identity plus the rotation block of the quaternion that Quat::MakeRotate
    /// builds from the same arguments (angles in radians).
    void SetRotation(const Quat& q);
    void SetRotation(const Vec3d& from, const Vec3d& to);
    void SetRotation(const Vec3f& from, const Vec3f& to);
    void SetRotation(double angle, const Vec3d& axis);
    void SetRotation(double angle, const Vec3f& axis);
    void SetRotation(double angle, double x, double y, double z);
    void SetRotation(double angle1, const Vec3d& axis1, double angle2, const Vec3d& axis2,
                     double angle3, const Vec3d& axis3);
    void SetRotation(double angle1, const Vec3f& axis1, double angle2, const Vec3f& axis2,
                     double angle3, const Vec3f& axis3);
    /// Writes the upper-left 3x3 block only; the quaternion is normalised first.
    void SetRotationPart(const Quat& q);
    /// Writes m[3][0..2] only.
    void SetTranslationPart(const Vec3d& offset);
    void SetTranslationPart(const Vec3f& offset);
    void SetTranslationPart(double x, double y, double z);

    void SetFrustum(double left, double right, double bottom, double top, double zNear,
                    double zFar);
    void SetOrtho(double left, double right, double bottom, double top, double zNear,
                  double zFar);
    /// fovy in degrees.
    void SetPerspective(double fovy, double aspectRatio, double zNear, double zFar);
    /// View matrix: a point p maps to (p - eye) rotated into the eye's frame.
    void SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up);

    /// this = lhs * rhs; either operand may be this matrix.
    void Product(const Matrix4d& lhs, const Matrix4d& rhs);
    /// this = other * this.
    void PreMultiply(const Matrix4d& other);
    /// this = this * other.
    void PostMultiply(const Matrix4d& other);

    /// this = inverse of source (which may be this matrix). Affine sources use
    /// InvertAffine. Returns false when source is singular; this matrix then
    /// holds unusable values.
    bool Invert(const Matrix4d& source);
    /// Fast inverse for affine sources (also handles a projective last column).
    /// Returns false, leaving this matrix unchanged, when the 3x3 block is
    /// singular.
    bool InvertAffine(const Matrix4d& source);
    /// this = source with its first three columns scaled to unit length.
    void OrthoNormalize(const Matrix4d& source);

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
    double m_[16];
};
