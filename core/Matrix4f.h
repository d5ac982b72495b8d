#pragma once

// Matrix4f is Matrix4<float> (core/Matrix4.h); this header stays for the
// files that name the precision they use.
#include "core/Matrix4.h"
