#include "attributes/AttributeDataLookup.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeSet.h"
#include "attributes/EmptyAttributeData.h"

const AttributeData& GetAttributeDataOrEmpty(const AttributeSet& attributes, int typeId)
{
    static const EmptyAttributeData S_empty;
    const Attribute* attribute = attributes.FindAttribute(typeId);
    if (attribute == nullptr) {
        return S_empty;
    }
    return attribute->GetData();
}
