#pragma once

// Matrix4d is Matrix4<double> (core/Matrix4.h); this header stays for the
// files that name the precision they use.
#include "core/Matrix4.h"
