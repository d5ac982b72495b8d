#include "attributes/ListXml.h"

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
