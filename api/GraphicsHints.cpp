#include "api/Export.h"

// Hybrid-graphics drivers read these two exported values and, when they are
// set, run the process on the high-performance adapter.
extern "C" {
QX_API unsigned long NvOptimusEnablement = 0x00000001;
QX_API int AmdPowerXpressRequestHighPerformance = 1;
}
