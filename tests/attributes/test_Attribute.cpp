#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "attributes/AttributeTypeIds.h"
#include "attributes/AttributeValidator.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/StringVectorAttributeData.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "model/issues/IssueSet.h"
#include "tests/attributes/AttributeTestDeclarations.h"

namespace {

qx::GlobalID Id(int n)
{
    qx::GlobalID id;
    id.bytes[15] = static_cast<std::uint8_t>(n);
    return id;
}

// Records every callback so tests can check who was told what.
struct CallbackLog {
    int validatorCalls = 0;
    int handlerCalls = 0;
    bool accept = true;
    std::string previousText;
    std::string currentTextInHandler;

    void Attach(Attribute& a)
    {
        a.SetChangeValidator([this](const Attribute&, const AttributeData&) {
            ++validatorCalls;
            return accept;
        });
        a.SetChangeHandler([this](const Attribute& attribute, const AttributeData& previous) {
            ++handlerCalls;
            previousText = previous.GetString();
            currentTextInHandler = attribute.GetData().GetString();
        });
    }
};

}  // namespace

TEST(Attribute, DeclarationStaticsAreSharedByEveryAttributeOfADeclaration)
{
    TestAttr::Enabled a;
    TestAttr::Enabled b;
    EXPECT_EQ(a.GetKey(), "AttrEnabled");
    EXPECT_EQ(a.GetContext(), "ctxAttributeGeneral");
    EXPECT_EQ(a.GetName(), "Enabled");
    EXPECT_EQ(a.GetTypeId(), FindAttributeTypeId("AttrEnabled"));
    // One key and one text object per declaration, not per attribute.
    EXPECT_EQ(&a.GetKey(), &b.GetKey());
    EXPECT_EQ(&a.GetName(), &b.GetName());
    EXPECT_EQ(&a.GetTraits(), &b.GetTraits());
    EXPECT_EQ(&a.GetTraits().GetKey(), &a.GetKey());
    EXPECT_EQ(a.GetTraits().GetTypeId(), a.GetTypeId());
    EXPECT_EQ(&a.GetTraits().GetContext(), &a.GetContext());
}

TEST(Attribute, BuiltFromThePrototypeWithSeparateValueAndDefault)
{
    TestAttr::Enabled a;
    EXPECT_TRUE(a.GetData().GetBool());
    EXPECT_TRUE(a.GetDefaultData().GetBool());
    EXPECT_NE(&a.GetData(), &a.GetDefaultData());
    EXPECT_EQ(a.GetFlags(), 0u);

    EXPECT_TRUE(a.SetData(BoolAttributeData(false)));
    EXPECT_TRUE(a.GetDefaultData().GetBool()) << "changing the value must leave the default alone";

    TestAttr::Count c(IntAttributeData(4));
    EXPECT_EQ(c.GetInt(), 4);
    EXPECT_EQ(c.GetDataType(), AttributeDataEnums::DataTypeInt);
}

TEST(Attribute, TraitsOfTheWrappersAnswerTheSameStaticsAndTheFilter)
{
    TestAttr::Surfaces s(GlobalIDVectorAttributeData{});
    const BaseAttributeTraits& traits = s.GetTraits();
    EXPECT_EQ(&traits.GetKey(), &s.GetKey());
    EXPECT_TRUE(traits.HasFilter(1));
    EXPECT_FALSE(traits.HasFilter(0));
    ASSERT_NE(traits.GetFilter(1), nullptr);
    EXPECT_EQ(traits.GetFilter(1)->get(), TestAttr::Surfaces::Filter().get());
    EXPECT_EQ(traits.GetFilter(2), nullptr);

    TestAttr::Walkables w(GlobalIDVectorAttributeData{});
    EXPECT_FALSE(w.GetTraits().HasFilter(1)) << "a declaration without a filter has none";

    TestAttr::Count c(IntAttributeData(0));
    EXPECT_FALSE(c.GetTraits().HasFilter(1));
    EXPECT_EQ(c.GetTraits().GetFilter(1), nullptr);
    EXPECT_EQ(c.GetTraits().GetSpare(), nullptr);

    // Each wrapper level has its own traits object.
    TestAttr::Enabled e;
    EXPECT_NE(&e.GetTraits(), static_cast<const BaseAttributeTraits*>(&c.GetTraits()));
    EXPECT_EQ(e.GetTraits().GetName(), "Enabled");
}

