#pragma once

#include <memory>
#include <string>
#include <utility>

#include "attributes/SingleConvertableElementAttributeData.h"

/// Element of a generic enumerated value: `first` the identifier ("name"),
/// `second` the number.
using GenericEnumElement = std::pair<std::string, int>;

// The pair's own text and XML forms ("[name,number]", one element whose
// value type code is -1). GenericEnumAttributeData replaces all four; they
// exist for the convertible layer over the pair and are reached only by
// naming that layer. Declared here, before anything instantiates the layer.
template <>
std::string SingleConvertableElementAttributeData<GenericEnumElement>::GetString() const;
/// Parses "[name,number]" (blanks trimmed, the number read as a real and
/// truncated toward zero); anything but exactly two items gives ("", 0).
template <>
void SingleConvertableElementAttributeData<GenericEnumElement>::SetString(const std::string& text);
template <>
bool SingleConvertableElementAttributeData<GenericEnumElement>::ReadFromXml(const xml::Group* group,
                                                                            const std::string& tag);
template <>
bool SingleConvertableElementAttributeData<GenericEnumElement>::WriteToXml(xml::Group* group,
                                                                           const std::string& tag) const;

/// An enumerated value (data type 5) of an enumeration the holder does not
/// know: an identifier and a number kept side by side, without a name table.
/// Made when a value of type 5 is created by number. It writes and compares
/// like EnumAttributeData (by identifier text), so values pass between the two
/// kinds through files and Copy.
class GenericEnumAttributeData : public SingleConvertableElementAttributeData<GenericEnumElement> {
public:
    /// An empty identifier and the number 0.
    GenericEnumAttributeData() = default;
    GenericEnumAttributeData(std::string identifier, int number);
    GenericEnumAttributeData(const GenericEnumAttributeData&) = default;
    ~GenericEnumAttributeData() override;

    int GetDataType() const override;
    /// Same data type and equal GetString texts: named values compare by
    /// name whatever their numbers; an unnamed one compares by its "[,n]" form.
    bool IsEqual(const AttributeData& other) const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetInt(), then source.GetString() as the identifier.
    void Copy(const AttributeData& source) override;

    /// GetInt() != 0.
    bool GetBool() const override;
    /// The number 1 or 0; the identifier stays.
    void SetBool(bool value) override;
    int GetInt() const override;
    /// Sets the number; the identifier stays.
    void SetInt(int value) override;
    double GetDouble() const override;
    /// The number truncated toward zero (clamped to the int range, NaN 0).
    void SetDouble(double value) override;

    /// The identifier, or "[,number]" when it is empty.
    std::string GetString() const override;
    /// Sets the identifier to `text` as it stands; the number stays.
    void SetString(const std::string& text) override;

    /// Reads the child group `tag`: identifier from "EnumString" (blanks
    /// trimmed, "" when missing), number from "EnumValue" (-1 when missing or
    /// unreadable). False, value unchanged, when the group or child is missing.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Writes GetString as "EnumString" and the number as "EnumValue" in the
    /// child group `tag`. False for a null group or an empty tag.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

protected:
    /// Names decide unless both are empty; then the numbers do.
    bool ElementsEqual(const GenericEnumElement& a, const GenericEnumElement& b) const override;
};
