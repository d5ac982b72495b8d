#pragma once

// Base of every version updater of the project document, and the rewrite
// operations the updaters share. An updater brings a loaded document, in
// memory, from the layout of an older release to that of its own version;
// the operations below find objects, attributes and settings in the XML object
// tree and rewrite them, never the XML text.
//
// Document layout as seen here:
//   root group
//     "Settings"/"Attributes"/<attribute groups>
//     "Objects"/<object group per object>
//        "ObjectType", "ObjectSubType" (text elements), "Attributes"/<key>
//   attribute group: element "Type" (a data type identifier) and "Data" (an
//   element for single values and lists, a group for enumerations and
//   weighted id lists).
//
// Lookups are lenient (null, empty text or nothing appended) except the object
// type reads, which throw the xml layer's "Unable to find element ..." when an
// object group lacks the element. Texts read from the document are compared
// after removing spaces at both ends, exactly and case-sensitively. No
// operation reports issues or logs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GlobalID.h"

namespace xml {
class Document;
class Group;
}  // namespace xml

class ProjectDataUpdater {
public:
    /// `version` packed one byte per part, major highest (build 0 for updaters).
    explicit ProjectDataUpdater(std::uint32_t version) : version(version) {}
    virtual ~ProjectDataUpdater() = default;

    /// The version a document has after this updater.
    const std::uint32_t version;

    // ---- Lookups -----------------------------------------------------------
    static xml::Group* FindGroup(xml::Group* group, const std::string& name);
    /// The attribute group `name` in the object's "Attributes" group.
    static xml::Group* FindAttribute(xml::Group* objectGroup, const std::string& name);
    /// The trimmed "ObjectType" text; throws zr::Exception when it is missing.
    static std::string GetObjectType(xml::Group* objectGroup);
    /// The trimmed "ObjectSubType" text; throws zr::Exception when it is missing.
    static std::string GetObjectSubType(xml::Group* objectGroup);
    /// Appends every child group of the root's "Objects" group.
    static void GetObjectGroups(xml::Document* document, std::vector<xml::Group*>& groups);
    static void FindObjectsOfType(xml::Document* document, const std::string& type, std::vector<xml::Group*>& groups);
    /// The sub type is read only from objects whose type matched.
    static void FindObjectsOfTypeAndSubType(xml::Document* document, const std::string& type,
                                            const std::string& subType, std::vector<xml::Group*>& groups);
    /// Attribute groups whose trimmed "Type" equals `dataType` (a missing
    /// "Type" counts as empty).
    static void FindObjectAttributesOfType(xml::Group* objectGroup, const std::string& dataType,
                                           std::vector<xml::Group*>& groups);
    static void FindAttributesOfType(xml::Document* document, const std::string& dataType,
                                     std::vector<xml::Group*>& groups);
    static xml::Group* GetSettingsGroup(xml::Document* document);
    /// The attribute group `name` in "Settings"/"Attributes".
    static xml::Group* FindSettingsAttribute(xml::Document* document, const std::string& name);

    // ---- Rewrites ----------------------------------------------------------
    /// Renames a child group (a child already holding the new name goes);
    /// null, with nothing changed, when the old name is absent or an element.
    static xml::Group* RenameGroup(xml::Group* group, const std::string& oldName, const std::string& newName);
    /// A fresh attribute group `name` holding only "Type" = `dataType`, in
    /// place of any child of that name; null for a null group or empty name.
    static xml::Group* AddAttribute(xml::Group* attributes, const std::string& name, const std::string& dataType);
    static xml::Group* AddBoolAttribute(xml::Group* attributes, const std::string& name, bool value);
    static xml::Group* AddIntAttribute(xml::Group* attributes, const std::string& name, std::int32_t value);
    static xml::Group* AddDoubleAttribute(xml::Group* attributes, const std::string& name, double value);
    static xml::Group* AddStringAttribute(xml::Group* attributes, const std::string& name, const std::string& value);
    static xml::Group* AddColorAttribute(xml::Group* attributes, const std::string& name, double red, double green,
                                         double blue, double alpha);
    static xml::Group* AddDoubleVectorAttribute(xml::Group* attributes, const std::string& name,
                                                const std::vector<double>& values);
    static xml::Group* AddGlobalIDAttribute(xml::Group* attributes, const std::string& name, const qx::GlobalID& id);
    static xml::Group* AddGlobalIDVectorAttribute(xml::Group* attributes, const std::string& name,
                                                  const std::vector<qx::GlobalID>& ids);
    /// "Data" is a group of "EnumString" (text) and "EnumValue" (integer).
    static xml::Group* AddEnumAttribute(xml::Group* attributes, const std::string& name, const std::string& identifier,
                                        std::int32_t value);
    /// "Data" is a group of "GlobalIDs", "Weights" and "WeightedType".
    static xml::Group* AddWeightedGlobalIDVectorAttribute(xml::Group* attributes, const std::string& name,
                                                          const std::vector<qx::GlobalID>& ids,
                                                          const std::vector<double>& weights,
                                                          const std::string& weightingKind);

    /// Lets `convert` rewrite a stored enumeration (trimmed identifier, value
    /// read from the leading digits, 0 when none). Written back only when it
    /// returns true; nothing happens, and `convert` is not called, when "Data",
    /// "EnumString" or "EnumValue" is missing.
    using EnumConversion = std::function<bool(std::string* identifier, std::int32_t* value)>;
    static void ConvertEnumAttribute(xml::Group* attribute, EnumConversion convert);

    // ---- Data type identifiers of the three numbering generations ----------
    /// The identifier of a data type number, or empty for a number the
    /// generation does not hold.
    static std::string DataTypeIdentifier1(int value);
    static std::string DataTypeIdentifier2(int value);
    static std::string DataTypeIdentifier3(int value);

    /// The canonical id list text "[id,id]" ("[]" when empty).
    static std::string FormatGlobalIDList(const std::vector<qx::GlobalID>& ids);
};