TEST(Attribute, BaseTraitsAnswerNoDeclaration)
{
    BaseAttributeTraits base;
    EXPECT_EQ(base.GetTypeId(), -1);
    EXPECT_EQ(base.GetKey(), "");
    EXPECT_EQ(base.GetContext(), "");
    EXPECT_EQ(base.GetName(), "");
    EXPECT_FALSE(base.HasFilter(1));
    EXPECT_EQ(base.GetFilter(1), nullptr);
}

TEST(Attribute, SetDataOfAnEqualValueChangesNothingAndTellsNobody)
{
    TestAttr::Count a(IntAttributeData(5));
    CallbackLog log;
    log.Attach(a);
    EXPECT_FALSE(a.SetData(IntAttributeData(5)));
    EXPECT_EQ(log.validatorCalls, 0);
    EXPECT_EQ(log.handlerCalls, 0);
    // Resetting to a default that the value already equals is the same case.
    EXPECT_TRUE(a.SetData(IntAttributeData(6)));
    EXPECT_TRUE(a.SetData(a.GetDefaultData()));
    EXPECT_FALSE(a.SetData(a.GetDefaultData()));
}

TEST(Attribute, SetDataRefusedByTheValidatorLeavesTheValue)
{
    TestAttr::Count a(IntAttributeData(5));
    CallbackLog log;
    log.accept = false;
    log.Attach(a);
    EXPECT_FALSE(a.SetData(IntAttributeData(9)));
    EXPECT_EQ(a.GetInt(), 5);
    EXPECT_EQ(log.validatorCalls, 1);
    EXPECT_EQ(log.handlerCalls, 0);
}

TEST(Attribute, HandlerSeesThePreviousValueAndTheNewValueInPlace)
{
    TestAttr::Title a(StringAttributeData("old"));
    CallbackLog log;
    log.Attach(a);
    const std::string& text = a.GetData().GetStringRef();
    ASSERT_TRUE(a.SetData(StringAttributeData("new")));
    EXPECT_EQ(log.handlerCalls, 1);
    EXPECT_EQ(log.previousText, "old");
    EXPECT_EQ(log.currentTextInHandler, "new");
    // Same data type: assigned in place, so earlier references see the new text.
    EXPECT_EQ(text, "new");
}

TEST(Attribute, SetDataOfAnotherKindReplacesTheValueAndOldXmlNoLongerReads)
{
    TestAttr::Count a(IntAttributeData(2));
    xml::Group written("AttrVisible");
    ASSERT_TRUE(a.WriteXml(&written));

    ASSERT_TRUE(a.SetData(DoubleAttributeData(2.5)));
    EXPECT_EQ(a.GetDataType(), AttributeDataEnums::DataTypeDouble);
    EXPECT_DOUBLE_EQ(a.GetDouble(), 2.5);

    // The file says "DataTypeInt" (2) but the value is now a double (3).
    EXPECT_FALSE(a.ReadXml(&written));
    EXPECT_DOUBLE_EQ(a.GetDouble(), 2.5) << "a failed read leaves the value";
}

TEST(Attribute, XmlRoundTripOfEachScalarKind)
{
    struct Case {
        std::unique_ptr<Attribute> written;
        std::unique_ptr<Attribute> read;
        const char* typeIdentifier;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<TestAttr::Count>(IntAttributeData(-17)),
                     std::make_unique<TestAttr::Count>(IntAttributeData(0)), "DataTypeInt"});
    cases.push_back({std::make_unique<TestAttr::Title>(StringAttributeData("a, [b]")),
                     std::make_unique<TestAttr::Title>(StringAttributeData("")), "DataTypeString"});
    cases.push_back({std::make_unique<TestAttr::Resolution>(DoubleAttributeData(0.25)),
                     std::make_unique<TestAttr::Resolution>(DoubleAttributeData(9)), "DataTypeDouble"});
    cases.push_back({std::make_unique<TestAttr::Enabled>(BoolAttributeData(false)), std::make_unique<TestAttr::Enabled>(),
                     "DataTypeBool"});
    cases.push_back({std::make_unique<TestAttr::Surfaces>(GlobalIDVectorAttributeData({Id(1), Id(2)})),
                     std::make_unique<TestAttr::Surfaces>(GlobalIDVectorAttributeData{}), "DataTypeVectorGlobalID"});
    // A declaration's attributes take the kind of the prototype they are built from.
    auto make = [](const AttributeData& prototype) { return std::make_unique<TestAttr::Nothing>(prototype); };
    cases.push_back({make(GlobalIDAttributeData(Id(5))), make(GlobalIDAttributeData()), "DataTypeGlobalID"});
    cases.push_back({make(IntVectorAttributeData({1, -2})), make(IntVectorAttributeData()), "DataTypeVectorInt"});
    cases.push_back({make(DoubleVectorAttributeData({0.5, 2})), make(DoubleVectorAttributeData()),
                     "DataTypeVectorDouble"});
    cases.push_back({make(StringVectorAttributeData({"a,b", "[c]", "d"})), make(StringVectorAttributeData()),
                     "DataTypeVectorString"});

    for (Case& c : cases) {
        xml::Group group(c.written->GetKey());
        ASSERT_TRUE(c.written->WriteXml(&group)) << c.typeIdentifier;
        const xml::Element* type = group.GetElement("Type", false);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetValue(), c.typeIdentifier);
        EXPECT_TRUE(group.HasNode("Data"));

        EXPECT_TRUE(c.read->ReadXml(&group)) << c.typeIdentifier;
        EXPECT_TRUE(c.read->GetData().IsEqual(c.written->GetData())) << c.typeIdentifier;
    }
}

