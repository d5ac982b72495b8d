#pragma once

// A project-object kind for the end-to-end scenarios: one attribute of every
// value kind the attribute layer offers, plus the checks a real kind makes in
// its validation hook (a range and the references it holds).
//
// The declarations borrow keys of the attribute key catalogue (only catalogued
// keys receive type ids); within one object every key is used once.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AgentFilterAttributeData.h"
#include "attributes/AttributeImpl.h"
#include "attributes/ColorAttributeData.h"
#include "attributes/ColorTypePairAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/StringVectorAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "attributes/TimeRangeAttributeData.h"
#include "attributes/TimeReferenceAttributeData.h"
#include "attributes/TransitionAttributeData.h"
#include "attributes/TripAttributeData.h"
#include "attributes/Vec3AttributeData.h"
#include "attributes/enums/SimulationRunEnums.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeNames.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "tests/model/SimObjectTestKinds.h"

namespace scenario {

/// A catalogue key usable as a template argument.
template <std::size_t N>
struct Key {
    constexpr Key(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

/// An attribute whose default is a default-constructed `Value`.
template <Key K, class Value>
struct Declared : AttributeImpl<Declared<K, Value>, Value> {
    Declared() : AttributeImpl<Declared, Value>(Value()) {}
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics = AttributeDeclarationStatics::Declare(K.chars);
        return S_statics;
    }
    static int TypeId() { return Statics().typeId; }
};

using ColorChoice = EnumAttributeData<SimulationRunEnums::ColorType>;

using IntList = Declared<"AttrQueryMapHistogramXAxisLabel", IntVectorAttributeData>;
using RealList = Declared<"AttrQueryMapHistogramYAxisLabel", DoubleVectorAttributeData>;
using TextList = Declared<"AttrQueryMapPathOpacity", StringVectorAttributeData>;
using Choice = Declared<"AttrQueryMapHistogramBinStyle", ColorChoice>;
using Offset = Declared<"AttrQueryMapPathDecayTime", Vec3AttributeData>;
using Opening = Declared<"AttrQueryMapIsShowHistogramMetadata", TimeRangeAttributeData>;
using Start = Declared<"AttrQueryMapHistogramUnits", TimeReferenceAttributeData>;
using Script = Declared<"AttrQueryMapHistogramColorFunction", TextDocumentAttributeData>;
using Coloring = Declared<"AttrQueryMapWalkableSurfaceActors", ColorTypePairAttributeData>;
using Anchor = Declared<"AttrDrawFlagGoalLine", GlobalIDAttributeData>;
using Route = Declared<"AttrDrawFlagGate", query::TripAttributeData>;
using Audience = Declared<"AttrDrawCEDirection", query::AgentFilterAttributeData>;
using Passage = Declared<"AttrDrawPriorityFlow", query::TransitionAttributeData>;

/// A script-kind object with every value kind. Title (text) must be given,
/// Resolution must lie in [0.1, 10] and every identifier in Targets must name
/// an object of the database; the other values may be empty.
class Sampler : public SimObject {
public:
    static constexpr double S_minResolution = 0.1;
    static constexpr double S_maxResolution = 10.0;

    Sampler() : SimObject(qx::GlobalID(), -1, std::string())
    {
        using namespace simobjecttest;
        AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
        AddAttribute(std::make_unique<Count>());
        AddAttribute(std::make_unique<Resolution>());
        AddAttribute(std::make_unique<Title>());
        AddAttributeWithFlags(std::make_unique<Targets>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<IntList>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<RealList>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<TextList>(), Attribute::EmptyAllowed);
        AddAttribute(std::make_unique<Choice>());
        AddAttribute(std::make_unique<Offset>());
        AddAttributeWithFlags(std::make_unique<Opening>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<Start>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<Script>(), Attribute::EmptyAllowed);
        AddAttribute(std::make_unique<Coloring>());
        AddAttributeWithFlags(std::make_unique<Anchor>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<Route>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<Audience>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<Passage>(), Attribute::EmptyAllowed);
    }

    SimObject* CreateBlank() const override { return new Sampler(); }
    int GetTypeId() const override { return SimObjectScript; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }

    bool ValidateAttribute(const Attribute* attribute, IssueSet& issues) override
    {
        if (attribute->GetTypeId() == simobjecttest::ResolutionId())
            return ValidateDoubleRange(attribute, S_minResolution, S_maxResolution, issues);
        if (attribute->GetTypeId() == simobjecttest::TargetsId() && GetObjectDB()) {
            int unknown = 0;
            for (const qx::GlobalID& id : attribute->GetData().GetVectorGlobalIDRef())
                unknown += GetObjectDB()->ContainsId(id) ? 0 : 1;
            if (unknown > 0) {
                // The kind's checks run outside the base's attribute context.
                issues.PushObjectContext(this);
                issues.PushAttributeContext(attribute);
                issues.AddIssue(MakeUnknownObjectsIssue(unknown));
                issues.PopContext();
                issues.PopContext();
                return false;
            }
        }
        return SimObject::ValidateAttribute(attribute, issues);
    }
};

/// The object creator of the scenario files: tokens, bare named trips and
/// samplers.
inline std::unique_ptr<SimObject> CreateScenarioObject(const std::string& kind, const std::string&)
{
    if (kind == GetObjectTypeIdentifier(SimObjectToken))
        return std::make_unique<simobjecttest::Token>();
    if (kind == GetObjectTypeIdentifier(SimObjectNamedTrip))
        return std::make_unique<simobjecttest::Bare>();
    if (kind == GetObjectTypeIdentifier(SimObjectScript))
        return std::make_unique<Sampler>();
    return nullptr;
}

}  // namespace scenario
