#include "core/Matrix4f.h"

#include <cstring>

#include "core/Matrix3d.h"
#include "core/Matrix4d.h"
#include "core/Quat.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

// The algorithms live once, in Matrix4Algorithms (Matrix4d.cpp).
using Alg = Matrix4Algorithms<float>;

Matrix4f::Matrix4f() { Alg::SetIdentity(m_); }

Matrix4f::Matrix4f(float m00, float m01, float m02, float m03,
                   float m10, float m11, float m12, float m13,
                   float m20, float m21, float m22, float m23,
                   float m30, float m31, float m32, float m33) {
    Set(m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33);
}

Matrix4f::Matrix4f(const Matrix4d& other) { Set(other.Data()); }

Matrix4f& Matrix4f::operator=(const Matrix4d& other) {
    Set(other.Data());
    return *this;
}

void Matrix4f::Set(float m00, float m01, float m02, float m03,
                   float m10, float m11, float m12, float m13,
                   float m20, float m21, float m22, float m23,
                   float m30, float m31, float m32, float m33) {
    const float v[16] = {m00, m01, m02, m03, m10, m11, m12, m13,
                         m20, m21, m22, m23, m30, m31, m32, m33};
    Set(v);
}

void Matrix4f::Set(const Matrix4d& other) { Set(other.Data()); }

void Matrix4f::Set(const float* values) {
    if (values != m_) std::memcpy(m_, values, sizeof m_);
}

void Matrix4f::Set(const double* values) {
    for (int i = 0; i < 16; ++i) m_[i] = static_cast<float>(values[i]);
}

int Matrix4f::Compare(const Matrix4f& other) const { return Alg::Compare(m_, other.m_); }

void Matrix4f::SetIdentity() { Alg::SetIdentity(m_); }

void Matrix4f::SetScale(const Vec3d& scale) {
    SetScale(static_cast<float>(scale.x), static_cast<float>(scale.y), static_cast<float>(scale.z));
}

void Matrix4f::SetScale(const Vec3f& scale) { SetScale(scale.x, scale.y, scale.z); }

void Matrix4f::SetScale(float x, float y, float z) {
    Alg::SetIdentity(m_);
    m_[0] = x;
    m_[5] = y;
    m_[10] = z;
}

void Matrix4f::SetTranslation(const Vec3d& offset) {
    SetTranslation(static_cast<float>(offset.x), static_cast<float>(offset.y),
                   static_cast<float>(offset.z));
}

void Matrix4f::SetTranslation(const Vec3f& offset) { SetTranslation(offset.x, offset.y, offset.z); }

void Matrix4f::SetTranslation(float x, float y, float z) {
    Alg::SetIdentity(m_);
    SetTranslationPart(x, y, z);
}

void Matrix4f::SetRotation(const Quat& q) {
    Alg::SetIdentity(m_);
    Alg::SetRotationPart(m_, q);
}

void Matrix4f::SetRotation(const Vec3d& from, const Vec3d& to) {
    Quat q;
    q.MakeRotate(from, to);
    SetRotation(q);
}

void Matrix4f::SetRotation(const Vec3f& from, const Vec3f& to) {
    Quat q;
    q.MakeRotate(from, to);
    SetRotation(q);
}

void Matrix4f::SetRotation(float angle, const Vec3d& axis) {
    Quat q;
    q.MakeRotate(angle, axis);
    SetRotation(q);
}

void Matrix4f::SetRotation(float angle, const Vec3f& axis) {
    Quat q;
    q.MakeRotate(angle, axis);
    SetRotation(q);
}

void Matrix4f::SetRotation(float angle, float x, float y, float z) {
    Quat q;
    q.MakeRotate(angle, x, y, z);
    SetRotation(q);
}

void Matrix4f::SetRotation(float angle1, const Vec3d& axis1, float angle2, const Vec3d& axis2,
                           float angle3, const Vec3d& axis3) {
    Quat q;
    q.MakeRotate(angle1, axis1, angle2, axis2, angle3, axis3);
    SetRotation(q);
}

