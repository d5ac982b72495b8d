#pragma once

// Internal to the XML layer's sources: include only from .cpp files, since it
// pulls in the XML library's header.

#include <cstdio>

#include <tinyxml2.h>

namespace xml::detail {

/// The XML library's indented printer, except that attribute values are
/// written so that every parser reads them back byte for byte: besides the
/// five standard entities, carriage returns, line feeds and tabs become
/// character references (the library writes them raw, and a raw CR reads back
/// as LF). Everything else is printed exactly as the library prints it.
///
/// Attribute values must already hold only characters XML can carry (see
/// XmlText.h); names must be valid XML names.
class XmlPrinter : public tinyxml2::XMLPrinter {
public:
    /// Prints into the file, or into memory (CStr) without one.
    explicit XmlPrinter(std::FILE* file = nullptr);

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override;
    using tinyxml2::XMLPrinter::VisitEnter;

private:
    void WriteAttributeValue(const char* value);
};

}  // namespace xml::detail
