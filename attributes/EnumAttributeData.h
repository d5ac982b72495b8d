#pragma once

// Enumerated attribute values.
//
// An enumerated attribute holds one enumerator of E as an int (data type 5,
// "DataTypeEnum"). Its texts come from E's EnumNameTable: the identifier is the
// stable text that files store and text input names ("SizeModeAuto"), the
// display name the English label shown after translation ("Auto fit").
//
// Binding an enumeration: the value finds E's table through a free function
// found by argument-dependent lookup, declared next to the enumeration (same
// namespace) and returning the enumeration's table getter:
//
//     namespace query {
//     struct MapQueryEnums { enum HistogramBinStyle { ... }; };
//     const EnumNameTable& GetEnumNameTable(MapQueryEnums::HistogramBinStyle);
//     }
//
// The argument only selects the overload; its value is never read.
//
// Values are carried between kinds and between enumerations by identifier,
// never by number: Copy and IsEqual go through GetString. So a value written by
// GenericEnumAttributeData reads into any EnumAttributeData and back, and
// renumbering an enumeration keeps stored files readable while identifiers stay.

#include <memory>
#include <optional>
#include <string>

#include "attributes/EnumXml.h"
#include "attributes/IntAttributeData.h"
#include "core/EnumNameTable.h"

/// The value of an attribute whose choices are the enumerators of E. Any int
/// can be held, listed in the table or not (SetInt, SetDouble and "EnumValue"
/// store numbers unchecked); a number without an entry reads as the table's
/// default identifier and display name and is still valid.
template <typename E>
class EnumAttributeData : public IntAttributeData {
public:
    /// Holds 0.
    EnumAttributeData() = default;
    explicit EnumAttributeData(E value) : IntAttributeData(static_cast<int>(value)) {}
    explicit EnumAttributeData(int value) : IntAttributeData(value) {}
    EnumAttributeData(const EnumAttributeData&) = default;
    ~EnumAttributeData() override = default;

    /// E's table as copied on first use. The copy is made once under the
    /// compiler's thread-safe static initialisation (so it is ready whatever
    /// order start-up initialisers run in), never changed, and read by every
    /// value of E from any thread.
    static const EnumNameTable& GetNameTable()
    {
        static const EnumNameTable S_nameTable = GetEnumNameTable(E{});
        return S_nameTable;
    }

    int GetDataType() const override { return DataTypeEnum; }

    /// Same data type and the same identifier text; numbers are not compared,
    /// so two unlisted numbers (both "<unknown>") are equal, and values of
    /// different enumerations are equal when their identifiers coincide.
    bool IsEqual(const AttributeData& other) const override
    {
        return other.GetDataType() == DataTypeEnum && other.GetString() == GetString();
    }

    std::unique_ptr<AttributeData> Clone() const override
    {
        return std::make_unique<EnumAttributeData>(*this);
    }

    /// Takes the enumerator whose identifier is source.GetString(), or the
    /// table's default value: an int source holding 2 looks up "2".
    void Copy(const AttributeData& source) override { SetString(source.GetString()); }

    /// The identifier, or the table's default identifier for an unlisted number.
    std::string GetString() const override { return GetNameTable().IdentifierFromValue(element_); }

    /// The display name translated in the table's context; the identifier
    /// when the translation is empty.
    std::string GetDisplayString() const override
    {
        std::string display = TranslateEnumName(GetNameTable(), element_);
        return display.empty() ? GetString() : display;
    }

    /// The enumerator of exactly this identifier (no trimming, case-sensitive),
    /// or the table's default value.
    void SetString(const std::string& text) override { element_ = GetNameTable().ValueFromIdentifier(text); }

    /// Reads the child group `tag` (EnumXml.h): a listed "EnumString" decides;
    /// otherwise the number in "EnumValue" is taken as it stands, -1 when
    /// missing or unreadable. False, with the value unchanged, when the group
    /// is null or the child is missing or no group.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override
    {
        const std::optional<attributes_detail::EnumXmlFields> fields = attributes_detail::ReadEnumXml(group, tag);
        if (!fields) {
            return false;
        }
        if (!fields->identifier.empty() && GetNameTable().HasIdentifier(fields->identifier)) {
            element_ = GetNameTable().ValueFromIdentifier(fields->identifier);
        } else {
            // The number is the fallback for identifiers this build does not
            // know (a newer file, a renamed enumerator), so it is kept even
            // when the table has no entry for it.
            element_ = fields->number;
        }
        return true;
    }

    /// Writes the child group `tag` holding the identifier and the number,
    /// replacing a same-named child. False for a null group or an empty tag.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override
    {
        return attributes_detail::WriteEnumXml(group, tag, GetString(), element_);
    }
};
