#pragma once

// A point in simulation time given relative to something: the clock itself,
// the simulation's start or end, or the start or end of another event.
//
// Only what attribute values need is here: the three fields, equality, the
// text and XML forms and the check that needs no object database.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/GlobalID.h"

class EnumNameTable;

namespace xml {
class Group;
}

class TimeReference {
public:
    enum Kind : int32_t {
        Unset = -1,
        Absolute = 0,         ///< the offset is the time itself
        SimulationStart = 1,  ///< offset seconds after the simulation starts
        SimulationEnd = 2,    ///< offset seconds before the simulation ends
        ReferenceStart = 3,   ///< offset from the referenced event's start
        ReferenceEnd = 4,     ///< offset from the referenced event's end
    };

    /// Unset, offset 0, no object.
    TimeReference() = default;
    TimeReference(Kind kind, int32_t offset, const qx::GlobalID& object = qx::GlobalID::Nil());

    Kind GetKind() const { return kind_; }
    /// Seconds.
    int32_t GetOffset() const { return offset_; }
    /// Meaningful only when RefersToObject.
    const qx::GlobalID& GetObject() const { return object_; }
    void SetKind(Kind kind) { kind_ = kind; }
    void SetOffset(int32_t offset) { offset_ = offset; }
    void SetObject(const qx::GlobalID& object) { object_ = object; }

    /// Kinds 3 and 4 name an event.
    bool RefersToObject() const;

    /// The check without an object database: false when unset; for the kinds
    /// that refer to an object, true exactly when the object is not nil.
    bool Validate() const;

    /// Same kind; absolute and simulation kinds also need the same offset,
    /// event kinds the same offset and object. Two references of any other
    /// kind (two unset ones) are equal whatever their fields hold.
    bool operator==(const TimeReference& other) const;

    /// Resets to unset, then reads "TimeType" (kind identifier, unset when
    /// unknown), "TimeInSeconds" (clock text, 0 when absent) and "GlobalID".
    /// False, and nothing changed, only for a missing group.
    bool ReadXml(const xml::Group* group);
    /// Writes all three elements; nothing for a missing group.
    void WriteXml(xml::Group* group) const;

private:
    Kind kind_ = Unset;
    int32_t offset_ = 0;
    qx::GlobalID object_ = qx::GlobalID::Nil();
};

/// Identifiers "TimeInvalid" (Unset, also the default), "TimeAbsolute",
/// "TimeSimulationStart", "TimeSimulationEnd", "TimeReferenceStart",
/// "TimeReferenceEnd" (context "ctxTime"); unknown identifiers read as Unset.
const EnumNameTable& GetTimeReferenceKindNameTable();

/// "[TimeAbsolute,30]", "[TimeReferenceStart,-5,<identifier>]", "[invalid]"
/// for an unset reference.
std::string TimeReferenceToString(const TimeReference& reference);

/// Reads the text form (the brackets may be left out); `fallback` for a text
/// of another shape or an unknown kind. A missing object reads as nil.
TimeReference ParseTimeReference(std::string_view text, const TimeReference& fallback);
