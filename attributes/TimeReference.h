#pragma once

// A point in simulation time given relative to something only known when a
// simulation runs: the clock itself, the simulation's start or end, or the
// start of an event. Times are whole seconds. The value holds the event's
// identifier, never a pointer, so it survives the event's removal and just
// stops resolving.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GlobalID.h"

class EnumNameTable;
class TimeRange;
class TimeReferenceEventLookup;

namespace xml {
class Group;
}

class TimeReference {
public:
    enum Kind : int32_t {
        Unset = -1,
        Absolute = 0,         ///< the offset is the time itself
        SimulationStart = 1,  ///< offset seconds after the simulation starts
        SimulationEnd = 2,    ///< offset seconds from the end (negative: before it)
        ReferenceStart = 3,   ///< offset from the referenced event's start
        ReferenceEnd = 4,     ///< offset from the referenced event's end (see GetFrame)
    };

    /// Unset, offset 0, no object.
    TimeReference() = default;
    TimeReference(Kind kind, int32_t offset, const qx::GlobalID& object = qx::GlobalID::Nil());

    static TimeReference TimeReferenceUnset() { return TimeReference(); }
    static TimeReference TimeReferenceAbsolute(int32_t offset) { return TimeReference(Absolute, offset); }
    static TimeReference TimeReferenceOfKind(Kind kind, int32_t offset) { return TimeReference(kind, offset); }
    static TimeReference MakeAfterEventStart(const qx::GlobalID& event, int32_t offset)
    {
        return TimeReference(ReferenceStart, offset, event);
    }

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

    /// Resolves to whole seconds (`seconds` is 0 on failure). False when
    /// unset, or for an event start when the event is missing (or `events`
    /// is null) or has no start of its own. An event-end reference gives its
    /// offset alone, like an absolute time: no event answers its end yet.
    bool GetFrame(const TimeReferenceEventLookup* events, const TimeRange& range, int32_t& seconds) const;
    /// GetFrame's time, or -1 when it fails (a resolved -1 looks the same).
    int32_t GetTime(const TimeReferenceEventLookup* events, const TimeRange& range) const;

    /// False when unset; for the event kinds, true exactly when the object is not nil.
    bool IsValid() const;
    /// IsValid, the older name.
    bool Validate() const { return IsValid(); }
    /// Without `events` as IsValid. With it, an event kind must name an
    /// existing event and must not lead back to itself through the events'
    /// own references.
    bool Validate(const TimeReferenceEventLookup* events) const;

    /// True when following the referenced event leads back to an object
    /// index already in `chain`; the chain is left as it was otherwise.
    bool FindCircularReference(const TimeReferenceEventLookup* events, std::vector<int>& chain) const;

    /// "00:05:00", "Simulation start + 00:05:00", "<name> Event start + 00:00:30"
    /// ("<event>" when the object is not found), "<invalid>"; translated.
    std::string GetDescription(const TimeReferenceEventLookup* events) const;

    /// Same kind; absolute and simulation kinds also need the same offset,
    /// event kinds the same offset and object. Two references of any other
    /// kind (two unset ones) are equal whatever their fields hold.
    bool operator==(const TimeReference& other) const;

    /// "[TimeAbsolute,30]", "[TimeReferenceStart,-5,<identifier>]", "[invalid]".
    std::string ToText() const;
    /// Reads the text form (brackets may be left out, the kind in any letter
    /// case). `defaultValue` for an empty or half-bracketed text; an unknown
    /// kind reads as unset, a missing offset as 0, a missing object as nil.
    static TimeReference FromText(std::string_view text, const TimeReference& defaultValue);

    /// Reads "TimeType" (unset when unknown), "TimeInSeconds" (0 when absent
    /// or unreadable) and "GlobalID" (nil when absent). False, and nothing
    /// changed, only for a missing group.
    bool ReadXml(const xml::Group* group);
    /// Writes all three elements; false for a missing group.
    bool WriteXml(xml::Group* group) const;

private:
    Kind kind_ = Unset;
    int32_t offset_ = 0;
    qx::GlobalID object_ = qx::GlobalID::Nil();
};

/// Identifiers "TimeInvalid" (Unset, also the default), "TimeAbsolute",
/// "TimeSimulationStart", "TimeSimulationEnd", "TimeReferenceStart",
/// "TimeReferenceEnd" (context "ctxTime"); unknown identifiers read as Unset.
const EnumNameTable& GetTimeTypeNames();
