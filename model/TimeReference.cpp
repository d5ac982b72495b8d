#include "model/TimeReference.h"

#include <memory>
#include <string_view>
#include <vector>

#include "app/IdentifierText.h"
#include "core/ClockText.h"
#include "core/EnumNameTable.h"
#include "core/GlobalIDText.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"

namespace {

const std::string kTypeElement = "TimeType";
const std::string kOffsetElement = "TimeInSeconds";
const std::string kObjectElement = "GlobalID";

}  // namespace

TimeReference::TimeReference(Kind kind, int32_t offset, const qx::GlobalID& object)
    : kind_(kind), offset_(offset), object_(object)
{
}

bool TimeReference::RefersToObject() const { return kind_ == ReferenceStart || kind_ == ReferenceEnd; }

bool TimeReference::Validate() const
{
    if (kind_ == Unset) {
        return false;
    }
    return !RefersToObject() || object_ != qx::GlobalID::Nil();
}

bool TimeReference::operator==(const TimeReference& other) const
{
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Absolute:
    case SimulationStart:
    case SimulationEnd:
        return offset_ == other.offset_;
    case ReferenceStart:
    case ReferenceEnd:
        return offset_ == other.offset_ && object_ == other.object_;
    default:
        return true;
    }
}

bool TimeReference::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        return false;
    }
    *this = TimeReference();
    const xml::Element* type = group->GetElement(kTypeElement, false);
    if (type != nullptr) {
        const EnumNameTable& table = GetTimeReferenceKindNameTable();
        const std::string identifier = TrimSpaces(type->GetValue());
        kind_ = table.HasIdentifier(identifier) ? static_cast<Kind>(table.ValueFromIdentifier(identifier)) : Unset;
    }
    const xml::Element* offset = group->GetElement(kOffsetElement, false);
    offset_ = ParseHMSSeconds(offset != nullptr ? offset->GetValue() : std::string(), 0.0);
    const xml::Element* object = group->GetElement(kObjectElement, false);
    object_ = object != nullptr ? ParseGlobalID(object->GetValue(), qx::GlobalID::Nil()) : qx::GlobalID::Nil();
    return true;
}

void TimeReference::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return;
    }
    group->AddElement(std::make_unique<xml::Element>(
        kTypeElement, GetTimeReferenceKindNameTable().IdentifierFromValue(kind_)));
    group->AddElement(std::make_unique<xml::Element>(kOffsetElement, FormatSecondsAsHMS(offset_)));
    group->AddElement(std::make_unique<xml::Element>(kObjectElement, qx::GlobalIDToString(object_)));
}

const EnumNameTable& GetTimeReferenceKindNameTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(TimeReference::Unset, "TimeInvalid", "Invalid");
        t.AddEntry(TimeReference::Absolute, "TimeAbsolute", "Absolute");
        t.AddEntry(TimeReference::SimulationStart, "TimeSimulationStart", "Simulation start");
        t.AddEntry(TimeReference::SimulationEnd, "TimeSimulationEnd", "Simulation end");
        t.AddEntry(TimeReference::ReferenceStart, "TimeReferenceStart", "Event start");
        t.AddEntry(TimeReference::ReferenceEnd, "TimeReferenceEnd", "Event end");
        // Set after the entries so an unset reference (and any kind outside
        // the table) is written as "TimeInvalid".
        t.SetDefaultValue(TimeReference::Unset);
        t.SetContext("ctxTime");
        return t;
    }();
    return table;
}

std::string TimeReferenceToString(const TimeReference& reference)
{
    const EnumNameTable& table = GetTimeReferenceKindNameTable();
    const int kind = reference.GetKind();
    if (kind < TimeReference::Absolute || kind > TimeReference::ReferenceEnd) {
        return "[invalid]";
    }
    std::string text = "[" + table.IdentifierFromValue(kind) + "," + IntToString(reference.GetOffset());
    if (reference.RefersToObject()) {
        text += "," + qx::GlobalIDToString(reference.GetObject());
    }
    return text + "]";
}

TimeReference ParseTimeReference(std::string_view text, const TimeReference& fallback)
{
    const std::vector<std::string_view> items = SplitListItems(text, ',');
    if (items.size() < 2 || items.size() > 3) {
        return fallback;
    }
    const EnumNameTable& table = GetTimeReferenceKindNameTable();
    const std::string identifier = TrimSpaces(items[0]);
    if (!table.HasIdentifier(identifier)) {
        return fallback;
    }
    std::string_view offsetText;
    int offset = 0;
    if (!TrimToNonBlank(items[1], offsetText) || !ConvertText(offsetText, offset)) {
        return fallback;
    }
    TimeReference reference(static_cast<TimeReference::Kind>(table.ValueFromIdentifier(identifier)), offset);
    if (items.size() == 3) {
        reference.SetObject(ParseGlobalID(items[2], qx::GlobalID::Nil()));
    }
    return reference;
}
