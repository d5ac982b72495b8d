#pragma once

#include <string>

#include "attributes/ElementTextForms.h"
#include "attributes/SingleElementAttributeData.h"
#include "core/xml/Group.h"

/// A single-element kind whose element has a text and an XML element form
/// (bool, int, double, identifier; see ElementTextForms.h).
///
/// XML: writing adds one element named by the tag; reading needs a child of
/// that name (false without one) and reads its value text, ignoring the type
/// code; a same-named child that is a group reads as the element's default.
template <typename T>
class SingleConvertableElementAttributeData : public SingleElementAttributeData<T> {
public:
    using SingleElementAttributeData<T>::SingleElementAttributeData;

    std::string GetString() const override { return attributes_detail::ElementText(this->element_); }
    void SetString(const std::string& text) override
    {
        attributes_detail::ElementFromText(text, this->element_);
    }

    bool ReadFromXml(const xml::Group* group, const std::string& tag) override
    {
        if (group == nullptr || tag.empty() || !group->HasNode(tag)) {
            return false;
        }
        const std::string* text = attributes_detail::ChildValueText(*group, tag);
        attributes_detail::ElementFromText(text != nullptr ? *text : std::string(), this->element_);
        return true;
    }

    bool WriteToXml(xml::Group* group, const std::string& tag) const override
    {
        if (group == nullptr || tag.empty()) {
            return false;
        }
        attributes_detail::AddElementTo(*group, attributes_detail::ElementXml(tag, this->element_));
        return true;
    }

protected:
    SingleConvertableElementAttributeData(const SingleConvertableElementAttributeData&) = default;
    SingleConvertableElementAttributeData& operator=(const SingleConvertableElementAttributeData&) = default;
};
