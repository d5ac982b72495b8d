#include "core/xml/XmlPrinter.h"

#include <cstring>

namespace xml::detail {

XmlPrinter::XmlPrinter(std::FILE* file) : tinyxml2::XMLPrinter(file, false) {}

bool XmlPrinter::VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute)
{
    // As the library does it, with our own attribute values; documents are
    // never printed compact.
    OpenElement(element.Name(), false);
    for (; attribute != nullptr; attribute = attribute->Next()) {
        Putc(' ');
        Write(attribute->Name());
        Write("=\"");
        WriteAttributeValue(attribute->Value());
        Putc('"');
    }
    return true;
}

void XmlPrinter::WriteAttributeValue(const char* value)
{
    const char* run = value;
    for (const char* p = value; *p != '\0'; ++p) {
        const char* reference = nullptr;
        switch (*p) {
        case '&': reference = "&amp;"; break;
        case '<': reference = "&lt;"; break;
        case '>': reference = "&gt;"; break;
        case '"': reference = "&quot;"; break;
        case '\'': reference = "&apos;"; break;
        case '\r': reference = "&#13;"; break;
        case '\n': reference = "&#10;"; break;
        case '\t': reference = "&#9;"; break;
        default: continue;
        }
        Write(run, static_cast<std::size_t>(p - run));
        Write(reference);
        run = p + 1;
    }
    Write(run, std::strlen(run));
}

}  // namespace xml::detail
