#include "attributes/TimeReference.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>
#include <vector>

#include "app/IdentifierText.h"
#include "core/ClockText.h"
#include "core/EnumNameTable.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/TimeRange.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "attributes/TimeReferenceEvent.h"
#include "attributes/TimeReferenceEventLookup.h"

namespace {

const std::string kTypeElement = "TimeType";
const std::string kOffsetElement = "TimeInSeconds";
const std::string kObjectElement = "GlobalID";

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The text form is typed by people, so its kind is matched without regard
// to letter case; the XML form is matched exactly.
TimeReference::Kind KindFromTextIdentifier(std::string_view identifier)
{
    const EnumNameTable& table = GetTimeTypeNames();
    const std::string wanted = Lower(identifier);
    for (int kind = TimeReference::Absolute; kind <= TimeReference::ReferenceEnd; ++kind) {
        if (Lower(table.IdentifierFromValue(kind)) == wanted) {
            return static_cast<TimeReference::Kind>(kind);
        }
    }
    return TimeReference::Unset;
}

}  // namespace

TimeReference::TimeReference(Kind kind, int32_t offset, const qx::GlobalID& object)
    : kind_(kind), offset_(offset), object_(object)
{
}

bool TimeReference::RefersToObject() const { return kind_ == ReferenceStart || kind_ == ReferenceEnd; }

bool TimeReference::GetFrame(const TimeReferenceEventLookup* events, const TimeRange& range, int32_t& seconds) const
{
    seconds = 0;
    switch (kind_) {
    case Unset: return false;
    case SimulationStart: seconds = range.GetStart() + offset_; return true;
    case SimulationEnd: seconds = range.GetEnd() + offset_; return true;
    case ReferenceStart: {
        const TimeReferenceEvent* event = events != nullptr ? events->FindEvent(object_) : nullptr;
        int32_t start = 0;
        if (event == nullptr || !event->GetEventStartTime(*events, range, start)) {
            return false;
        }
        seconds = start + offset_;
        return true;
    }
    default:
        // Absolute, and event ends: no event answers its end time yet, so an
        // event-end reference resolves to its offset alone.
        seconds = offset_;
        return true;
    }
}

int32_t TimeReference::GetTime(const TimeReferenceEventLookup* events, const TimeRange& range) const
{
    int32_t seconds = 0;
    return GetFrame(events, range, seconds) ? seconds : -1;
}

bool TimeReference::IsValid() const
{
    if (kind_ == Unset) {
        return false;
    }
    return !RefersToObject() || object_ != qx::GlobalID::Nil();
}

bool TimeReference::Validate(const TimeReferenceEventLookup* events) const
{
    if (events == nullptr || !RefersToObject()) {
        return IsValid();
    }
    bool valid = object_ != qx::GlobalID::Nil() && events->FindEvent(object_) != nullptr;
    std::vector<int> chain;
    if (FindCircularReference(events, chain)) {
        valid = false;
    }
    return valid;
}

bool TimeReference::FindCircularReference(const TimeReferenceEventLookup* events, std::vector<int>& chain) const
{
    if (events == nullptr || !RefersToObject() || object_ == qx::GlobalID::Nil()) {
        return false;
    }
    const TimeReferenceEvent* event = events->FindEvent(object_);
    if (event == nullptr) {
        return false;
    }
    const int index = event->GetObjectIndex();
    if (std::find(chain.begin(), chain.end(), index) != chain.end()) {
        // The repeated index stays in the chain, so the caller can report the loop.
        chain.push_back(index);
        return true;
    }
    chain.push_back(index);
    if (event->FindEventCircularReference(*events, chain)) {
        return true;
    }
    chain.pop_back();
    return false;
}

std::string TimeReference::GetDescription(const TimeReferenceEventLookup* events) const
{
    const std::string time = FormatSecondsAsHMS(offset_);
    switch (kind_) {
    case Absolute: return time;
    case SimulationStart:
    case SimulationEnd: return TranslateEnumName(GetTimeTypeNames(), kind_) + " + " + time;
    case ReferenceStart:
    case ReferenceEnd: {
        std::string name;
        if (events == nullptr || !events->FindObjectName(object_, name)) {
            name = TranslateString("ctxDefault", "<event>");
        }
        return name + " " + TranslateEnumName(GetTimeTypeNames(), kind_) + " + " + time;
    }
    default: return TranslateString("ctxDefault", "<invalid>");
    }
}

bool TimeReference::operator==(const TimeReference& other) const
{
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Absolute:
    case SimulationStart:
    case SimulationEnd: return offset_ == other.offset_;
    case ReferenceStart:
    case ReferenceEnd: return offset_ == other.offset_ && object_ == other.object_;
    default: return true;
    }
}

std::string TimeReference::ToText() const
{
    if (kind_ < Absolute || kind_ > ReferenceEnd) {
        return "[invalid]";
    }
    std::string text = "[" + GetTimeTypeNames().IdentifierFromValue(kind_) + "," + IntToString(offset_);
    if (RefersToObject()) {
        text += "," + qx::GlobalIDToString(object_);
    }
    return text + "]";
}

TimeReference TimeReference::FromText(std::string_view text, const TimeReference& defaultValue)
{
    const bool opens = !text.empty() && text.front() == '[';
    const bool closes = !text.empty() && text.back() == ']';
    if (text.empty() || opens != closes || (opens && text.size() < 2)) {
        return defaultValue;
    }
    const std::string_view inner = opens ? text.substr(1, text.size() - 2) : text;
    if (inner.empty()) {
        return defaultValue;
    }
    std::vector<std::string> items;
    ParseStringList(inner, ',', std::string(), items);
    if (items.empty()) {
        return defaultValue;
    }
    TimeReference reference(KindFromTextIdentifier(TrimSpaces(items[0])), 0);
    if (reference.kind_ != Unset && items.size() >= 2) {
        reference.offset_ = ParseIntOrDefault(items[1], 0);
    }
    if (reference.RefersToObject() && items.size() >= 3) {
        reference.object_ = ParseGlobalID(items[2], qx::GlobalID::Nil());
    }
    return reference;
}

bool TimeReference::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        return false;
    }
    *this = TimeReference();
    const xml::Element* type = group->GetElement(kTypeElement, false);
    if (type != nullptr) {
        const EnumNameTable& table = GetTimeTypeNames();
        const std::string identifier = TrimSpaces(type->GetValue());
        kind_ = table.HasIdentifier(identifier) ? static_cast<Kind>(table.ValueFromIdentifier(identifier)) : Unset;
    }
    const xml::Element* offset = group->GetElement(kOffsetElement, false);
    offset_ = ParseHMSSeconds(offset != nullptr ? offset->GetValue() : std::string(), 0.0);
    const xml::Element* object = group->GetElement(kObjectElement, false);
    object_ = object != nullptr ? ParseGlobalID(object->GetValue(), qx::GlobalID::Nil()) : qx::GlobalID::Nil();
    return true;
}

bool TimeReference::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(kTypeElement, GetTimeTypeNames().IdentifierFromValue(kind_)));
    group->AddElement(std::make_unique<xml::Element>(kOffsetElement, FormatSecondsAsHMS(offset_)));
    group->AddElement(std::make_unique<xml::Element>(kObjectElement, qx::GlobalIDToString(object_)));
    return true;
}

const EnumNameTable& GetTimeTypeNames()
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
