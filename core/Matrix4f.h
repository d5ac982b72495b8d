#pragma once

struct Vec3d;
struct Vec3f;
class Quat;
class Matrix3d;
class Matrix4d;

/// The single-precision twin of Matrix4d, for drawables and shader uniforms:
/// the same layout (m[r][c] at 4r + c), conventions and algorithms.
/// Elements, rotation angles and scalar scale, translation and axis values are
/// floats; projection parameters and look-at points stay doubles.
class Matrix4f {
public:
    /// The identity.
    Matrix4f();
    /// Sixteen values in row order (m[0][0], m[0][1], ... m[3][3]).
    Matrix4f(float m00, float m01, float m02, float m03,
             float m10, float m11, float m12, float m13,
             float m20, float m21, float m22, float m23,
             float m30, float m31, float m32, float m33);
    /// Element-wise conversion, rounding to the nearest float.
    explicit Matrix4f(const Matrix4d& other);
    Matrix4f& operator=(const Matrix4d& other);

    /// Element in row r, column c (0 to 3).
    float operator()(int r, int c) const { return m_[4 * r + c]; }
    float& operator()(int r, int c) { return m_[4 * r + c]; }
    /// The sixteen elements in storage order.
    const float* Data() const { return m_; }
    float* Data() { return m_; }

    void Set(float m00, float m01, float m02, float m03,
             float m10, float m11, float m12, float m13,
             float m20, float m21, float m22, float m23,
             float m30, float m31, float m32, float m33);
    void Set(const Matrix4d& other);
    /// Copies sixteen values in storage order.
    void Set(const float* values);
    void Set(const double* values);

    /// -1 if at the first differing element (storage order) this one is smaller,
    /// 1 if larger, 0 if none differs.
    int Compare(const Matrix4f& other) const;

    void SetIdentity();
    void SetScale(const Vec3d& scale);
    void SetScale(const Vec3f& scale);
    void SetScale(float x, float y, float z);
    void SetTranslation(const Vec3d& offset);
    void SetTranslation(const Vec3f& offset);
    void SetTranslation(float x, float y, float z);
    /// Identity plus the rotation block of the quaternion that Quat::MakeRotate
    /// builds from the same arguments (angles in radians).
    void SetRotation(const Quat& q);
    void SetRotation(const Vec3d& from, const Vec3d& to);
    void SetRotation(const Vec3f& from, const Vec3f& to);
    void SetRotation(float angle, const Vec3d& axis);
    void SetRotation(float angle, const Vec3f& axis);
    void SetRotation(float angle, float x, float y, float z);
    void SetRotation(float angle1, const Vec3d& axis1, float angle2, const Vec3d& axis2,
                     float angle3, const Vec3d& axis3);
    void SetRotation(float angle1, const Vec3f& axis1, float angle2, const Vec3f& axis2,
                     float angle3, const Vec3f& axis3);
    /// Writes the upper-left 3x3 block only; the quaternion is normalised first.
    void SetRotationPart(const Quat& q);
    /// Writes m[3][0..2] only.
    void SetTranslationPart(const Vec3d& offset);
    void SetTranslationPart(const Vec3f& offset);
    void SetTranslationPart(float x, float y, float z);

    void SetFrustum(double left, double right, double bottom, double top, double zNear,
                    double zFar);
    void SetOrtho(double left, double right, double bottom, double top, double zNear,
                  double zFar);
    /// fovy in degrees.
    void SetPerspective(double fovy, double aspectRatio, double zNear, double zFar);
    /// View matrix: a point p maps to (p - eye) rotated into the eye's frame.
    void SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up);

    /// this = lhs * rhs; either operand may be this matrix.
    void Product(const Matrix4f& lhs, const Matrix4f& rhs);
    /// this = other * this.
    void PreMultiply(const Matrix4f& other);
    /// this = this * other.
    void PostMultiply(const Matrix4f& other);

    /// this = inverse of source (which may be this matrix). Affine sources use
    /// InvertAffine. Returns false when source is singular; this matrix then
    /// holds unusable values.
    bool Invert(const Matrix4f& source);
    /// Fast inverse for affine sources (also handles a projective last column).
    /// Returns false, leaving this matrix unchanged, when the 3x3 block is
    /// singular.
    bool InvertAffine(const Matrix4f& source);
    /// this = source with its first three columns scaled to unit length.
    void OrthoNormalize(const Matrix4f& source);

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
    float m_[16];
};
