// Attribute values read from their XML child (attributes/, including the
// list plumbing of attributes/ListXml): every value kind reads the child
// "Data" of the input's root group. A value that reads writes a child that
// reads back to an equal value and writes the same text; a value's text form
// (GetString/SetString) settles the same way. The group forms of time-range
// sets and value ranges are read from the same child.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AgentFilterAttributeData.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/ColorAttributeData.h"
#include "attributes/ColorTypePairAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/DoubleVectorAttributeData.h"
#include "attributes/EnumAttributeData.h"
#include "attributes/GlobalIDAttributeData.h"
#include "attributes/GlobalIDVectorAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/IntVectorAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "attributes/StringVectorAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "attributes/TimeRangeAttributeData.h"
#include "attributes/TimeReferenceAttributeData.h"
#include "attributes/TransitionAttributeData.h"
#include "attributes/TripAttributeData.h"
#include "attributes/Vec3AttributeData.h"
#include "app/IdentifierText.h"
#include "attributes/enums/SimulationRunEnums.h"
#include "core/Exception.h"
#include "core/TimeRangeSet.h"
#include "core/ValueRange.h"
#include "core/xml/Document.h"
#include "core/xml/Group.h"
#include "fuzz/FuzzSupport.h"
#include "query/AllAgentsFilter.h"
#include "query/AnyOfTransition.h"
#include "query/TripReference.h"

