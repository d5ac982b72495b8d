#include "attributes/AgentActionAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"

namespace {
constexpr const char* kIdentifier = "DataTypeAction";
constexpr const char* kName = "Action";
}  // namespace

int AgentActionAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType(kIdentifier, kName));
    return number;
}

AgentActionAttributeData::AgentActionAttributeData() : StoredXmlAttributeData(kIdentifier, kName) {}

std::unique_ptr<AttributeData> AgentActionAttributeData::Clone() const
{
    return std::make_unique<AgentActionAttributeData>(*this);
}
