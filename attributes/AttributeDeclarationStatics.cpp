#include "attributes/AttributeDeclarationStatics.h"

#include <utility>

#include "attributes/AttributeTypeIds.h"
#include "core/TextConversion.h"

AttributeDeclarationStatics AttributeDeclarationStatics::Declare(std::string_view key, std::string context,
                                                                 std::string name)
{
    AttributeDeclarationStatics statics;
    statics.typeId = AttributeTypeIdOfKey(key);
    statics.key = std::string(key);
    statics.context = std::move(context);
    statics.name = std::move(name);
    return statics;
}

AttributeDeclarationStatics AttributeDeclarationStatics::Declare(std::string_view key,
                                                                 DisplayTextFunction displayText)
{
    if (!displayText)
        return Declare(key);
    return Declare(key, displayText(true), displayText(false));
}

AttributeDeclarationStatics AttributeDeclarationStatics::Declare(std::string_view key)
{
    return Declare(key, ToString(std::string("ctxDefault")), ToString(std::string()));
}
