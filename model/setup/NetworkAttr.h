#pragma once

// The attribute declarations of networks, in the order a network adds them
// (SimObjectAttr::Enabled comes second, after DefinitionType). Keys are the
// names stored in project files.

#include <memory>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/enums/NetworkEnums.h"

class ObjectFilter;

namespace NetworkAttr {

/// "AttrNetworkDefinitionType": which rule decides membership; all objects by default.
struct DefinitionType
    : AttrWithDefault<AttributeImpl<DefinitionType, EnumAttributeData<NetworkEnums::NetworkDefinitionType>>> {
    using AttrWithDefault::AttrWithDefault;
    static const EnumAttributeData<NetworkEnums::NetworkDefinitionType>& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkByTypeStairs": used by definition type 1; true by default.
struct ByTypeStairs : AttrWithDefault<AttributeImpl<ByTypeStairs, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkByTypeRamps": used by definition type 1; true by default.
struct ByTypeRamps : AttrWithDefault<AttributeImpl<ByTypeRamps, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkByTypeEscalators": used by definition type 1; true by default.
struct ByTypeEscalators : AttrWithDefault<AttributeImpl<ByTypeEscalators, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkByTypeElevators": used by definition type 1; true by default.
struct ByTypeElevators : AttrWithDefault<AttributeImpl<ByTypeElevators, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkByTypePaths": used by definition type 1; true by default.
struct ByTypePaths : AttrWithDefault<AttributeImpl<ByTypePaths, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const BoolAttributeData& Default();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkByTypeObjects": identifiers of circulation elements (links excepted) and elevators, or groups of
/// them; may be empty.
struct ByTypeObjects : AttrWithObjectFilter<AttributeImpl<ByTypeObjects, GlobalIDVectorAttributeData>> {
    ByTypeObjects() : AttrWithObjectFilter(GlobalIDVectorAttributeData()) {}
    explicit ByTypeObjects(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// The picking filter; empty until the picking filters exist.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkIncludeObjects": identifiers of floors, circulation elements and elevators, or groups of them.
struct IncludeObjects : AttrWithObjectFilter<AttributeImpl<IncludeObjects, GlobalIDVectorAttributeData>> {
    IncludeObjects() : AttrWithObjectFilter(GlobalIDVectorAttributeData()) {}
    explicit IncludeObjects(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// The picking filter; empty until the picking filters exist.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

/// "AttrNetworkExcludeObjects": identifiers of floors, circulation elements and elevators, or groups of them.
struct ExcludeObjects : AttrWithObjectFilter<AttributeImpl<ExcludeObjects, GlobalIDVectorAttributeData>> {
    ExcludeObjects() : AttrWithObjectFilter(GlobalIDVectorAttributeData()) {}
    explicit ExcludeObjects(const AttributeData& prototype) : AttrWithObjectFilter(prototype) {}
    /// The picking filter; empty until the picking filters exist.
    static const std::shared_ptr<ObjectFilter>& Filter();
    static const AttributeDeclarationStatics& Statics();
    static int TypeId() { return Statics().typeId; }
};

}  // namespace NetworkAttr
