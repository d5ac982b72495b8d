#pragma once

// Declares the 4x4 matrix types for headers that only pass them by reference.

template <class T>
class Matrix4;

using Matrix4d = Matrix4<double>;
using Matrix4f = Matrix4<float>;
