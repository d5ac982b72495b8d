#pragma once

// An attribute is one declared property of one owner (a project object, the
// project settings or a geometry body). It owns a current and a default value,
// a flag word and the owner's two callbacks:
//
//   candidate --IsEqual?--> no change (false, nobody told)
//             --validator--> refused (false)
//             --store------> handler(attribute, previous value) --> true
//
// Declaration classes (AttributeImpl and its wrappers) answer the static facts
// (type id, key, display texts, traits); this base does everything with values.
// No locking: an attribute is used by the thread that works on its owner, and
// callbacks run synchronously inside the store.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "attributes/AttributeData.h"
#include "attributes/AttributeEnums.h"
#include "core/GlobalID.h"

class AttributeValidator;
class BaseAttributeTraits;
class IssueSet;

namespace xml {
class Group;
}

namespace zr {
class Log;
}

class Attribute : public AttributeEnums {
public:
    /// Asked before a new value is stored; false refuses it. May be empty.
    using ChangeValidator = std::function<bool(const Attribute&, const AttributeData& candidate)>;
    /// Told after a new value is stored, with the value it replaced. May be empty.
    using ChangeHandler = std::function<void(const Attribute&, const AttributeData& previous)>;

    /// Value and default are two separate clones of the prototype; flags 0.
    explicit Attribute(const AttributeData& prototype);
    /// Clones both values; copies the flag word and both callbacks.
    Attribute(const Attribute& other);
    /// Takes the other's values, flags and callbacks; the other keeps no value.
    Attribute(Attribute&& other) noexcept;
    /// Replaces the value by a clone of the other's and copies its callbacks;
    /// the default value and the flag word stay.
    Attribute& operator=(const Attribute& other);
    virtual ~Attribute();

    virtual int GetDataType() const;
    /// A new attribute of the same declaration, owned by the caller.
    virtual Attribute* Clone() const = 0;
    /// Process-local id of the declaration; never store it, use the key.
    virtual int GetTypeId() const = 0;
    /// The lasting name of the declaration, valid until the library unloads.
    virtual const std::string& GetKey() const = 0;
    virtual const std::string& GetContext() const = 0;
    /// English display name; empty for declarations without display text.
    virtual const std::string& GetName() const = 0;
    virtual const BaseAttributeTraits& GetTraits() const = 0;
    virtual const AttributeData& GetSpareData1() const;
    virtual const AttributeData& GetSpareData2() const;
    /// Stores a copy of `newValue` (the caller keeps it). False when it equals
    /// the current value or the validator refuses it. A value of the same data
    /// type is assigned in place (references into the value stay valid); one
    /// of another data type replaces the value object and changes its kind.
    virtual bool SetData(const AttributeData& newValue);
    virtual int GetInt() const;
    virtual double GetDouble() const;
    virtual std::string GetString() const;
    virtual const std::vector<int>& GetVectorIntRef() const;
    virtual void GetVectorInt(std::vector<int>& out) const;
    virtual std::vector<int> GetVectorIntCopy() const;
    virtual const std::vector<double>& GetVectorDoubleRef() const;
    virtual void GetVectorDouble(std::vector<double>& out) const;
    virtual std::vector<double> GetVectorDoubleCopy() const;
    virtual const std::vector<std::string>& GetVectorStringRef() const;
    virtual void GetVectorString(std::vector<std::string>& out) const;
    virtual std::vector<std::string> GetVectorStringCopy() const;
    virtual void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const;
    virtual std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const;
    virtual const WeightedGlobalIDVector& GetWeightedGlobalIDVectorRef() const;
    virtual WeightedGlobalIDVector GetWeightedGlobalIDVector() const;
    // Per-declaration titles and descriptions of validation issues; empty
    // unless a declaration supplies its own (translated in its context).
    virtual std::string GetInvalidValueTitle() const;
    virtual std::string GetMissingValueTitle() const;
    virtual std::string GetWrongTypeTitle() const;
    virtual std::string GetWrongTypeDescription() const;
    virtual std::string GetDisabledObjectsTitle() const;
    virtual std::string GetDisabledObjectsDescription() const;
    virtual std::string GetNoUsableObjectsTitle() const;
    virtual std::string GetNoUsableObjectsDescription() const;
    virtual std::string GetEmptyCollectionsTitle() const;
    virtual std::string GetEmptyCollectionsDescription() const;
    /// The value's own XML form under the tag "Data".
    virtual bool ReadDataXml(const xml::Group* group);
    virtual bool WriteDataXml(xml::Group* group) const;

