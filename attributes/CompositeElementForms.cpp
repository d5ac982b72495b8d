#include "attributes/CompositeElementForms.h"

#include "core/xml/Element.h"

namespace attributes_detail {

bool WriteElementForm(xml::Group* group, const std::string& tag, const std::string& text)
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    AddElementTo(*group, xml::Element::FromValueText(tag, text, xml::Element::S_KindReal));
    return true;
}

const xml::Group* FindChildGroup(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return nullptr;
    }
    const xml::Node* child = group->FindNode(tag, false);
    return child != nullptr ? child->AsGroup() : nullptr;
}

xml::Group* AddChildGroup(xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return nullptr;
    }
    return group->AddGroup(tag);
}

}  // namespace attributes_detail
