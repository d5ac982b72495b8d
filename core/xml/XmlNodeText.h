#pragma once

// Internal to the XML layer's sources: include only from .cpp files, since it
// pulls in the XML library's header.

#include <string>

#include <tinyxml2.h>

namespace xml::detail {

/// The XML library node's value for messages; "NULL" for a missing node or a
/// node without value (the library gives none for a document).
inline std::string NodeValueText(const tinyxml2::XMLNode* node)
{
    const char* value = node != nullptr ? node->Value() : nullptr;
    return value != nullptr ? std::string(value) : std::string("NULL");
}

}  // namespace xml::detail
