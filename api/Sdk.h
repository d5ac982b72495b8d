#pragma once

#include <string>

#include "api/Export.h"

namespace Quorvix {

/// How much the library writes to standard output.
enum class LogOutputLevel {
    NONE = 0,     ///< nothing: the console stream is removed
    ERROR = 1,    ///< errors
    WARNING = 2,  ///< warnings and errors
    NORMAL = 3,   ///< information, warnings and errors
    VERBOSE = 4,  ///< also verbose entries
    DEBUG = 5,    ///< every entry
};

/// The first and last class a host program touches: starts and stops the
/// library and holds its few process-wide settings. Every member is static;
/// the settings live from library load to unload and need no Init.
class QX_API Sdk {
public:
    Sdk() = delete;

    /// Starts the library (its application object) and sets the console to
    /// NORMAL. Calling it again keeps the running library and answers true.
    /// False once Fini has run: a process starts the library only once.
    static bool Init();
    /// Stops the library, if it runs. Projects and simulations still held by
    /// the caller are not closed.
    static void Fini();
    /// Whether the library runs from a script inside a Quorvix project;
    /// always false in this library.
    static bool IsEmbedded();

    /// The installation folder: the one set, else the environment variable
    /// QUORVIX_SDK_DIR_11_8 (read on every call), else empty.
    static std::string GetInstallPath();
    /// Stores the path as given; the empty text clears it. Always true.
    static bool SetInstallPath(const std::string& path);
    /// The avatar models' folder: the one set, else "avatars" in the
    /// installation folder, else empty.
    static std::string GetAvatarsPath();
    static void SetAvatarsPath(const std::string& path);
    /// The fonts' folder: the one set, else "fonts" in the installation
    /// folder, else empty.
    static std::string GetFontsPath();
    static void SetFontsPath(const std::string& path);

    /// Sets what the console (standard output) shows; a value outside the
    /// enumeration counts as NONE.
    static void SetOutputLevel(LogOutputLevel level);

    /// Whether feature usage is reported (true at load).
    static bool IsFeatureLoggingEnabled();
    static void SetFeatureLoggingEnabled(bool enabled);
};

}  // namespace Quorvix