void Matrix4f::SetRotation(float angle1, const Vec3f& axis1, float angle2, const Vec3f& axis2,
                           float angle3, const Vec3f& axis3) {
    Quat q;
    q.MakeRotate(angle1, axis1, angle2, axis2, angle3, axis3);
    SetRotation(q);
}

void Matrix4f::SetRotationPart(const Quat& q) { Alg::SetRotationPart(m_, q); }

void Matrix4f::SetTranslationPart(const Vec3d& offset) {
    SetTranslationPart(static_cast<float>(offset.x), static_cast<float>(offset.y),
                       static_cast<float>(offset.z));
}

void Matrix4f::SetTranslationPart(const Vec3f& offset) {
    SetTranslationPart(offset.x, offset.y, offset.z);
}

void Matrix4f::SetTranslationPart(float x, float y, float z) {
    m_[12] = x;
    m_[13] = y;
    m_[14] = z;
}

void Matrix4f::SetFrustum(double left, double right, double bottom, double top, double zNear,
                          double zFar) {
    Alg::SetFrustum(m_, left, right, bottom, top, zNear, zFar);
}

void Matrix4f::SetOrtho(double left, double right, double bottom, double top, double zNear,
                        double zFar) {
    Alg::SetOrtho(m_, left, right, bottom, top, zNear, zFar);
}

void Matrix4f::SetPerspective(double fovy, double aspectRatio, double zNear, double zFar) {
    Alg::SetPerspective(m_, fovy, aspectRatio, zNear, zFar);
}

void Matrix4f::SetLookAt(const Vec3d& eye, const Vec3d& center, const Vec3d& up) {
    Alg::SetLookAt(m_, eye, center, up);
}

void Matrix4f::Product(const Matrix4f& lhs, const Matrix4f& rhs) { Alg::Product(m_, lhs.m_, rhs.m_); }

void Matrix4f::PreMultiply(const Matrix4f& other) { Alg::PreMultiply(m_, other.m_); }

void Matrix4f::PostMultiply(const Matrix4f& other) { Alg::PostMultiply(m_, other.m_); }

bool Matrix4f::Invert(const Matrix4f& source) { return Alg::Invert(m_, source.m_); }

bool Matrix4f::InvertAffine(const Matrix4f& source) { return Alg::InvertAffine(m_, source.m_); }

void Matrix4f::OrthoNormalize(const Matrix4f& source) { Alg::OrthoNormalize(m_, source.m_); }

void Matrix4f::GetRotation(Quat& q) const { Alg::GetRotation(m_, q); }

Matrix3d Matrix4f::GetMatrix3d() const {
    return Matrix3d(m_[0], m_[1], m_[2], m_[4], m_[5], m_[6], m_[8], m_[9], m_[10]);
}

bool Matrix4f::GetFrustum(double& left, double& right, double& bottom, double& top, double& zNear,
                          double& zFar) const {
    return Alg::GetFrustum(m_, left, right, bottom, top, zNear, zFar);
}

bool Matrix4f::GetOrtho(double& left, double& right, double& bottom, double& top, double& zNear,
                        double& zFar) const {
    return Alg::GetOrtho(m_, left, right, bottom, top, zNear, zFar);
}

bool Matrix4f::GetPerspective(double& fovy, double& aspectRatio, double& zNear, double& zFar) const {
    return Alg::GetPerspective(m_, fovy, aspectRatio, zNear, zFar);
}

bool Matrix4f::GetLookAt(Vec3d& eye, Vec3d& center, Vec3d& up, double lookDistance) const {
    return Alg::GetLookAt(m_, eye, center, up, lookDistance);
}

bool Matrix4f::GetLookAt(Vec3f& eye, Vec3f& center, Vec3f& up, double lookDistance) const {
    return Alg::GetLookAt(m_, eye, center, up, lookDistance);
}
