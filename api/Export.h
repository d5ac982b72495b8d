#pragma once

// Marks a declaration as part of the exported interface of qxsdk_11_8. Every
// other symbol of the library is hidden.
#define QX_API __attribute__((visibility("default")))
