#include "attributes/ListXml.h"

#include "app/IdentifierText.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace attributes_detail {

bool FindListText(const xml::Group* group, const std::string& tag, std::string& text)
{
    text.clear();
    if (group == nullptr || tag.empty() || !group->HasNode(tag)) {
        return false;
    }
    if (const xml::Element* element = group->GetElement(tag, false)) {
        text = element->GetValue();
    }
    return true;
}

}  // namespace attributes_detail

namespace xml {

qx::GlobalID GetGlobalID(const Group& group, const std::string& name, const qx::GlobalID& defaultId,
                         bool required)
{
    const Element* element = group.GetElement(name, required);
    return element != nullptr ? ParseGlobalID(element->GetValue(), defaultId) : defaultId;
}

void GetGlobalIDList(const Group& group, const std::string& name, std::vector<qx::GlobalID>& list,
                     const qx::GlobalID& defaultId, bool required)
{
    if (const Element* element = group.GetElement(name, required)) {
        ParseGlobalIDList(element->GetValue(), ',', defaultId, list);
    }
}

}  // namespace xml
