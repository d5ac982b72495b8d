#include "core/ValueRange.h"

#include <memory>
#include <string>

#include "core/EnumNameTable.h"
#include "core/xml/Element.h"
#include "core/xml/ElementReaders.h"
#include "core/xml/Group.h"

namespace {

// The larger of a and b; keeps b when a is not greater, also when the two
// are unordered (a NaN).
float Larger(float a, float b) {
    return a > b ? a : b;
}

const char* const kTypeElement = "ValueRangeType";
const char* const kMinElement = "BoundedMin";
const char* const kMaxElement = "BoundedMax";

}  // namespace

ValueRange::ValueRange() : type_(ValueRangeUnbounded), min_(-1.0f), max_(-1.0f) {}

ValueRange::ValueRange(float minimum, float maximum) : ValueRange() {
    SetBounded(minimum, maximum);
}

const ValueRange& ValueRange::S_Invalid() {
    static const ValueRange invalid = [] {
        ValueRange r;
        r.type_ = ValueRangeInvalid;
        return r;
    }();
    return invalid;
}

const ValueRange& ValueRange::S_Unbounded() {
    static const ValueRange unbounded;
    return unbounded;
}

void ValueRange::ClearBounds() {
    min_ = -1.0f;
    max_ = -1.0f;
}

bool ValueRange::operator==(const ValueRange& other) const {
    return type_ == other.type_ && min_ == other.min_ && max_ == other.max_;
}

bool ValueRange::Contains(float x) const {
    switch (type_) {
        case ValueRangeBoundedMin:
            return x >= min_;
        case ValueRangeBoundedMax:
            return x < max_;
        case ValueRangeBounded:
            return min_ <= x && x < max_;
        default:
            return true;
    }
}

void ValueRange::SetMin(float x) {
    if (type_ == ValueRangeBoundedMax || type_ == ValueRangeBounded) {
        if (x > max_) {
            x = 0.0f;
        }
        min_ = x < 0.0f ? 0.0f : x;
        type_ = ValueRangeBounded;
        max_ = Larger(min_, max_);
    } else {
        type_ = ValueRangeBoundedMin;
        min_ = x;
    }
}

void ValueRange::SetMax(float x) {
    if (type_ == ValueRangeBoundedMin || type_ == ValueRangeBounded) {
        if (min_ > x) {
            min_ = 0.0f;
        }
        if (min_ < 0.0f) {
            min_ = 0.0f;
        }
        type_ = ValueRangeBounded;
        max_ = Larger(min_, x);
    } else {
        type_ = ValueRangeBoundedMax;
        max_ = x;
    }
}

void ValueRange::SetBounded(float a, float b) {
    if (a > b) {
        a = 0.0f;
    }
    min_ = a < 0.0f ? 0.0f : a;
    max_ = Larger(min_, b);
    type_ = ValueRangeBounded;
}

bool ValueRange::ReadXml(const xml::Group* group) {
    ClearBounds();
    if (!group) {
        return false;
    }
    const EnumNameTable& table = GetValueRangeTypeNameTable();
    // A range stored without its kind is read as Bounded Min, not as the
    // table's default kind.
    const std::string boundedMinId = table.IdentifierFromValue(ValueRangeBoundedMin);
    const std::string identifier = xml::GetElementValueOr(*group, kTypeElement, boundedMinId, false);
    type_ = static_cast<ValueRangeType>(table.ValueFromIdentifier(identifier));
    min_ = xml::GetElementValueOr(*group, kMinElement, -1.0f, false);
    max_ = xml::GetElementValueOr(*group, kMaxElement, -1.0f, false);
    return true;
}

bool ValueRange::WriteXml(xml::Group* group) const {
    if (!group) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>(
        kTypeElement, GetValueRangeTypeNameTable().IdentifierFromValue(type_)));
    group->AddElement(std::make_unique<xml::Element>(kMinElement, min_));
    group->AddElement(std::make_unique<xml::Element>(kMaxElement, max_));
    return true;
}

const EnumNameTable& GetValueRangeTypeNameTable() {
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(ValueRangeInvalid, "ValueRangeInvalid", "Invalid");
        t.AddEntry(ValueRangeUnbounded, "ValueRangeUnbounded", "Unbounded");
        t.AddEntry(ValueRangeBounded, "ValueRangeBounded", "Bounded");
        t.AddEntry(ValueRangeBoundedMin, "ValueRangeBoundedMin", "Bounded Min");
        t.AddEntry(ValueRangeBoundedMax, "ValueRangeBoundedMax", "Bounded Max");
        t.SetDefaultValue(ValueRangeInvalid);
        t.SetDefaultIdentifier(t.IdentifierFromValue(ValueRangeInvalid));
        return t;
    }();
    return table;
}