namespace {

constexpr const char* kTag = "Data";
using ColorChoice = EnumAttributeData<SimulationRunEnums::ColorType>;

/// A sample value of every kind; reading replaces it.
std::vector<std::unique_ptr<AttributeData>> SampleValues()
{
    const qx::GlobalID a = ParseGlobalID("00112233-4455-6677-8899-aabbccddeeff", qx::GlobalID());
    TextDocument script;
    script.text = "walk(\"north\")\n  then <stop> & wait";
    std::vector<std::unique_ptr<AttributeData>> values;
    values.push_back(std::make_unique<BoolAttributeData>(true));
    values.push_back(std::make_unique<IntAttributeData>(-11));
    values.push_back(std::make_unique<DoubleAttributeData>(2.25));
    values.push_back(std::make_unique<StringAttributeData>("Main concourse & <gates> \"A\""));
    values.push_back(std::make_unique<ColorAttributeData>(Color(0.25f, 0.5f, 0.75f, 0.5f)));
    values.push_back(std::make_unique<IntVectorAttributeData>(std::vector<int>{4, -2, 9}));
    values.push_back(std::make_unique<DoubleVectorAttributeData>(std::vector<double>{0.5, -1.25, 1e6}));
    values.push_back(std::make_unique<StringVectorAttributeData>(std::vector<std::string>{"north, gate", "south [2]", ""}));
    values.push_back(std::make_unique<ColorChoice>(SimulationRunEnums::ColorByWalkwayLOS));
    values.push_back(std::make_unique<Vec3AttributeData>(Vec3d{1.5, -2.0, 0.001}));
    values.push_back(std::make_unique<TimeRangeAttributeData>(TimeRange(3600, 7200)));
    values.push_back(std::make_unique<TimeReferenceAttributeData>(TimeReference(TimeReference::ReferenceStart, 90, a)));
    values.push_back(std::make_unique<TextDocumentAttributeData>(script));
    values.push_back(std::make_unique<ColorTypePairAttributeData>(ColorChoice(SimulationRunEnums::ColorDatabase),
                                                                  ColorAttributeData(Color(1.0f, 0.0f, 0.0f, 1.0f))));
    values.push_back(std::make_unique<GlobalIDAttributeData>(a));
    values.push_back(std::make_unique<GlobalIDVectorAttributeData>(std::vector<qx::GlobalID>{a, qx::GlobalID()}));
    values.push_back(std::make_unique<query::TripAttributeData>(std::make_unique<query::TripReference>(a)));
    values.push_back(std::make_unique<query::AgentFilterAttributeData>(std::make_unique<query::AllAgentsFilter>()));
    values.push_back(std::make_unique<query::TransitionAttributeData>(std::make_unique<query::AnyOfTransition>()));
    return values;
}

/// The document text holding the value as the child "Data" of the root.
std::string Written(const AttributeData& value)
{
    xml::Document document("value.xml");
    if (!value.WriteToXml(document.CreateRoot("Attribute"), kTag)) {
        qxfuzz::Finding("a read value cannot be written");
    }
    std::string text;
    try {
        document.SaveToBuffer(text, true);
    } catch (const zr::Exception& error) {
        qxfuzz::Finding("a written value cannot be saved", error.what());
    }
    return text;
}

std::vector<qxfuzz::Seed> MakeSeeds()
{
    std::vector<qxfuzz::Seed> seeds;
    for (const std::unique_ptr<AttributeData>& value : SampleValues()) {
        seeds.emplace_back("value" + std::to_string(seeds.size()) + ".xml", Written(*value));
    }
    TimeRangeSet set(TimeRange(60, 120));
    set.Add(TimeRange(600, 900));
    xml::Document document("set.xml");
    set.WriteXml(document.CreateRoot("Attribute")->AddGroup(kTag));
    std::string text;
    document.SaveToBuffer(text, true);
    seeds.emplace_back("time-range-set.xml", text);
    xml::Document valueDocument("range.xml");
    ValueRange(0.5f, 2.0f).WriteXml(valueDocument.CreateRoot("Attribute")->AddGroup(kTag));
    valueDocument.SaveToBuffer(text, true);
    seeds.emplace_back("value-range.xml", text);
    return seeds;
}

/// Reads a text the value wrote into a blank value of the same kind.
std::unique_ptr<AttributeData> ReadWritten(const AttributeData& kind, const std::string& text)
{
    xml::Document document;
    if (!document.LoadFromBuffer(text, false) || document.GetRoot() == nullptr) {
        qxfuzz::Finding("a written value document cannot be reopened", text);
    }
    std::unique_ptr<AttributeData> value = kind.Clone();
    try {
        if (!value->ReadFromXml(document.GetRoot(), kTag)) {
            qxfuzz::Finding("a written value does not read", text);
        }
    } catch (const zr::Exception& error) {
        qxfuzz::Finding("a written value is refused", error.what(), text);
    }
    return value;
}

void Check(AttributeData& value, const xml::Group& root)
{
    try {
        if (!value.ReadFromXml(&root, kTag)) {
            return;
        }
    } catch (const zr::Exception&) {
        return;
    }
    const std::string first = Written(value);
    const std::unique_ptr<AttributeData> again = ReadWritten(value, first);
    if (!again->IsEqual(value)) {
        qxfuzz::Finding("a written value reads back unequal", first, Written(*again));
    }
    qxfuzz::ExpectSameText("write, read, write changed the value", first, Written(*again));

    // The text form.
    const std::string text = value.GetString();
    const std::unique_ptr<AttributeData> fromText = value.Clone();
    fromText->SetString(text);
    const std::string once = fromText->GetString();
    fromText->SetString(once);
    qxfuzz::ExpectSameText("a value's text changes when set again", once, fromText->GetString());
}

/// The group readers of ranges kept by value: the child group "Data" of the
/// root. `Equal` compares what was read with what it wrote and read again.
template <typename T, typename Equal>
void CheckGroupForm(const xml::Group& root, Equal equal)
{
    const xml::Group* group = root.GetGroup(kTag, false);
    if (group == nullptr) {
        return;
    }
    T value;
    try {
        if (!value.ReadXml(group)) {
            return;
        }
    } catch (const zr::Exception&) {
        return;
    }
    const auto write = [](const T& range) {
        xml::Document document("range.xml");
        range.WriteXml(document.CreateRoot("Attribute")->AddGroup(kTag));
        std::string text;
        document.SaveToBuffer(text, true);
        return text;
    };
    const std::string first = write(value);
    xml::Document document;
    if (!document.LoadFromBuffer(first, false) || document.GetRoot() == nullptr) {
        qxfuzz::Finding("a written range document cannot be reopened", first);
    }
    T again;
    if (!again.ReadXml(document.GetRoot()->GetGroup(kTag, false))) {
        qxfuzz::Finding("a written range does not read", first);
    }
    if (!equal(value, again)) {
        qxfuzz::Finding("a written range reads back unequal", first, write(again));
    }
    qxfuzz::ExpectSameText("write, read, write changed the range", first, write(again));
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    xml::Document document;
    if (!qxfuzz::LoadInput(document, data, size)) {
        return 0;
    }
    for (const std::unique_ptr<AttributeData>& value : SampleValues()) {
        Check(*value, *document.GetRoot());
    }
    CheckGroupForm<TimeRangeSet>(*document.GetRoot(), [](const TimeRangeSet& a, const TimeRangeSet& b) { return a == b; });
    // Value ranges hold floats, which may be NaN: their texts are compared.
    CheckGroupForm<ValueRange>(*document.GetRoot(), [](const ValueRange&, const ValueRange&) { return true; });
    return 0;
}
