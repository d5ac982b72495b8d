#include "model/scene/ColorFunctionAttributeData.h"

#include "attributes/AttributeDataEnums.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"

ColorFunctionAttributeData::ColorFunctionAttributeData(const ColorFunction* function) { SetObjectCopy(function); }

ColorFunctionAttributeData::~ColorFunctionAttributeData() = default;

int ColorFunctionAttributeData::GetDataType() const { return AttributeDataEnums::DataTypeColorFunction; }

std::unique_ptr<AttributeData> ColorFunctionAttributeData::Clone() const
{
    return std::make_unique<ColorFunctionAttributeData>(*this);
}

bool ColorFunctionAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (!object_) {
        object_ = std::make_unique<ColorFunction>();
    }
    const xml::Group* child = group != nullptr ? group->GetGroup(tag, false) : nullptr;
    if (child == nullptr) {
        return false;
    }
    const std::shared_ptr<ColorFunction> read = ColorFunction::ReadXml(child);
    if (!read) {
        return false;
    }
    object_ = read->Clone();
    return true;
}

bool ColorFunctionAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (!object_ || group == nullptr) {
        return false;
    }
    return object_->WriteXml(group->AddGroupNode(std::make_unique<xml::Group>(tag)));
}

std::string ColorFunctionAttributeData::GetDisplayString() const
{
    return TranslateString("ctxDefault", object_ ? "ColorFunction" : "<none>");
}
