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
#include "core/GlobalIDText.h"
#include "core/xml/Document.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "query/AllAgentsFilter.h"
#include "query/AnyOfTransition.h"
#include "tests/support/NumberedId.h"

namespace {

constexpr auto Id = &qxtest::IdEndingIn;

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

struct TransitionAttr : AttributeImpl<TransitionAttr, query::TransitionAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapPathDecayTime");
        return S_statics;
    }
};

struct TripAttr : AttributeImpl<TripAttr, query::TripAttributeData> {
    using AttributeImpl::AttributeImpl;
    static const AttributeDeclarationStatics& Statics()
    {
        static const AttributeDeclarationStatics S_statics =
            AttributeDeclarationStatics::Declare("AttrQueryMapIsShowHistogramMetadata");
        return S_statics;
    }
};

/// The root group of a hand-written document, as a project file would give it.
std::unique_ptr<xml::Document> ParseFixture(const std::string& text)
{
    auto document = std::make_unique<xml::Document>();
    EXPECT_TRUE(document->LoadFromBuffer(text, false)) << text;
    EXPECT_NE(document->GetRoot(), nullptr) << text;
    return document;
}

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

    // A group naming no known kind, or none at all, is a failed read: the
    // held filter is not wiped.
    for (const char* type : {"AgentFilterNoSuchKind", ""}) {
        xml::Group* unknown = group.AddGroup("Unknown");
        if (*type != '\0') {
            unknown->AddElement(std::make_unique<xml::Element>("AgentFilterType", type));
        }
        auto value = FilterValue({Id(1)});
        EXPECT_FALSE(value.ReadFromXml(&group, "Unknown")) << type;
        EXPECT_TRUE(value.IsEqual(before)) << type;
        query::AgentFilterAttributeData empty2;
        EXPECT_FALSE(empty2.ReadFromXml(&group, "Unknown")) << type;
        EXPECT_TRUE(empty2.IsEmpty()) << type;
    }
}

TEST(OwnedObjectValues, TransitionXmlKeepsValueWhenUnreadable)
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
    EXPECT_FALSE(held.ReadFromXml(nullptr, "Data")) << "no group: nothing was read";
    EXPECT_FALSE(held.ReadFromXml(&group, ""));
    EXPECT_NE(dynamic_cast<const NamingTransition*>(held.GetObject()), nullptr);

    // A child group naming no known kind is a failed read: false, and the
    // held transition is neither wiped nor swapped for an any-of transition.
    group.AddGroup("Unknown")->AddElement(std::make_unique<xml::Element>("TransitionType", "TransitionBogus"));
    EXPECT_FALSE(held.ReadFromXml(&group, "Unknown"));
    EXPECT_NE(dynamic_cast<const NamingTransition*>(held.GetObject()), nullptr);
    EXPECT_FALSE(empty.ReadFromXml(&group, "Unknown"));
    EXPECT_TRUE(empty.IsEmpty());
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

