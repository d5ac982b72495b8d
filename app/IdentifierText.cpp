#include "app/IdentifierText.h"

#include <algorithm>
#include <string>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include "core/Parse.h"
#include "core/TextConversion.h"

qx::GlobalID ParseGlobalID(std::string_view text, const qx::GlobalID& defaultId)
{
    const std::string trimmed = TrimSpaces(text);
    if (trimmed.empty()) {
        return defaultId;
    }
    try {
        const boost::uuids::uuid uuid = boost::uuids::string_generator()(trimmed);
        qx::GlobalID id;
        std::copy(uuid.begin(), uuid.end(), id.bytes.begin());
        return id;
    } catch (...) {
        // Identifiers come from stored files: an unreadable one stands for the
        // caller's default, never for an error.
        return defaultId;
    }
}

void ParseGlobalIDList(std::string_view text, char separator, const qx::GlobalID& defaultId,
                       std::vector<qx::GlobalID>& list)
{
    ParseList(text, separator, defaultId, list,
              [](std::string_view item, const qx::GlobalID& fallback) { return ParseGlobalID(item, fallback); });
}