TEST(Attribute, ReadXmlFailures)
{
    TestAttr::Count a(IntAttributeData(3));
    EXPECT_FALSE(a.ReadXml(nullptr));

    // No "Type" reads as data type 0: an integer attribute refuses it.
    xml::Group noType("AttrVisible");
    noType.AddElement(std::make_unique<xml::Element>("Data", 8));
    EXPECT_FALSE(a.ReadXml(&noType));
    EXPECT_EQ(a.GetInt(), 3);

    // An unknown identifier is data type 0 as well.
    xml::Group unknown("AttrVisible");
    unknown.AddElement(std::make_unique<xml::Element>("Type", "DataTypeNoSuchThing"));
    unknown.AddElement(std::make_unique<xml::Element>("Data", 8));
    EXPECT_FALSE(a.ReadXml(&unknown));

    // ... which an attribute holding no value accepts, reading nothing.
    TestAttr::Nothing n{EmptyAttributeData()};
    EXPECT_TRUE(n.ReadXml(&noType));

    // Surrounding blanks of the stored identifier are ignored.
    xml::Group padded("AttrVisible");
    padded.AddElement(std::make_unique<xml::Element>("Type", "  DataTypeInt "));
    padded.AddElement(std::make_unique<xml::Element>("Data", 8));
    EXPECT_TRUE(a.ReadXml(&padded));
    EXPECT_EQ(a.GetInt(), 8);

    // The right type but no data: the value kind reports the failure.
    xml::Group noData("AttrVisible");
    noData.AddElement(std::make_unique<xml::Element>("Type", "DataTypeInt"));
    EXPECT_FALSE(a.ReadXml(&noData));
    EXPECT_EQ(a.GetInt(), 8);

    EXPECT_FALSE(a.WriteXml(nullptr));
}

TEST(Attribute, IsValueValidFollowsEmptyAllowed)
{
    TestAttr::Title a(StringAttributeData(""));
    EXPECT_FALSE(a.IsValueValid());
    a.SetFlags(Attribute::EmptyAllowed, true);
    EXPECT_TRUE(a.IsValueValid());
    a.SetFlags(Attribute::EmptyAllowed, false);
    EXPECT_FALSE(a.HasAnyFlag(Attribute::EmptyAllowed));
    EXPECT_TRUE(a.SetData(StringAttributeData("x")));
    EXPECT_TRUE(a.IsValueValid());
}

TEST(Attribute, IsEqualComparesKeyFlagsValueAndDefault)
{
    TestAttr::Count a(IntAttributeData(1));
    TestAttr::Count b(IntAttributeData(1));
    EXPECT_TRUE(a.IsEqual(b));

    b.SetFlagWord(0x8);
    EXPECT_FALSE(a.IsEqual(b)) << "flag words differ";
    b.SetFlagWord(0);

    b.SetDefaultData(IntAttributeData(7));
    EXPECT_FALSE(a.IsEqual(b)) << "defaults differ";
    EXPECT_EQ(b.GetInt(), 1) << "a new default leaves the value";

    // Different declarations holding equal values are different attributes.
    TestAttr::Nothing n{EmptyAttributeData()};
    TestAttr::Nothing m{EmptyAttributeData()};
    EXPECT_TRUE(n.IsEqual(m));
    EXPECT_FALSE(n.IsEqual(a));
}