TEST(OwnedObjectValues, MovedFromValuesAreEmpty)
{
    auto source = FilterValue({Id(1)});
    const query::AgentFilter* object = source.GetObject();
    query::AgentFilterAttributeData moved(std::move(source));
    EXPECT_EQ(moved.GetObject(), object) << "a move hands the object over, no copy";
    EXPECT_TRUE(source.IsEmpty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_FALSE(source.IsNotEmpty());

    query::AgentFilterAttributeData target = FilterValue({Id(2)});
    target = std::move(moved);
    EXPECT_EQ(target.GetObject(), object);
    EXPECT_TRUE(moved.IsEmpty());  // NOLINT(bugprone-use-after-move)

    query::TransitionAttributeData transition(std::make_unique<query::AnyOfTransition>());
    const query::TransitionAttributeData takenTransition(std::move(transition));
    EXPECT_TRUE(transition.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(takenTransition.IsNotEmpty());
    query::TripAttributeData trip(std::make_unique<query::TripReference>(Id(3)));
    const query::TripAttributeData takenTrip(std::move(trip));
    EXPECT_TRUE(trip.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(takenTrip.GetObject()->GetReferencedID(), Id(3));
}

TEST(OwnedObjectValues, AttributeDropsReferencesThroughADeepClone)
{
    FilterAttr attribute{FilterValue({Id(1), Id(2)})};
    std::vector<qx::GlobalID> previousIds;
    int changes = 0;
    attribute.SetChangeHandler([&](const Attribute&, const AttributeData& previous) {
        ++changes;
        previousIds = HeldFilter(static_cast<const query::AgentFilterAttributeData&>(previous)).ids_;
    });

    // An identifier the filter does not name changes nothing and tells no one.
    attribute.RemoveObjectReference(Id(9), {0});
    EXPECT_EQ(changes, 0);

    // Had the clone shared the filter, the current value would already have
    // changed and the removal would look like no change at all.
    attribute.RemoveObjectReference(Id(1), {0});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(previousIds, (std::vector<qx::GlobalID>{Id(1), Id(2)}));
    const auto& now = static_cast<const query::AgentFilterAttributeData&>(attribute.GetData());
    EXPECT_EQ(HeldFilter(now).ids_, std::vector<qx::GlobalID>{Id(2)});
}

TEST(OwnedObjectValues, RoundTripThroughTheAttributeLayer)
{
    const auto emptyFilter = query::AgentFilterAttributeData();
    const auto allAgents = query::AgentFilterAttributeData(std::make_unique<query::AllAgentsFilter>());
    const auto emptyTransition = query::TransitionAttributeData();
    const auto anyOf = query::TransitionAttributeData(std::make_unique<query::AnyOfTransition>());
    const auto defaultTrip = query::TripAttributeData(std::make_unique<query::TripReference>());
    const auto namedTrip = query::TripAttributeData(std::make_unique<query::TripReference>(Id(5)));
    const auto otherKindTrip = [] {
        // Built the only way a stored kind outside 0 and 1 arrives: by reading.
        xml::Group group("G");
        group.AddElement(std::make_unique<xml::Element>("Type", 7));
        return query::TripAttributeData(query::ReadTripReferenceXml(&group));
    }();
    ASSERT_NE(otherKindTrip.GetObject(), nullptr);
    ASSERT_EQ(otherKindTrip.GetObject()->GetKind(), 7);

    struct Case {
        const char* what;
        std::unique_ptr<Attribute> written;
        std::unique_ptr<Attribute> target;  // starts with another value
        const char* typeIdentifier;
    };
    std::vector<Case> cases;
    cases.push_back({"agent filter", std::make_unique<FilterAttr>(allAgents), std::make_unique<FilterAttr>(emptyFilter),
                     "DataTypeAgentFilter"});
    cases.push_back({"transition", std::make_unique<TransitionAttr>(anyOf),
                     std::make_unique<TransitionAttr>(emptyTransition), "DataTypeTransition"});
    cases.push_back({"named trip", std::make_unique<TripAttr>(namedTrip), std::make_unique<TripAttr>(defaultTrip),
                     "DataTypeTrip"});
    cases.push_back({"own trip", std::make_unique<TripAttr>(defaultTrip), std::make_unique<TripAttr>(namedTrip),
                     "DataTypeTrip"});
    cases.push_back({"trip of another kind", std::make_unique<TripAttr>(otherKindTrip),
                     std::make_unique<TripAttr>(defaultTrip), "DataTypeTrip"});

    for (const Case& c : cases) {
        // Through a printed and re-parsed document, as a project file goes.
        xml::Document document;
        xml::Group* group = document.CreateRoot("Object")->AddGroup(c.written->GetKey());
        ASSERT_TRUE(c.written->WriteXml(group)) << c.what;
        ASSERT_NE(group->GetElement("Type", false), nullptr) << c.what;
        EXPECT_EQ(group->GetElement("Type", false)->GetValue(), c.typeIdentifier) << c.what;
        EXPECT_NE(group->GetGroup("Data", false), nullptr) << c.what;
        std::string text;
        ASSERT_TRUE(document.SaveToBuffer(text, false)) << c.what;

        const auto reread = ParseFixture(text);
        const xml::Group* stored = reread->GetRoot()->GetGroup(c.written->GetKey(), false);
        ASSERT_FALSE(c.target->GetData().IsEqual(c.written->GetData())) << c.what;
        EXPECT_TRUE(c.target->ReadXml(stored)) << c.what;
        EXPECT_TRUE(c.target->GetData().IsEqual(c.written->GetData())) << c.what;
    }

    // An empty value writes its type but no "Data".
    FilterAttr empty{emptyFilter};
    xml::Group group("AttrQueryMapPathOpacity");
    EXPECT_FALSE(empty.WriteXml(&group));
    EXPECT_TRUE(group.HasNode("Type"));
    EXPECT_FALSE(group.HasNode("Data"));
}

TEST(OwnedObjectValues, TripReferenceXmlForm)
{
    xml::Group named("Data");
    ASSERT_TRUE(query::TripReference(Id(5)).WriteXml(&named));
    ASSERT_NE(named.GetElement("Type", false), nullptr);
    EXPECT_EQ(named.GetElement("Type", false)->GetValue(), "0");
    EXPECT_EQ(named.GetElement("Type", false)->GetType(), xml::Element::S_KindInt);
    ASSERT_NE(named.GetElement("TripID", false), nullptr);
    EXPECT_EQ(named.GetElement("TripID", false)->GetValue(), qx::GlobalIDToString(Id(5)));
    EXPECT_FALSE(named.HasNode("Trip"));

    // A trip of its own without a trip writes the default, empty trip.
    xml::Group own("Data");
    ASSERT_TRUE(query::TripReference().WriteXml(&own));
    EXPECT_EQ(own.GetElement("Type", false)->GetValue(), "1");
    EXPECT_FALSE(own.HasNode("TripID"));
    const xml::Group* trip = own.GetGroup("Trip", false);
    ASSERT_NE(trip, nullptr);
    EXPECT_EQ(trip->GetElement("NodeIDs", false)->GetValue(), "[]");
    EXPECT_EQ(trip->GetElement("StartNodeType", false)->GetValue(), "NodeTypeEntering");
    EXPECT_EQ(trip->GetElement("EndNodeType", false)->GetValue(), "NodeTypeExiting");

    EXPECT_FALSE(query::TripReference().WriteXml(nullptr));
    EXPECT_EQ(query::ReadTripReferenceXml(nullptr), nullptr);
}

TEST(OwnedObjectValues, HandWrittenFilesReadAllOrNothing)
{
    const std::string nodeText = qx::GlobalIDToString(Id(4));
    enum Kind { Filter, Transition, Trip };
    struct Case {
        Kind kind;
        const char* what;
        std::string children;  // inside the attribute group
        bool read;
        const AttributeData* expected = nullptr;  // null: the value stays as it was
    };
    const query::AgentFilterAttributeData allAgents(std::make_unique<query::AllAgentsFilter>());
    const query::TransitionAttributeData anyOf(std::make_unique<query::AnyOfTransition>());
    const query::TripAttributeData ownTrip(std::make_unique<query::TripReference>());
    const query::TripAttributeData nilNamedTrip(std::make_unique<query::TripReference>(qx::GlobalID::Nil()));
    const Case cases[] = {
        // Agent filters.
        {Filter, "no child", "<Other/>", false},
        {Filter, "element, not group", R"(<Data v="AgentFilterAllAgents" t="3"/>)", false},
        {Filter, "empty group", "<Data/>", false},
        {Filter, "comment only", "<Data><!-- nothing --></Data>", false},
        {Filter, "unknown kind", R"(<Data><AgentFilterType v="AgentFilterBogus" t="3"/></Data>)", false},
        {Filter, "blank kind", R"(<Data><AgentFilterType v="  " t="3"/></Data>)", false},
        {Filter, "kind is a group", "<Data><AgentFilterType><X/></AgentFilterType></Data>", false},
        {Filter, "kind with spaces", R"(<Data><AgentFilterType v=" AgentFilterAllAgents " t="3"/></Data>)", true,
         &allAgents},
        // Transitions. A missing child keeps a held transition and says so.
        {Transition, "no child", "<Other/>", true},
        {Transition, "element, not group", R"(<Data v="TransitionAnyOf" t="3"/>)", true},
        {Transition, "empty group", "<Data/>", false},
        {Transition, "unknown kind", R"(<Data><TransitionType v="TransitionBogus" t="3"/></Data>)", false},
        {Transition, "kind without reader", R"(<Data><TransitionType v="TransitionChannel" t="3"/></Data>)", false},
        {Transition, "kind is a group", "<Data><TransitionType><X/></TransitionType></Data>", false},
        {Transition, "any-of", R"(<Data><TransitionType v="TransitionAnyOf" t="3"/></Data>)", true, &anyOf},
        // Trip references.
        {Trip, "no child", "<Other/>", false},
        {Trip, "element, not group", R"(<Data v="0" t="1"/>)", false},
        {Trip, "no type", "<Data/>", false},
        {Trip, "type not a number", R"(<Data><Type v="named" t="3"/></Data>)", false},
        {Trip, "blank type", R"(<Data><Type v=" " t="1"/></Data>)", false},
        {Trip, "type is a group", "<Data><Type><X/></Type></Data>", false},
        {Trip, "own trip, no trip group", R"(<Data><Type v="1" t="1"/></Data>)", false},
        {Trip, "own trip, trip is an element", R"(<Data><Type v="1" t="1"/><Trip v="" t="3"/></Data>)", false},
        {Trip, "own trip with nodes", R"(<Data><Type v="1" t="1"/><Trip><NodeIDs v="[)" + nodeText +
                                          R"(]" t="3"/></Trip></Data>)",
         false},
        {Trip, "own trip, no nodes", R"(<Data><Type v="1" t="1"/><Trip><NodeIDs v="[]" t="3"/></Trip></Data>)", true,
         &ownTrip},
        {Trip, "named trip, unreadable id", R"(<Data><Type v=" 0 " t="1"/><TripID v="not-an-id" t="3"/></Data>)",
         true, &nilNamedTrip},
    };

    for (const Case& c : cases) {
        const auto document =
            ParseFixture(R"(<Attr FormatVersion="1.0" ContentVersion="1.0.0.0">)" + c.children + "</Attr>");
        const xml::Group* group = document->GetRoot();
        ASSERT_NE(group, nullptr) << c.what;

        std::unique_ptr<AttributeData> value;
        switch (c.kind) {
        case Filter:
            value = std::make_unique<query::AgentFilterAttributeData>(FilterValue({Id(1)}));
            break;
        case Transition:
            value = std::make_unique<query::TransitionAttributeData>(
                std::make_unique<NamingTransition>(std::vector{Id(1)}));
            break;
        case Trip:
            value = std::make_unique<query::TripAttributeData>(std::make_unique<query::TripReference>(Id(3)));
            break;
        }
        const auto before = value->Clone();
        EXPECT_EQ(value->ReadFromXml(group, "Data"), c.read) << c.what;
        EXPECT_TRUE(value->IsEqual(c.expected != nullptr ? *c.expected : *before)) << c.what;
    }
}

TEST(OwnedObjectValues, TransitionAndTripSettersStoreCopies)
{
    TransitionAttr transition{query::TransitionAttributeData(std::make_unique<query::AnyOfTransition>())};
    TripAttr trip{query::TripAttributeData(std::make_unique<query::TripReference>())};
    int changes = 0;
    const auto count = [&changes](const Attribute&, const AttributeData&) { ++changes; };
    transition.SetChangeHandler(count);
    trip.SetChangeHandler(count);

    const query::AnyOfTransition anyOf;
    EXPECT_FALSE(SetTransition(transition, &anyOf)) << "equal: nothing changes";
    const query::TripReference own;
    EXPECT_FALSE(SetTrip(trip, &own));
    EXPECT_EQ(changes, 0);

    NamingTransition naming({Id(1)});
    EXPECT_TRUE(SetTransition(transition, &naming));
    naming.ids_.clear();
    const auto* held = dynamic_cast<const NamingTransition*>(
        static_cast<const query::TransitionAttributeData&>(transition.GetData()).GetObject());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->ids_, std::vector<qx::GlobalID>{Id(1)}) << "the attribute holds its own copy";

    const query::TripReference named(Id(2));
    EXPECT_TRUE(SetTrip(trip, &named));
    EXPECT_NE(static_cast<const query::TripAttributeData&>(trip.GetData()).GetObject(), &named);
    EXPECT_EQ(query::TripReference::GetDefault(trip.GetData())->GetReferencedID(), Id(2));
    EXPECT_EQ(changes, 2);

    EXPECT_TRUE(SetTrip(trip, nullptr));
    EXPECT_TRUE(trip.GetData().IsEmpty());
    EXPECT_EQ(query::TripReference::GetDefault(trip.GetData()), nullptr);
    EXPECT_EQ(changes, 3);
}
