// Values that own one behaviour object: agent filters, transitions, trips.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AgentFilterAttributeData.h"
#include "attributes/AttributeDataTypeTable.h"
#include "attributes/AttributeImpl.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/TransitionAttributeData.h"
#include "attributes/TripAttributeData.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "query/AllAgentsFilter.h"
#include "query/AnyOfTransition.h"

namespace {

qx::GlobalID Id(std::uint8_t n)
{
    qx::GlobalID id;
    id.bytes[15] = n;
    return id;
}

/// A filter that names objects; `broken` makes its own check fail.
class NamingFilter : public query::AgentFilter {
public:
    explicit NamingFilter(std::vector<qx::GlobalID> ids, bool broken = false) : ids_(std::move(ids)), broken_(broken) {}
    std::unique_ptr<query::AgentFilter> Clone() const override { return std::make_unique<NamingFilter>(*this); }
    int GetType() const override { return 28; }
    bool Equals(const query::AgentFilter& other) const override
    {
        const auto* same = dynamic_cast<const NamingFilter*>(&other);
        return same != nullptr && same->ids_ == ids_ && same->broken_ == broken_;
    }
    bool Validate(const ObjectDB* db, std::string& message) const override
    {
        query::AgentFilter::Validate(db, message);
        return !broken_;
    }
    void CollectReferences(std::vector<qx::GlobalID>& ids) const override
    {
        ids.insert(ids.end(), ids_.begin(), ids_.end());
    }
    bool RemoveReference(const qx::GlobalID& id) override
    {
        const auto size = ids_.size();
        ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
        return ids_.size() != size;
    }
    std::vector<qx::GlobalID> ids_;
    bool broken_ = false;
};

/// A transition that names objects.
class NamingTransition : public query::Transition {
public:
    explicit NamingTransition(std::vector<qx::GlobalID> ids) : ids_(std::move(ids)) {}
    std::unique_ptr<query::Transition> Clone() const override { return std::make_unique<NamingTransition>(*this); }
    int GetType() const override { return 0; }
    bool Equals(const query::Transition& other) const override
    {
        const auto* same = dynamic_cast<const NamingTransition*>(&other);
        return same != nullptr && same->ids_ == ids_;
    }
    void CollectReferences(std::vector<qx::GlobalID>& ids) const override
    {
        ids.insert(ids.end(), ids_.begin(), ids_.end());
    }
    bool RemoveReference(const qx::GlobalID& id) override
    {
        const auto size = ids_.size();
        ids_.erase(std::remove(ids_.begin(), ids_.end(), id), ids_.end());
        return ids_.size() != size;
    }
    std::vector<qx::GlobalID> ids_;
};

query::AgentFilterAttributeData FilterValue(std::vector<qx::GlobalID> ids, bool broken = false)
{
    return query::AgentFilterAttributeData(std::make_unique<NamingFilter>(std::move(ids), broken));
}

const NamingFilter& HeldFilter(const query::AgentFilterAttributeData& value)
{
    return dynamic_cast<const NamingFilter&>(*value.GetObject());
}

struct FilterAttr : AttributeImpl<FilterAttr, query::AgentFilterAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapPathOpacity");
        return S_statics;
    }
};

/// A class without Clone, copied by copy construction and compared with ==,
/// as the rule schemes are.
struct PlainScheme {
    std::vector<int> rules;
    bool operator==(const PlainScheme&) const = default;
};

class PlainSchemeValue : public UniquePtrAttributeData<PlainScheme> {
public:
    PlainSchemeValue() = default;
    explicit PlainSchemeValue(std::vector<int> rules)
        : UniquePtrAttributeData<PlainScheme>(std::make_unique<PlainScheme>(PlainScheme{std::move(rules)}))
    {
    }
    int GetDataType() const override { return 0; }
    std::unique_ptr<AttributeData> Clone() const override { return std::make_unique<PlainSchemeValue>(*this); }
    bool ReadFromXml(const xml::Group*, const std::string&) override { return false; }
    bool WriteToXml(xml::Group*, const std::string&) const override { return false; }
};

}  // namespace