TEST(Attribute, CopyAssignmentTakesValueAndCallbacksButKeepsDefaultAndFlags)
{
    TestAttr::Count source(IntAttributeData(9));
    CallbackLog log;
    log.Attach(source);
    source.SetFlagWord(0x40);

    TestAttr::Count target(IntAttributeData(1));
    target.SetFlagWord(0x2);
    target = source;
    EXPECT_EQ(target.GetInt(), 9);
    EXPECT_EQ(target.GetDefaultData().GetInt(), 1);
    EXPECT_EQ(target.GetFlags(), 0x2u);
    EXPECT_TRUE(target.SetData(IntAttributeData(10)));
    EXPECT_EQ(log.handlerCalls, 1) << "the callbacks came along";

    // The clone is an independent copy with the same flags and callbacks.
    std::unique_ptr<Attribute> clone(source.Clone());
    EXPECT_TRUE(clone->IsEqual(source));
    EXPECT_NE(&clone->GetData(), &source.GetData());
    EXPECT_TRUE(clone->SetData(IntAttributeData(11)));
    EXPECT_EQ(source.GetInt(), 9);
    EXPECT_EQ(log.handlerCalls, 2);
}

TEST(Attribute, MovedFromAttributeAnswersWithoutAValue)
{
    TestAttr::Count a(IntAttributeData(4));
    TestAttr::Count b(std::move(a));
    EXPECT_EQ(b.GetInt(), 4);
    // The moved-from attribute has no value; it reads as empty and can still
    // be compared, dumped and destroyed.
    EXPECT_EQ(a.GetDataType(), AttributeDataEnums::DataTypeUnknown);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(a.GetInt(), 0);
    EXPECT_FALSE(a.IsEqual(b));
    TestAttr::Count c(std::move(b));
    EXPECT_TRUE(a.IsEqual(b)) << "two attributes without values compare equal";
}

TEST(Attribute, SetValueConvertsThroughTheValueKind)
{
    TestAttr::Resolution d(DoubleAttributeData(3.0));
    EXPECT_FALSE(d.SetValue(3)) << "3 converts to the current 3.0";
    EXPECT_TRUE(d.SetValue(0.5f));
    EXPECT_EQ(d.GetDouble(), 0.5);

    TestAttr::Title s(StringAttributeData("a"));
    EXPECT_TRUE(s.SetValue(7));
    EXPECT_EQ(s.GetString(), "7");
    EXPECT_TRUE(s.SetValue("text"));
    EXPECT_EQ(s.GetString(), "text");

    TestAttr::Count i(IntAttributeData(0));
    EXPECT_FALSE(i.SetValue(Id(3))) << "an integer ignores identifiers";
    EXPECT_EQ(i.GetDataType(), AttributeDataEnums::DataTypeInt);

    enum class Mode { A = 0, B = 2 };
    EXPECT_TRUE(i.SetValue(Mode::B));
    EXPECT_EQ(i.GetInt(), 2);

    TestAttr::Surfaces list(GlobalIDVectorAttributeData{});
    EXPECT_TRUE(list.SetValue(std::vector<qx::GlobalID>{Id(1)}));
    EXPECT_EQ(list.GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{Id(1)});
}

TEST(Attribute, SetValueReplacesTheValueObjectAndHandsOverThePreviousOne)
{
    TestAttr::Count a(IntAttributeData(1));
    const AttributeData* before = &a.GetData();
    const AttributeData* seenPrevious = nullptr;
    int seenPreviousValue = -1;
    int seenCurrentValue = -1;
    a.SetChangeHandler([&](const Attribute& attribute, const AttributeData& previous) {
        seenPrevious = &previous;
        seenPreviousValue = previous.GetInt();
        seenCurrentValue = attribute.GetInt();
    });
    ASSERT_TRUE(a.SetValue(2));
    EXPECT_EQ(seenPrevious, before) << "the handler gets the replaced object itself";
    EXPECT_EQ(seenPreviousValue, 1);
    EXPECT_EQ(seenCurrentValue, 2);
    EXPECT_NE(&a.GetData(), before);

    a.SetChangeValidator([](const Attribute&, const AttributeData&) { return false; });
    EXPECT_FALSE(a.SetValue(5));
    EXPECT_EQ(a.GetInt(), 2);
}

