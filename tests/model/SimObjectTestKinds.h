#pragma once

// A small project-object kind for the object-base and object-message tests,
// with attribute declarations that borrow keys of the attribute key catalogue
// (ids are only handed out to catalogued keys).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttrWithDefault.h"
#include "attributes/AttributeImpl.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"
#include "model/objects/SimObjectAttr.h"
#include "model/objects/SimObjectType.h"

namespace simobjecttest {

/// Integer, default 3.
struct Count : AttrWithDefault<AttributeImpl<Count, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapEvalCount");
        return S_statics;
    }
    static const IntAttributeData& Default()
    {
        static const IntAttributeData S_default(3);
        return S_default;
    }
};

/// Real number, default 0.5.
struct Resolution : AttrWithDefault<AttributeImpl<Resolution, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapResolution");
        return S_statics;
    }
    static const DoubleAttributeData& Default()
    {
        static const DoubleAttributeData S_default(0.5);
        return S_default;
    }
};

/// Text, empty by default (an empty value is a missing value).
struct Title : AttributeImpl<Title, StringAttributeData> {
    Title() : AttributeImpl(StringAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapHistogramTitle");
        return S_statics;
    }
};

/// References to other objects, empty by default.
struct Targets : AttributeImpl<Targets, GlobalIDVectorAttributeData> {
    Targets() : AttributeImpl(GlobalIDVectorAttributeData()) {}
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapSurfaceActors");
        return S_statics;
    }
};

inline int CountId() { return Count::Statics().typeId; }
inline int ResolutionId() { return Resolution::Statics().typeId; }
inline int TitleId() { return Title::Statics().typeId; }
inline int TargetsId() { return Targets::Statics().typeId; }
inline int ColorId() { return SimObjectAttr::ObjectColor::TypeId(); }
inline int EnabledId() { return SimObjectAttr::Enabled::TypeId(); }
inline int VisibleId() { return SimObjectAttr::Visible::TypeId(); }

inline qx::GlobalID MakeId(std::uint8_t last)
{
    qx::GlobalID id;
    id.bytes[0] = 0x42;
    id.bytes[15] = last;
    return id;
}

/// A token-kind object with Enabled, Visible, Count and Targets; records the
/// calls of its hooks and can veto values through a predicate.
class Token : public SimObject {
public:
    explicit Token(const qx::GlobalID& id = qx::GlobalID(), int index = -1, std::string name = std::string())
        : SimObject(id, index, std::move(name))
    {
        AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
        AddAttribute(std::make_unique<SimObjectAttr::Visible>());
        AddAttribute(std::make_unique<Count>());
        // An empty reference list is acceptable here.
        AddAttributeWithFlags(std::make_unique<Targets>(), Attribute::EmptyAllowed);
    }

    SimObject* CreateBlank() const override { return new Token(); }
    int GetTypeId() const override { return SimObjectToken; }

    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }

    bool CanAcceptAttributeValue(const Attribute& attribute, const AttributeData& proposed) override
    {
        return !veto || veto(attribute, proposed);
    }
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override
    {
        changes.push_back(attribute.GetKey() + " was " + previous.GetString());
        SimObject::HandleAttributeChange(attribute, previous);
    }
    bool IsAttributeInUse(const Attribute& attribute) const override
    {
        return inactiveTypeId != attribute.GetTypeId();
    }
    bool ValidateAttribute(const Attribute* attribute, IssueSet& issues) override
    {
        validated.push_back(attribute->GetKey());
        return SimObject::ValidateAttribute(attribute, issues);
    }
    void OnBeginChange() override { ++beginChanges; }
    void OnEndChange() override { ++endChanges; }

    std::function<bool(const Attribute&, const AttributeData&)> veto;
    int inactiveTypeId = -1;
    std::vector<std::string> changes;
    std::vector<std::string> validated;
    int beginChanges = 0;
    int endChanges = 0;
};

/// A kind with nothing but the colour every object has; counts its
/// destructions into a shared log.
class Bare : public SimObject {
public:
    explicit Bare(std::vector<std::string>* destroyed = nullptr, std::string name = std::string())
        : SimObject(qx::GlobalID(), -1, std::move(name)), destroyed(destroyed)
    {
    }
    ~Bare() override
    {
        if (destroyed)
            destroyed->push_back(GetName());
    }
    SimObject* CreateBlank() const override { return new Bare(); }
    int GetTypeId() const override { return SimObjectNamedTrip; }
    void AttachToObjectDB(ObjectDB& db) override { db.RegisterObject(this); }
    void DetachFromObjectDB(ObjectDB& db) override { db.UnregisterObject(this); }

private:
    std::vector<std::string>* destroyed;
};

}  // namespace simobjecttest
