#include "attributes/AgentActionAttributeData.h"

#include <tinyxml2.h>

#include "attributes/AttributeDataTypeTable.h"
#include "core/xml/Group.h"
#include "core/xml/Node.h"

namespace {

// Registered at start-up, so that a file naming the type finds it.
[[maybe_unused]] const int S_registeredDataType = AgentActionAttributeData::S_DataType();

// Stored forms compare by their XML text (groups write their children in
// name order, so equal trees give equal texts).
std::string TextOf(const xml::Node& node)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Value");
    document.InsertEndChild(root);
    xml::Group wrapper("Value");
    wrapper.AddNode(node.Clone());
    wrapper.Write(root, false);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

}  // namespace

int AgentActionAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeAction", "Action"));
    return number;
}

AgentActionAttributeData::AgentActionAttributeData() = default;

AgentActionAttributeData::AgentActionAttributeData(const AgentActionAttributeData& other)
    : AttributeData(other), stored_(other.stored_ ? other.stored_->Clone() : nullptr)
{
}

AgentActionAttributeData::~AgentActionAttributeData() = default;

int AgentActionAttributeData::GetDataType() const
{
    return S_DataType();
}

bool AgentActionAttributeData::IsEqual(const AttributeData& other) const
{
    const auto* action = dynamic_cast<const AgentActionAttributeData*>(&other);
    if (action == nullptr)
        return false;
    if (stored_ == nullptr || action->stored_ == nullptr)
        return stored_ == nullptr && action->stored_ == nullptr;
    return TextOf(*stored_) == TextOf(*action->stored_);
}

std::unique_ptr<AttributeData> AgentActionAttributeData::Clone() const
{
    return std::make_unique<AgentActionAttributeData>(*this);
}

void AgentActionAttributeData::Copy(const AttributeData& source)
{
    const auto* action = dynamic_cast<const AgentActionAttributeData*>(&source);
    stored_ = action != nullptr && action->stored_ ? action->stored_->Clone() : nullptr;
}

bool AgentActionAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty())
        return false;
    const xml::Node* child = group->FindNode(tag, false);
    stored_ = child != nullptr ? child->Clone() : nullptr;
    return true;
}

bool AgentActionAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty())
        return false;
    group->RemoveNode(tag);
    if (stored_ != nullptr)
        group->AddNode(tag, stored_->Clone());
    return true;
}

std::string AgentActionAttributeData::GetString() const
{
    return IsEmpty() ? std::string() : std::string("Action");
}
