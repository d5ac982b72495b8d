#include "app/TextFileFunctions.h"

#include <filesystem>
#include <locale>
#include <system_error>

#include "core/TextConversion.h"
#include "core/TextServices.h"

std::string ToUpper(std::string_view text)
{
    if (const TextServices* services = GetTextServices()) {
        return services->ToUpper(std::string(text));
    }
    std::string result(text);
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
    ctype.toupper(result.data(), result.data() + result.size());
    return result;
}

bool FileExists(const std::string& utf8Path)
{
    const std::string trimmed = TrimSpaces(utf8Path);
    if (trimmed.empty()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path path(
        std::u8string(reinterpret_cast<const char8_t*>(trimmed.data()), trimmed.size()));
    // The link itself counts as an entry, so its status is not followed.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    return !error && std::filesystem::exists(status);
}