TEST(Attribute, RemoveObjectReferenceGoesThroughValidatorAndHandler)
{
    const qx::GlobalID a = Id(1), b = Id(2);
    TestAttr::Surfaces list(GlobalIDVectorAttributeData({a, qx::GlobalID{}, b}));
    CallbackLog log;
    log.Attach(list);

    list.RemoveObjectReference(Id(9), {0});
    EXPECT_EQ(log.validatorCalls, 0) << "nothing referred to that object";

    log.accept = false;
    list.RemoveObjectReference(a, {0, 2});
    EXPECT_EQ(list.GetVectorGlobalIDCopy().size(), 3u) << "refused";
    EXPECT_EQ(log.handlerCalls, 0);

    log.accept = true;
    list.RemoveObjectReference(a, {0, 2});
    EXPECT_EQ(list.GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{b});
    EXPECT_EQ(log.handlerCalls, 1);

    // Values without references are left alone.
    TestAttr::Count count(IntAttributeData(1));
    count.RemoveObjectReference(a, {0});
    EXPECT_EQ(count.GetInt(), 1);
}

TEST(Attribute, RemoveObjectReferencesInItsThreeForms)
{
    const qx::GlobalID a = Id(1), b = Id(2), c = Id(3);
    TestAttr::Surfaces list(GlobalIDVectorAttributeData({a, b, c}));

    list.RemoveObjectReferences(std::vector<qx::GlobalID>{}, {});
    EXPECT_EQ(list.GetVectorGlobalIDCopy().size(), 3u) << "no identifiers: nothing happens";

    // One identifier without its position list must not read past the end.
    list.RemoveObjectReferences(std::vector<qx::GlobalID>{a}, {});
    EXPECT_EQ(list.GetVectorGlobalIDCopy().size(), 3u);

    list.RemoveObjectReferences(std::vector<AttributeObjectReference>{{a, 0}, {c, 2}});
    EXPECT_EQ(list.GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{b});

    TestAttr::Surfaces other(GlobalIDVectorAttributeData({a, b}));
    other.RemoveObjectReferences(std::vector<qx::GlobalID>{a, b}, {{0}, {1}});
    EXPECT_TRUE(other.GetVectorGlobalIDCopy().empty());

    TestAttr::Surfaces single(GlobalIDVectorAttributeData({a, b}));
    single.RemoveObjectReferences(std::vector<AttributeObjectReference>{{b, 1}});
    EXPECT_EQ(single.GetVectorGlobalIDCopy(), std::vector<qx::GlobalID>{a});
}

TEST(Attribute, DumpWritesOneLine)
{
    std::ostringstream out;
    zr::Log log(&out);
    log.SetFlushPerLine(true);
    TestAttr::Count a(IntAttributeData(12));
    a.Dump(log, "  ");
    EXPECT_EQ(out.str(), "  Name=AttrVisible, ID=" + std::to_string(a.GetTypeId()) + ", Type=DataTypeInt, Data=12\n");

    std::ostringstream out2;
    zr::Log log2(&out2);
    log2.SetFlushPerLine(true);
    const Attribute* none = nullptr;
    log2 << &a << ' ' << none << std::endl;
    EXPECT_EQ(out2.str(), "12 <null>\n");
}

TEST(Attribute, DisplayNames)
{
    TestAttr::Title t(StringAttributeData(""));
    EXPECT_EQ(t.GetDisplayName(), "Lookaway Tolerance (Seconds)");
    EXPECT_EQ(t.GetDisplayNameSentenceCase(), "Lookaway tolerance (seconds)");
    EXPECT_EQ(t.GetDisplayNameLower(), "lookaway tolerance (seconds)");

    TestAttr::Resolution r(DoubleAttributeData(0));
    EXPECT_EQ(r.GetDisplayNameSentenceCase(), "Text height [m]");

    // Without display text: context "ctxDefault", every form empty.
    TestAttr::Count c(IntAttributeData(0));
    EXPECT_EQ(c.GetContext(), "ctxDefault");
    EXPECT_EQ(c.GetName(), "");
    EXPECT_EQ(c.GetDisplayName(), "");
    EXPECT_EQ(c.GetDisplayNameLower(), "");
    EXPECT_EQ(c.GetDisplayNameSentenceCase(), "");
}

