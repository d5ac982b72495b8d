#pragma once

#include "attributes/UniquePtrAttributeData.h"
#include "core/ColorFunction.h"

/// An attribute value owning one colour function, or none (data type 15).
/// Stored in a project file as a sub-group named by the attribute's key
/// holding the function's five elements.
class ColorFunctionAttributeData : public UniquePtrAttributeData<ColorFunction> {
public:
    ColorFunctionAttributeData() = default;
    /// Holds a deep copy of `function` (none for null).
    explicit ColorFunctionAttributeData(const ColorFunction* function);
    ColorFunctionAttributeData(const ColorFunctionAttributeData& other) = default;
    ~ColorFunctionAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;

    /// Reads the child group `tag`. False when it is absent, or when its
    /// contents do not make a function: the held function then stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child group `tag`; false when no function is held or the
    /// function refuses to write (the empty group stays).
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// "ColorFunction" or "<none>", translated.
    std::string GetDisplayString() const override;
};
