#pragma once

// Geometries as XML documents for the geometry targets: the form a geometry
// writes into a document's root group, and reading a root group back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Group.h"
#include "fuzz/FuzzSupport.h"
#include "model/scene/Body.h"
#include "geometry/Geometry.h"

namespace qxfuzz {

/// The document text of a read thing (a geometry, a body) written into the
/// root group `rootName`; `kind` names it in the findings.
template <typename Written>
std::string SaveWritten(const Written& written, const char* rootName, const std::string& kind)
{
    xml::Document document(kind + ".xml");
    if (!written.WriteXml(document.CreateRoot(rootName))) {
        Finding(("a read " + kind + " cannot be written").c_str());
    }
    std::string text;
    try {
        document.SaveToBuffer(text, true);
    } catch (const zr::Exception& error) {
        Finding(("a written " + kind + " cannot be saved").c_str(), error.what());
    }
    return text;
}

/// The document text of a geometry written into the root group "Geometry".
inline std::string SaveGeometry(const geometry::Geometry& geometry)
{
    return SaveWritten(geometry, "Geometry", "geometry");
}

/// The document text of a body written into the root group "Body".
inline std::string SaveBody(const Body& body) { return SaveWritten(body, "Body", "body"); }

/// Loads a document the SDK itself saved; a refusal is a finding.
inline void LoadSaved(xml::Document& document, const std::string& text)
{
    if (!document.LoadFromBuffer(text, false) || document.GetRoot() == nullptr) {
        Finding("a saved geometry document cannot be reopened", text);
    }
}

/// Reads an input group into `geometry` (or a body); false when the input is
/// refused (ReadXml says no or throws zr::Exception), which is no finding.
template <typename Read>
bool ReadInput(Read& geometry, const xml::Group& group)
{
    try {
        return geometry.ReadXml(&group);
    } catch (const zr::Exception&) {
        return false;
    }
}

/// Reads the fuzzer's input, parsed as an XML document, into `geometry`;
/// false when it is no document or the geometry refuses it (no finding).
template <typename Read>
bool ReadInput(Read& geometry, const std::uint8_t* data, std::size_t size)
{
    xml::Document document;
    return LoadInput(document, data, size) && ReadInput(geometry, *document.GetRoot());
}

/// Reads a text the SDK itself wrote into `geometry`; refusing it is a
/// finding. `kind` names the geometry (or body) in the findings.
template <typename Read>
void ReadWritten(const std::string& text, Read& geometry, const std::string& kind)
{
    xml::Document document;
    LoadSaved(document, text);
    try {
        if (!geometry.ReadXml(document.GetRoot())) {
            Finding(("a written " + kind + " does not read").c_str(), text);
        }
    } catch (const zr::Exception& error) {
        Finding(("a written " + kind + " is refused").c_str(), error.what(), text);
    }
}

}  // namespace qxfuzz
