#pragma once

// Small attribute declarations for the attribute tests. They borrow keys of
// the attribute key catalogue (ids are only handed out to catalogued keys).

#include <memory>
#include <string>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttrWithObjectFilter.h"
#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"

namespace TestAttr {

inline std::string EnabledText(bool context)
{
    return context ? "ctxAttributeGeneral" : "Enabled";
}

/// Model family, built from its default (true).
struct Enabled : AttrWithDefault<AttributeImpl<Enabled, BoolAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrEnabled", &EnabledText);
        return S_statics;
    }
    static const BoolAttributeData& Default()
    {
        static const BoolAttributeData S_default(true);
        return S_default;
    }
};

/// Model family, integer, no display text.
struct Count : AttributeImpl<Count, IntAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare("AttrVisible");
        return S_statics;
    }
};

/// Analysis family, text.
struct Title : AttributeImpl<Title, StringAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare(
            "AttrQueryMapHistogramTitle", "ctxQueryTableProximity", "Lookaway Tolerance (Seconds)");
        return S_statics;
    }
};

/// Analysis family, real number.
struct Resolution : AttributeImpl<Resolution, DoubleAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapResolution", "ctxQueryMap", "Text Height [m]");
        return S_statics;
    }
};

/// A value held by no declared kind: EmptyAttributeData.
struct Nothing : AttributeImpl<Nothing, EmptyAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapEvalCount");
        return S_statics;
    }
};

/// A reference list with an object filter. The filter is a stand-in address
/// that is only compared, never used.
struct Surfaces : AttrWithObjectFilter<AttributeImpl<Surfaces, GlobalIDVectorAttributeData>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapSurfaceActors", "ctxQueryMap", "Surfaces");
        return S_statics;
    }
    static const std::shared_ptr<ObjectFilter>& Filter()
    {
        static int S_anchor = 0;
        static const std::shared_ptr<ObjectFilter> S_filter(std::shared_ptr<void>(),
                                                            reinterpret_cast<ObjectFilter*>(&S_anchor));
        return S_filter;
    }
};

/// A reference list whose declaration has no filter set.
struct Walkables : AttrWithObjectFilter<AttributeImpl<Walkables, GlobalIDVectorAttributeData>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapWalkableSurfaceActors");
        return S_statics;
    }
    static const std::shared_ptr<ObjectFilter>& Filter()
    {
        static const std::shared_ptr<ObjectFilter> S_none;
        return S_none;
    }
};

}  // namespace TestAttr
