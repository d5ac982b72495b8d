#include "core/Paths.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/TextConversion.h"

std::string GetFileExtensionWithoutDot(const std::string& path) {
    const std::string trimmed = TrimSpaces(path);
    const std::string name = GetFileNamePart(trimmed);
    if (name.empty() || name == "." || name == "..") {
        return {};
    }
    const auto dot = name.rfind('.');
    // A dot in the first position starts a hidden name (".profile"), not an
    // extension; a trailing dot is an empty extension.
    if (dot == std::string::npos || dot == 0) {
        return {};
    }
    return name.substr(dot + 1);
}

std::string GetFileNamePart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string GetFolderPart(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    if (slash == 0) {
        return "/";
    }
    return std::string(path.substr(0, slash));
}

bool IsAbsolutePath(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    if (name.empty()) {
        return std::string(folder);
    }
    std::string joined(folder);
    if (joined.back() != '/') {
        joined += '/';
    }
    // One separator between the parts, whatever the name starts with.
    std::size_t start = 0;
    while (start < name.size() && name[start] == '/') {
        ++start;
    }
    joined.append(name.substr(start));
    return joined;
}

std::string ToPreferredPath(std::string_view path) {
    std::filesystem::path preferred(path);
    preferred.make_preferred();
    return preferred.string();
}

namespace {

/// The executable's path as the kernel names it; empty on failure.
std::string ReadExecutableLink() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) {
            return {};
        }
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        }
        // Possibly cut off: try again with more room.
        if (buffer.size() >= (std::size_t{1} << 20)) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

/// The file of the loaded module that contains the address; empty on failure.
std::string ModuleFileOf(const void* address) {
    Dl_info info{};
    link_map* module = nullptr;
    if (dladdr1(address, &info, reinterpret_cast<void**>(&module), RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // For the main program the loader reports argv[0], which may be relative to
    // a folder the process has left, or a bare name found through PATH.
    if (module != nullptr && module->l_name != nullptr && module->l_name[0] == '\0') {
        return ReadExecutableLink();
    }
    if (info.dli_fname == nullptr || info.dli_fname[0] == '\0') {
        return {};
    }
    return info.dli_fname;
}

/// An absolute, lexically normal form of the path; empty on failure.
std::string MakeAbsolute(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return {};
    }
    return absolute.lexically_normal().string();
}

int FillPath(const std::string& path, char* buffer, int capacity, int* folderLength) {
    if (path.empty() || path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return -1;
    }
    const int length = static_cast<int>(path.size());
    if (buffer != nullptr && capacity >= length) {
        std::memcpy(buffer, path.data(), path.size());
        if (folderLength != nullptr) {
            const auto slash = path.rfind('/');
            if (slash != std::string::npos) {
                *folderLength = static_cast<int>(slash);
            }
        }
    }
    return length;
}

}  // namespace

int GetModuleFilePathUtf8(const void* module, char* buffer, int capacity, int* folderLength) {
    const std::string file = module == nullptr ? ReadExecutableLink() : ModuleFileOf(module);
    return FillPath(MakeAbsolute(file), buffer, capacity, folderLength);
}

int GetExecutablePath(char* buffer, int capacity, int* folderLength) {
    return GetModuleFilePathUtf8(nullptr, buffer, capacity, folderLength);
}

// Not inlined, so that the return address lies in the caller's module.
__attribute__((noinline)) int GetModulePath(char* buffer, int capacity, int* folderLength) {
    const void* caller = __builtin_extract_return_addr(__builtin_return_address(0));
    return GetModuleFilePathUtf8(caller, buffer, capacity, folderLength);
}

std::string GetLibraryFolder() {
    const char* configured = std::getenv(kSdkFolderVariable);
    if (configured != nullptr && configured[0] != '\0') {
        return configured;
    }
    const std::string module =
        MakeAbsolute(ModuleFileOf(reinterpret_cast<const void*>(&GetLibraryFolder)));
    return GetFolderPart(module);
}
