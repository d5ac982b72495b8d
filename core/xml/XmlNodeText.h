#pragma once

// Internal to the XML layer's sources: include only from .cpp files, since it
// pulls in the XML library's header.

#include <cstring>
#include <string>

#include <tinyxml2.h>

#include "core/xml/XmlText.h"

namespace xml::detail {

/// The XML library node's value for messages; "NULL" for a missing node or a
/// node without value (the library gives none for a document).
inline std::string NodeValueText(const tinyxml2::XMLNode* node)
{
    const char* value = node != nullptr ? node->Value() : nullptr;
    return value != nullptr ? std::string(value) : std::string("NULL");
}

/// A new, unattached XML element for a tree node of that name: the name is
/// the tag when it is a valid XML name; otherwise a stand-in tag carries the
/// escaped name in the name attribute (always its first attribute).
inline tinyxml2::XMLElement* NewNamedElement(tinyxml2::XMLDocument& document, const std::string& name)
{
    if (IsXmlName(name)) {
        return document.NewElement(name.c_str());
    }
    tinyxml2::XMLElement* element = document.NewElement(StandInTag(name).c_str());
    element->SetAttribute(kNameAttribute, EscapeText(name).c_str());
    return element;
}

/// The tree name of an XML element: its name attribute unescaped when it has
/// one, else its tag. False when the name attribute is empty or not in
/// escaped form.
inline bool ReadNodeName(const tinyxml2::XMLElement& element, std::string& name)
{
    if (const char* stored = element.Attribute(kNameAttribute)) {
        return UnescapeText(stored, name) && !name.empty();
    }
    name = element.Name();
    return true;
}

/// True when the XML element has an attribute besides the name attribute:
/// values carry "v" and "t", groups carry none.
inline bool HasValueAttributes(const tinyxml2::XMLElement& element)
{
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
        if (std::strcmp(a->Name(), kNameAttribute) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace xml::detail
