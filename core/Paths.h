#pragma once

// Path rules of the library, in one place.
//
// Paths are UTF-8 byte strings with "/" as the only separator; a path is
// absolute when it starts with "/". A name that comes from a project or a
// caller never becomes part of a path directly: it goes through
// SanitizeFileName (core/FileNameSanitizer.h) first.
//
// Install folders (fonts, avatars, ...) are found from the library's own
// folder, never from the executable: the host program may be a Python or Java
// interpreter living somewhere else entirely.

#include <string>
#include <string_view>

/// The extension of the path's file name without its dot, letters unchanged:
/// "C:/data/model.FBX" gives "FBX", "archive.tar.gz" gives "gz". Blanks around
/// the path are ignored. Empty when the name has no extension: no dot, a
/// leading dot only (".profile"), a trailing dot ("file."), "." and "..".
std::string GetFileExtensionWithoutDot(const std::string& path);

/// The file name: the part after the last "/" (the whole path when there is
/// none; empty when the path ends with "/").
std::string GetFileNamePart(std::string_view path);

/// The folder part: everything before the last "/", without it; "/" for a file
/// in the root folder; empty when the path has no "/".
std::string GetFolderPart(std::string_view path);

/// True when the path is absolute by POSIX rules (starts with "/").
bool IsAbsolutePath(std::string_view path);

/// folder + "/" + name with exactly one separator between them. An empty
/// folder gives the name, an empty name gives the folder. The name is appended
/// as given, even when it starts with "/": sanitise names first.
std::string JoinPath(std::string_view folder, std::string_view name);

/// The path with the platform's preferred separators, as a std::filesystem
/// path makes it. "/" is already the preferred separator here, so the text
/// comes back unchanged; a backslash is an ordinary file-name character and stays.
std::string ToPreferredPath(std::string_view path);

/// Fills the UTF-8 full path of a module. module is any address inside the
/// loaded module (a function or object of it), or null for the running
/// executable. Returns the path's length in bytes, or -1 on failure.
///
/// When buffer is not null and capacity is at least the length, the path is
/// written without a terminating zero and, if folderLength is not null, it
/// receives the position of the last "/" (the folder part's length). Otherwise
/// nothing is written and the length tells how much room is needed.
///
/// Calling pattern: call with no buffer and capacity 0 to learn n, reserve
/// n + 1 bytes, call again with capacity n, write the zero at n yourself.
int GetModuleFilePathUtf8(const void* module, char* buffer, int capacity, int* folderLength);

/// GetModuleFilePathUtf8 for the running executable (from /proc/self/exe).
int GetExecutablePath(char* buffer, int capacity, int* folderLength);

/// GetModuleFilePathUtf8 for the module holding the code that calls it.
int GetModulePath(char* buffer, int capacity, int* folderLength);

/// Environment variable that overrides the library's own folder.
inline constexpr const char* kSdkFolderVariable = "QUORVIX_SDK_DIR_11_8";

/// The folder of the library's files: the value of QUORVIX_SDK_DIR_11_8 when it
/// is set and not empty, else the folder of the module that holds this code.
/// Empty when neither can be found.
std::string GetLibraryFolder();