TEST(OwnedObjectValues, ObjectsWithoutCloneAreCopyConstructed)
{
    const PlainSchemeValue source({1, 2});
    const auto clone = source.Clone();
    EXPECT_TRUE(clone->IsEqual(source));
    EXPECT_NE(static_cast<const PlainSchemeValue&>(*clone).GetObject(), source.GetObject());

    PlainSchemeValue target({3});
    EXPECT_FALSE(target.IsEqual(source));
    target.Copy(source);
    EXPECT_TRUE(target.IsEqual(source));
    EXPECT_NE(target.GetObject(), source.GetObject());

    // Same data-type number, other template instance: never equal, no copy.
    EXPECT_FALSE(PlainSchemeValue().IsEqual(EmptyAttributeData()));
    target.Copy(EmptyAttributeData());
    EXPECT_TRUE(target.IsEqual(source));
}

TEST(OwnedObjectValues, EqualityComparesKindThenObjects)
{
    const query::AgentFilterAttributeData empty;
    const auto a = FilterValue({Id(1)});
    const auto sameAsA = FilterValue({Id(1)});
    const auto b = FilterValue({Id(2)});
    const query::TransitionAttributeData emptyTransition;
    const query::TripAttributeData emptyTrip;
    struct Case {
        const char* what;
        const AttributeData& left;
        const AttributeData& right;
        bool equal;
    };
    const Case cases[] = {
        {"both empty", empty, query::AgentFilterAttributeData(), true},
        {"empty vs held", empty, a, false},
        {"held vs empty", a, empty, false},
        {"equal filters", a, sameAsA, true},
        {"different filters", a, b, false},
        {"filter vs transition, both empty", empty, emptyTransition, false},
        {"transition vs filter, both empty", emptyTransition, empty, false},
        {"transition vs trip, both empty", emptyTransition, emptyTrip, false},
        {"filter vs int", empty, IntAttributeData(0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left.IsEqual(c.right), c.equal) << c.what;
    }
}

TEST(OwnedObjectValues, CopyTakesDeepCopyOnlyFromSameKind)
{
    auto value = FilterValue({Id(1)});
    const auto source = FilterValue({Id(2), Id(3)});

    value.Copy(source);
    EXPECT_TRUE(value.IsEqual(source));
    EXPECT_NE(value.GetObject(), source.GetObject()) << "objects are never shared";

    value.Copy(query::TransitionAttributeData(std::make_unique<query::AnyOfTransition>()));
    EXPECT_TRUE(value.IsEqual(source)) << "another kind changes nothing";
    value.Copy(IntAttributeData(5));
    EXPECT_TRUE(value.IsEqual(source));

    value.Copy(value);
    EXPECT_TRUE(value.IsEqual(source)) << "copying from itself keeps an equal object";

    value.Copy(query::AgentFilterAttributeData());
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(value.GetElementCount(), 0u);
}

TEST(OwnedObjectValues, CloneIsDeepAndKeepsClass)
{
    const query::AgentFilterAttributeData empty;
    const auto emptyClone = empty.Clone();
    ASSERT_NE(dynamic_cast<query::AgentFilterAttributeData*>(emptyClone.get()), nullptr);
    EXPECT_TRUE(emptyClone->IsEmpty());

    const auto original = FilterValue({Id(1), Id(2)});
    auto clone = original.Clone();
    auto& cloned = dynamic_cast<query::AgentFilterAttributeData&>(*clone);
    ASSERT_TRUE(cloned.IsEqual(original));
    cloned.RemoveObjectReference(Id(1), {});
    EXPECT_EQ(HeldFilter(original).ids_, (std::vector<qx::GlobalID>{Id(1), Id(2)}));
    EXPECT_FALSE(cloned.IsEqual(original));

    const query::TransitionAttributeData transition(std::make_unique<query::AnyOfTransition>());
    EXPECT_NE(dynamic_cast<query::TransitionAttributeData*>(transition.Clone().get()), nullptr);
    const query::TripAttributeData trip(std::make_unique<query::TripReference>(Id(4)));
    const auto tripClone = trip.Clone();
    EXPECT_NE(dynamic_cast<query::TripAttributeData*>(tripClone.get()), nullptr);
    EXPECT_TRUE(tripClone->IsEqual(trip));
}

TEST(OwnedObjectValues, RegisteredKindsAreDistinctAndNamed)
{
    const struct {
        int code;
        const char* identifier;
        const char* label;
    } kinds[] = {
        {query::AgentFilterAttributeData().GetDataType(), "DataTypeAgentFilter", "Filter"},
        {query::TransitionAttributeData().GetDataType(), "DataTypeTransition", "Transition"},
        {query::TripAttributeData().GetDataType(), "DataTypeTrip", "Trip"},
    };
    for (const auto& kind : kinds) {
        EXPECT_GE(kind.code, 25) << kind.identifier;
        EXPECT_EQ(GetDataTypeNames().IdentifierFromValue(kind.code), kind.identifier);
        EXPECT_EQ(GetDataTypeNames().DisplayNameFromValue(kind.code), kind.label);
        EXPECT_EQ(static_cast<int>(GetOrAddDataType(kind.identifier, "other")), kind.code)
            << "registering again gives the existing code";
    }
    EXPECT_NE(kinds[0].code, kinds[1].code);
    EXPECT_NE(kinds[1].code, kinds[2].code);
    EXPECT_NE(kinds[0].code, kinds[2].code);
}

TEST(OwnedObjectValues, StatesAndTextsOfEmptyAndHeldValues)
{
    const query::AgentFilterAttributeData emptyFilter;
    EXPECT_FALSE(emptyFilter.IsValid());
    EXPECT_TRUE(emptyFilter.IsEmpty());
    EXPECT_FALSE(emptyFilter.IsNotEmpty());
    EXPECT_TRUE(emptyFilter.IsSingleElement());
    EXPECT_EQ(emptyFilter.GetString(), "<none>");
    EXPECT_EQ(emptyFilter.GetDisplayString(), "<none>");

    const query::AgentFilterAttributeData all(std::make_unique<query::AllAgentsFilter>());
    EXPECT_TRUE(all.IsValid());
    EXPECT_TRUE(all.IsNotEmpty());
    EXPECT_EQ(all.GetElementCount(), 1u);
    EXPECT_EQ(all.GetString(), "AgentFilterAllAgents");

    EXPECT_TRUE(FilterValue({Id(1)}).IsValid());
    EXPECT_FALSE(FilterValue({Id(1)}, true).IsValid()) << "the filter's own check decides";

    EXPECT_EQ(query::TransitionAttributeData().GetString(), "<none>");
    EXPECT_EQ(query::TransitionAttributeData(std::make_unique<query::AnyOfTransition>()).GetString(), "Transition");
    EXPECT_FALSE(query::TransitionAttributeData().IsValid());
    EXPECT_EQ(query::TripAttributeData().GetString(), "<none>");
    const query::TripAttributeData trip(std::make_unique<query::TripReference>());
    EXPECT_EQ(trip.GetString(), "Trip");
    EXPECT_TRUE(trip.IsValid());
}

TEST(OwnedObjectValues, ReferencesAreAppendedByPositionAndRemovedByIdentifier)
{
    const std::vector<AttributeObjectReference> earlier = {{Id(7), -1}, {Id(8), 0}, {Id(9), 3}};
    const auto a = Id(1);
    const auto b = Id(2);

    auto filter = FilterValue({a, b, a});
    query::TransitionAttributeData transition(std::make_unique<NamingTransition>(std::vector{a, b, a}));
    query::TripAttributeData trip(std::make_unique<query::TripReference>(a));
    const std::vector<AttributeData*> values = {&filter, &transition, &trip};
    for (AttributeData* value : values) {
        EXPECT_TRUE(value->HoldsObjectReferences());
        auto references = earlier;
        value->GetObjectReferences(references);
        ASSERT_GE(references.size(), 4u);
        EXPECT_TRUE(std::equal(earlier.begin(), earlier.end(), references.begin())) << "earlier records stay";
        EXPECT_EQ(references[3], (AttributeObjectReference{a, 0}));
        for (std::size_t i = 3; i < references.size(); ++i) {
            EXPECT_EQ(references[i].index, static_cast<int>(i - 3));
        }

        // Positions are the object's business: even out-of-range ones remove
        // every reference to the identifier.
        value->RemoveObjectReference(a, {99, -4});
        references.clear();
        value->GetObjectReferences(references);
        for (const auto& reference : references) {
            EXPECT_NE(reference.id, a);
        }
    }
    EXPECT_EQ(HeldFilter(filter).ids_, std::vector<qx::GlobalID>{b});

    auto several = FilterValue({a, b, Id(3)});
    several.RemoveObjectReferences({a, Id(3)}, {});
    EXPECT_EQ(HeldFilter(several).ids_, std::vector<qx::GlobalID>{b});

    query::AgentFilterAttributeData empty;
    std::vector<AttributeObjectReference> none;
    empty.GetObjectReferences(none);
    empty.RemoveObjectReference(a, {0});
    empty.RemoveObjectReferences({a}, {{0}});
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(OwnedObjectValues, AgentFilterXml)
{
    xml::Group group("Attr");
    query::AgentFilterAttributeData empty;
    EXPECT_FALSE(empty.WriteToXml(&group, "Data"));
    EXPECT_FALSE(group.HasNode("Data")) << "an empty value writes nothing";

    const query::AgentFilterAttributeData all(std::make_unique<query::AllAgentsFilter>());
    ASSERT_TRUE(all.WriteToXml(&group, "Data"));
    const xml::Group* data = group.GetGroup("Data", false);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetElement("AgentFilterType", false), nullptr);
    EXPECT_EQ(data->GetElement("AgentFilterType", false)->GetValue(), "AgentFilterAllAgents");

    ASSERT_TRUE(empty.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(empty.IsEqual(all));

    // Missing child or an element under the tag: false, the filter stays.
    auto held = FilterValue({Id(1)});
    const auto before = FilterValue({Id(1)});
    EXPECT_FALSE(held.ReadFromXml(&group, "Missing"));
    group.AddElement(std::make_unique<xml::Element>("Plain", "AgentFilterAllAgents"));
    EXPECT_FALSE(held.ReadFromXml(&group, "Plain"));
    EXPECT_FALSE(held.ReadFromXml(nullptr, "Data"));
    EXPECT_TRUE(held.IsEqual(before));

    // A group naming no known kind, or none at all, leaves the value empty.
    for (const char* type : {"AgentFilterNoSuchKind", ""}) {
        xml::Group* unknown = group.AddGroup("Unknown");
        if (*type != '\0') {
            unknown->AddElement(std::make_unique<xml::Element>("AgentFilterType", type));
        }
        auto value = FilterValue({Id(1)});
        EXPECT_FALSE(value.ReadFromXml(&group, "Unknown")) << type;
        EXPECT_TRUE(value.IsEmpty()) << type;
    }
}

TEST(OwnedObjectValues, TransitionXmlFallsBackToAnyOf)
{
    xml::Group group("Attr");
    const query::TransitionAttributeData anyOf(std::make_unique<query::AnyOfTransition>());
    ASSERT_TRUE(anyOf.WriteToXml(&group, "Data"));
    EXPECT_EQ(group.GetGroup("Data", false)->GetElement("TransitionType", false)->GetValue(), "TransitionAnyOf");
    EXPECT_FALSE(query::TransitionAttributeData().WriteToXml(&group, "Other"));
    EXPECT_FALSE(group.HasNode("Other"));

    query::TransitionAttributeData read;
    EXPECT_TRUE(read.ReadFromXml(&group, "Data"));
    EXPECT_TRUE(read.IsEqual(anyOf));

    // Without the child the value stays and the answer is whether one is held.
    query::TransitionAttributeData empty;
    EXPECT_FALSE(empty.ReadFromXml(&group, "Missing"));
    EXPECT_TRUE(empty.IsEmpty());
    query::TransitionAttributeData held(std::make_unique<NamingTransition>(std::vector{Id(1)}));
    EXPECT_TRUE(held.ReadFromXml(&group, "Missing"));
    EXPECT_NE(dynamic_cast<const NamingTransition*>(held.GetObject()), nullptr);

    // A child group naming no known kind gives a new any-of transition.
    group.AddGroup("Unknown")->AddElement(std::make_unique<xml::Element>("TransitionType", "TransitionBogus"));
    EXPECT_TRUE(held.ReadFromXml(&group, "Unknown"));
    ASSERT_NE(held.GetObject(), nullptr);
    EXPECT_EQ(held.GetObject()->GetType(), query::AnyOfTransition::S_Type);
}

TEST(OwnedObjectValues, TripXmlKeepsValueWithoutChild)
{
    xml::Group group("Attr");
    query::TripAttributeData trip(std::make_unique<query::TripReference>(Id(3)));
    EXPECT_FALSE(trip.ReadFromXml(&group, "Missing"));
    ASSERT_NE(trip.GetObject(), nullptr);
    EXPECT_EQ(trip.GetObject()->GetReferencedID(), Id(3));
    EXPECT_FALSE(query::TripAttributeData().WriteToXml(&group, "Data"));
    EXPECT_FALSE(group.HasNode("Data"));
}

TEST(OwnedObjectValues, ValueOrDefaultAccessors)
{
    const EmptyAttributeData nothing;
    const IntAttributeData number(3);
    const query::AgentFilterAttributeData emptyFilter;
    const auto held = FilterValue({Id(1)});

    const auto& shared = GetAgentFilterOrAllAgents(nothing);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetType(), query::AllAgentsFilter::S_Type);
    EXPECT_EQ(&GetAgentFilterOrAllAgents(number), &shared) << "one shared default";
    EXPECT_EQ(&GetAgentFilterOrAllAgents(query::TransitionAttributeData()), &shared);
    EXPECT_EQ(GetAgentFilterOrAllAgents(emptyFilter), nullptr) << "an empty filter value has no filter";
    EXPECT_EQ(GetAgentFilterOrAllAgents(held).get(), held.GetObject());

    const auto& anyOf = query::TransitionAttributeData::ValueOrDefault(number);
    ASSERT_NE(anyOf, nullptr);
    EXPECT_EQ(anyOf->GetType(), query::AnyOfTransition::S_Type);
    EXPECT_EQ(query::TransitionAttributeData::ValueOrDefault(query::TransitionAttributeData()), nullptr);

    const auto& defaultTrip = query::TripReference::GetDefault(nothing);
    ASSERT_NE(defaultTrip, nullptr);
    EXPECT_EQ(defaultTrip->GetKind(), query::TripReference::S_KindOwned);
    EXPECT_EQ(defaultTrip->GetReferencedID(), qx::GlobalID::Nil());
    const query::TripAttributeData trip(std::make_unique<query::TripReference>(Id(2)));
    EXPECT_EQ(query::TripReference::GetDefault(trip).get(), trip.GetObject());
}

TEST(OwnedObjectValues, SettersGoThroughSetData)
{
    FilterAttr attribute{query::AgentFilterAttributeData(std::make_unique<query::AllAgentsFilter>())};
    int changes = 0;
    attribute.SetChangeHandler([&changes](const Attribute&, const AttributeData&) { ++changes; });

    const query::AllAgentsFilter all;
    EXPECT_FALSE(SetAgentFilterValue(attribute, &all)) << "an equal filter changes nothing";
    EXPECT_EQ(changes, 0);

    NamingFilter naming({Id(1)});
    EXPECT_TRUE(SetAgentFilterValue(attribute, &naming));
    EXPECT_EQ(changes, 1);
    naming.ids_.push_back(Id(2));
    EXPECT_EQ(HeldFilter(static_cast<const query::AgentFilterAttributeData&>(attribute.GetData())).ids_,
              std::vector<qx::GlobalID>{Id(1)})
        << "the attribute holds its own copy";

    EXPECT_TRUE(SetAgentFilterValue(attribute, nullptr));
    EXPECT_TRUE(attribute.GetData().IsEmpty());
    EXPECT_EQ(changes, 2);

    attribute.SetChangeValidator([](const Attribute&, const AttributeData&) { return false; });
    EXPECT_FALSE(SetAgentFilterValue(attribute, &all));
    EXPECT_TRUE(attribute.GetData().IsEmpty());
    EXPECT_EQ(changes, 2);
}
