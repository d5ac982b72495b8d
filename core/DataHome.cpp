#include "core/DataHome.h"

#include <cstdlib>
#include <string_view>

#include "core/Paths.h"

namespace {

std::string WithoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

std::string GetDataHomeFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && IsAbsolutePath(dataHome)) {
        return WithoutTrailingSeparators(dataHome);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && IsAbsolutePath(home)) {
        return JoinPath(WithoutTrailingSeparators(home), ".local/share");
    }
    return {};
}