    // Typed reads of the value (copies).
    Color GetColor() const;
    Date GetDate() const;
    AttributePairData GetPair() const;
    TimeRange GetTimeRange() const;

    const AttributeData& GetData() const;
    const AttributeData& GetDefaultData() const;
    /// Replaces the default by a clone of `value`; the current value stays.
    void SetDefaultData(const AttributeData& value);
    /// The default flag word of a new attribute.
    static std::uint32_t GetDefaultFlags() { return 0; }
    std::uint32_t GetFlags() const { return flags; }
    /// Replaces the whole flag word (owners do this when registering).
    void SetFlagWord(std::uint32_t word) { flags = word; }
    bool HasAnyFlag(std::uint32_t bits) const { return (flags & bits) != 0; }
    /// Sets the bits when `on`, else clears them.
    void SetFlags(std::uint32_t bits, bool on);

    void SetChangeValidator(ChangeValidator validator) { changeValidator = std::move(validator); }
    void SetChangeHandler(ChangeHandler handler) { changeHandler = std::move(handler); }
    const ChangeValidator& GetChangeValidator() const { return changeValidator; }
    const ChangeHandler& GetChangeHandler() const { return changeHandler; }

    /// Same key, same flag word, equal values and equal defaults (absent
    /// values count as equal to absent values). Callbacks are not compared.
    bool IsEqual(const Attribute& other) const;
    /// False for an empty value unless `EmptyAllowed`; else the value's IsValid.
    bool IsValueValid() const;

    /// Reads the group written by WriteXml. Fails with a logged warning, and
    /// leaves the value untouched, for a null group or when the stored data
    /// type is not the value's.
    bool ReadXml(const xml::Group* group);
    /// Adds "Type" (the data-type identifier) and the value under "Data".
    bool WriteXml(xml::Group* group) const;
    /// One line: prefix "Name=<key>, ID=<id>, Type=<data type>, Data=<text>".
    void Dump(zr::Log& log, const std::string& prefix) const;

    /// GetName translated in GetContext.
    std::string GetDisplayName() const;
    std::string GetDisplayNameLower() const;
    std::string GetDisplayNameSentenceCase() const;

    bool Validate(AttributeValidator& validator, IssueSet& issues) const;

    /// Drops the references to `id` at `positions`, with the same approval
    /// and notification as a change. Used when an object is deleted.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions);
    /// `positions[i]` belongs to `ids[i]`.
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions);
    void RemoveObjectReferences(const std::vector<AttributeObjectReference>& references);

    /// Writes `value` through the typed setter of its type into a copy of the
    /// current value, then stores the copy as SetData does, except that the
    /// value object is always replaced (never changes kind) and the handler
    /// receives the previous value object itself. Instances exist for bool,
    /// int, float, double, std::string, qx::GlobalID, TimeRange, Date, Color, Vec3d,
    /// WeightedGlobalIDVector, the list types of int,
    /// double, text and identifiers, and every enumeration (as its number).
    template <class T>
    bool SetValue(const T& value);
    template <class E>
        requires std::is_enum_v<E>
    bool SetValue(const E& value)
    {
        return SetValue<int>(static_cast<int>(value));
    }
    bool SetValue(const char* text) { return SetValue<std::string>(std::string(text ? text : "")); }

private:
    // Steps 3 to 7 of the typed store: the candidate replaces the value.
    bool StoreCandidate(std::unique_ptr<AttributeData> candidate);
    void RemoveReferencesWith(const std::function<void(AttributeData&)>& remove);

    std::unique_ptr<AttributeData> value;
    std::unique_ptr<AttributeData> defaultValue;
    std::uint32_t flags = 0;
    ChangeValidator changeValidator;
    ChangeHandler changeHandler;
};

/// Writes the attribute's value text, or "<null>" for a null pointer.
zr::Log& WriteAttribute(zr::Log& log, const Attribute* attribute);

// A template so that it beats the log's own insertion of any value (which
// would print the pointer's address) for pointers to every declaration class.
template <class A>
    requires std::is_convertible_v<A*, const Attribute*>
zr::Log& operator<<(zr::Log& log, A* attribute)
{
    return WriteAttribute(log, attribute);
}