TEST(Attribute, SpareDataAndIssueTextsAreEmpty)
{
    TestAttr::Count c(IntAttributeData(0));
    EXPECT_EQ(c.GetSpareData1().GetDataType(), 0);
    EXPECT_EQ(c.GetSpareData2().GetDataType(), 0);
    EXPECT_EQ(c.GetInvalidValueTitle(), "");
    EXPECT_EQ(c.GetEmptyCollectionsDescription(), "");
}

TEST(Attribute, ValidateAsksTheValidator)
{
    struct Refusing : AttributeValidator {
        const Attribute* seen = nullptr;
        bool Validate(const Attribute& attribute, IssueSet&) override
        {
            seen = &attribute;
            return false;
        }
    } validator;
    IssueSet issues;
    TestAttr::Count c(IntAttributeData(0));
    EXPECT_FALSE(c.Validate(validator, issues));
    EXPECT_EQ(validator.seen, &c);
}

TEST(Attribute, AnExceptionFromTheHandlerPropagatesAfterTheValueIsStored)
{
    struct HandlerFailure {};
    TestAttr::Count a(IntAttributeData(1));
    a.SetChangeHandler([](const Attribute&, const AttributeData&) { throw HandlerFailure{}; });
    EXPECT_THROW(a.SetData(IntAttributeData(2)), HandlerFailure);
    EXPECT_EQ(a.GetInt(), 2);
    EXPECT_THROW(a.SetValue(3), HandlerFailure);
    EXPECT_EQ(a.GetInt(), 3);

    // A refusing validator stops the change before the handler could throw.
    a.SetChangeValidator([](const Attribute&, const AttributeData&) { return false; });
    EXPECT_NO_THROW(EXPECT_FALSE(a.SetData(IntAttributeData(4))));
    EXPECT_EQ(a.GetInt(), 3);
}

TEST(Attribute, CallbacksMayReplaceThemselvesWhileTheyRun)
{
    // Each callback runs through a copy, so dropping the attribute's own
    // callbacks from inside one must not destroy the running one.
    TestAttr::Title a(StringAttributeData("a"));
    const std::string marker(64, 'm');  // captured on the heap of the callback
    std::string seenByValidator, seenByHandler;
    a.SetChangeValidator([&a, &seenByValidator, marker](const Attribute&, const AttributeData&) {
        a.SetChangeValidator(nullptr);
        seenByValidator = marker;
        return true;
    });
    a.SetChangeHandler([&a, &seenByHandler, marker](const Attribute&, const AttributeData&) {
        a.SetChangeHandler(nullptr);
        seenByHandler = marker;
    });
    EXPECT_TRUE(a.SetData(StringAttributeData("b")));
    EXPECT_EQ(seenByValidator, marker);
    EXPECT_EQ(seenByHandler, marker);
    EXPECT_FALSE(a.GetChangeValidator());
    EXPECT_FALSE(a.GetChangeHandler());
}

TEST(Attribute, FlagWordKeepsBitsItDoesNotInterpret)
{
    EXPECT_EQ(Attribute::NotSaved, 0x2u);
    EXPECT_EQ(Attribute::NotCompared, 0x4u);
    EXPECT_EQ(Attribute::NotValidated, 0x20u);
    EXPECT_EQ(Attribute::EmptyAllowed, 0x40u);
    EXPECT_EQ(Attribute::ResetsComponents, 0x1000u);
    EXPECT_EQ(Attribute::KeepOnReset, 0x2000u);

    // Internal counters of scene objects are registered with the word 54.
    TestAttr::Count counter(IntAttributeData(0));
    counter.SetFlagWord(54);
    EXPECT_TRUE(counter.HasAnyFlag(Attribute::NotSaved));
    EXPECT_TRUE(counter.HasAnyFlag(Attribute::NotCompared));
    EXPECT_TRUE(counter.HasAnyFlag(Attribute::NotValidated));
    EXPECT_TRUE(counter.HasAnyFlag(0x10));
    EXPECT_FALSE(counter.HasAnyFlag(Attribute::EmptyAllowed | Attribute::KeepOnReset));

    std::unique_ptr<Attribute> clone(counter.Clone());
    EXPECT_EQ(clone->GetFlags(), 54u);
    clone->SetFlags(0x10, false);
    EXPECT_EQ(clone->GetFlags(), 38u);
    EXPECT_FALSE(clone->IsEqual(counter)) << "unnamed bits are compared with the word";
}
