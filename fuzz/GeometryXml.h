#pragma once

// Geometries as XML documents for the geometry targets: the form a geometry
// writes into a document's root group, and reading a root group back.

#include <memory>
#include <string>

#include "core/Exception.h"
#include "core/xml/Document.h"
#include "core/xml/Group.h"
#include "fuzz/FuzzSupport.h"
#include "geometry/Body.h"
#include "geometry/Geometry.h"

namespace qxfuzz {

/// The document text of a geometry written into the root group "Geometry".
inline std::string SaveGeometry(const geometry::Geometry& geometry)
{
    xml::Document document("geometry.xml");
    if (!geometry.WriteXml(document.CreateRoot("Geometry"))) {
        Finding("a read geometry cannot be written");
    }
    std::string text;
    try {
        document.SaveToBuffer(text, true);
    } catch (const zr::Exception& error) {
        Finding("a written geometry cannot be saved", error.what());
    }
    return text;
}

/// The document text of a body written into the root group "Body".
inline std::string SaveBody(const Body& body)
{
    xml::Document document("body.xml");
    if (!body.WriteXml(document.CreateRoot("Body"))) {
        Finding("a read body cannot be written");
    }
    std::string text;
    try {
        document.SaveToBuffer(text, true);
    } catch (const zr::Exception& error) {
        Finding("a written body cannot be saved", error.what());
    }
    return text;
}

/// Loads a document the SDK itself saved; a refusal is a finding.
inline void LoadSaved(xml::Document& document, const std::string& text)
{
    if (!document.LoadFromBuffer(text, false) || document.GetRoot() == nullptr) {
        Finding("a saved geometry document cannot be reopened", text);
    }
}

}  // namespace qxfuzz
