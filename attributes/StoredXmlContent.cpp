#include "attributes/StoredXmlContent.h"

#include <memory>
#include <vector>

#include "core/xml/Comment.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

bool SameXmlContent(const xml::Group& left, const xml::Group& right)
{
    std::vector<const xml::Node*> nodes;
    left.GetNodes(nodes);
    std::vector<const xml::Node*> others;
    right.GetNodes(others);
    if (nodes.size() != others.size())
        return false;
    for (const xml::Node* node : nodes) {
        const xml::Node* other = right.FindNode(node->GetName(), false);
        if (other == nullptr)
            return false;
        if (const xml::Element* element = node->AsElement()) {
            const xml::Element* otherElement = other->AsElement();
            if (otherElement == nullptr || element->GetValue() != otherElement->GetValue() ||
                element->GetType() != otherElement->GetType())
                return false;
        } else if (const xml::Group* group = node->AsGroup()) {
            const xml::Group* otherGroup = other->AsGroup();
            if (otherGroup == nullptr || !SameXmlContent(*group, *otherGroup))
                return false;
        } else if (other->AsComment() == nullptr) {
            return false;
        }
    }
    return true;
}

void CopyXmlContent(const xml::Group& source, xml::Group& target)
{
    std::vector<const xml::Node*> nodes;
    source.GetNodes(nodes);
    for (const xml::Node* node : nodes) {
        if (const xml::Element* element = node->AsElement())
            target.AddElement(element->Clone());
        else if (const xml::Group* group = node->AsGroup())
            target.AddGroupNode(group->Clone());
        else if (const xml::Comment* comment = node->AsComment())
            target.AddComment(comment->GetName());
    }
}
