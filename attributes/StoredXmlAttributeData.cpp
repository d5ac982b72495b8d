#include "attributes/StoredXmlAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/StoredXmlContent.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"

StoredXmlAttributeData::StoredXmlAttributeData(const std::string& dataTypeIdentifier, const std::string& dataTypeName)
    : dataType_(static_cast<int>(GetOrAddDataType(dataTypeIdentifier, dataTypeName)))
{
}

StoredXmlAttributeData::StoredXmlAttributeData(const StoredXmlAttributeData& other)
    : AttributeData(other), dataType_(other.dataType_), stored_(other.stored_ ? other.stored_->Clone() : nullptr)
{
}

StoredXmlAttributeData::~StoredXmlAttributeData() = default;

int StoredXmlAttributeData::GetDataType() const
{
    return dataType_;
}

bool StoredXmlAttributeData::IsEqual(const AttributeData& other) const
{
    const auto* same = dynamic_cast<const StoredXmlAttributeData*>(&other);
    if (same == nullptr || same->dataType_ != dataType_)
        return false;
    if (!stored_ || !same->stored_)
        return !stored_ && !same->stored_;
    return SameXmlContent(*stored_, *same->stored_);
}

bool StoredXmlAttributeData::IsValid() const
{
    return true;
}

bool StoredXmlAttributeData::IsEmpty() const
{
    return false;
}

unsigned StoredXmlAttributeData::GetElementCount() const
{
    return 1;
}

std::unique_ptr<AttributeData> StoredXmlAttributeData::Clone() const
{
    return std::make_unique<StoredXmlAttributeData>(*this);
}

void StoredXmlAttributeData::Copy(const AttributeData& source)
{
    const auto* same = dynamic_cast<const StoredXmlAttributeData*>(&source);
    if (same == nullptr || same->dataType_ != dataType_ || same == this)
        return;
    stored_ = same->stored_ ? same->stored_->Clone() : nullptr;
}

bool StoredXmlAttributeData::IsSingleElement() const
{
    return true;
}

bool StoredXmlAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr)
        return false;
    const xml::Node* child = group->FindNode(tag, false);
    if (child == nullptr) {
        stored_.reset();
        return true;
    }
    const xml::Group* childGroup = child->AsGroup();
    if (childGroup == nullptr)
        return false;
    stored_ = childGroup->Clone();
    return true;
}

bool StoredXmlAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (group == nullptr || tag.empty())
        return false;
    if (stored_)
        group->AddGroupNode(stored_->Clone(tag));
    return true;
}

std::string StoredXmlAttributeData::GetString() const
{
    const std::string name = GetDataTypeNames().DisplayNameFromValue(dataType_);
    return stored_ ? name : name + " " + TranslateString("ctxDefault", "(default)");
}
