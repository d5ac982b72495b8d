#pragma once

// Attribute values.
//
// Every attribute of every project object holds its value in an object of a
// class derived from AttributeData. The base fixes one wide interface: a typed
// getter and setter for every type any kind can hold. A caller never needs the
// concrete kind: it asks for the type it wants; a kind that does not hold that
// type answers the base default listed below and ignores setters of that type.
// Concrete kinds override only what they hold (and the scalar kinds convert
// among bool, int, double and text).
//
// Ownership: values live on the heap with exactly one owner. Clone makes a deep
// copy owned by the caller; stores keep clones, never the caller's object.
// Values carry no locks: an owner sharing one between threads serialises changes.
//
// Reference getters (`...Ref`) stay valid while the value lives; the base's
// shared defaults live until unload and are never changed. Out-parameter list
// getters append to the caller's list and keep its earlier contents.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeDataEnums.h"
#include "attributes/AttributeObjectReference.h"
#include "core/GlobalID.h"

// The value types of the typed getters and setters are only declared: this
// header reaches every file that touches an attribute, and each such file
// includes the few value types it really uses.
class AttributeDataKey;
class AttributePairData;
class Color;
class ColorFunction;
class Date;
class Distribution;
class Quat;
class TimeRange;
class WeightedGlobalIDVector;
struct Vec2d;
struct Vec3d;

namespace xml {
class Group;
}

class AttributeData : public AttributeDataEnums {
public:
    using KeyVisitor = std::function<void(const AttributeDataKey&)>;
    using KeyValueVisitor = std::function<void(const AttributeDataKey&, const AttributeData&)>;

    virtual ~AttributeData();

    // --- identity, comparison, copying

    /// The kind's number in the data-type table (GetDataTypeNames).
    virtual int GetDataType() const = 0;
    /// True only for a value of the same data type holding an equal value.
    virtual bool IsEqual(const AttributeData& other) const = 0;
    /// The held value is usable.
    virtual bool IsValid() const = 0;
    /// Nothing is held (empty text, nil identifier, empty list, ...).
    virtual bool IsEmpty() const = 0;
    /// 1 or 0 for single-element kinds (held / empty), the length for lists.
    virtual unsigned GetElementCount() const = 0;
    /// A deep copy of the same kind.
    virtual std::unique_ptr<AttributeData> Clone() const = 0;
    /// Assigns this value from `source` of any kind through the source's getter
    /// of this kind's own type; an unrelated source gives the type default.
    virtual void Copy(const AttributeData& source) = 0;
    virtual bool IsSingleElement() const;
    virtual bool IsList() const;

    // --- references to other project objects

    virtual bool HoldsObjectReferences() const;
    /// Appends one record per named object.
    virtual void GetObjectReferences(std::vector<AttributeObjectReference>& references) const;
    /// Drops the reference to `id`; `positions` are where the value reported it.
    virtual void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions);
    /// As RemoveObjectReference for several identifiers; `positions[i]` belongs to `ids[i]`.
    virtual void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                        const std::vector<std::vector<int>>& positions);

    // --- XML: the child named `tag` of `group`. Both give false for a null
    // group or an empty tag; reading also when the child is missing.

    virtual bool ReadFromXml(const xml::Group* group, const std::string& tag) = 0;
    virtual bool WriteToXml(xml::Group* group, const std::string& tag) const = 0;

    // --- typed access (base: the defaults noted, setters do nothing)

    virtual bool GetBool() const;  ///< false
    virtual void SetBool(bool value);
    virtual int GetInt() const;  ///< 0
    virtual void SetInt(int value);
    /// Always GetDouble narrowed; not virtual so no kind can diverge from it.
    float GetFloat() const;
    /// Always SetDouble of the widened value.
    void SetFloat(float value);
    virtual double GetDouble() const;  ///< 0.0
    virtual void SetDouble(double value);

    virtual const std::string& GetStringRef() const;  ///< shared empty text
    /// The value as text (dumps, messages, copying into text kinds).
    virtual std::string GetString() const;
    /// The text shown to people; GetString unless a kind translates.
    virtual std::string GetDisplayString() const;
    /// Parses a text into the value; kinds that cannot parse ignore it.
    virtual void SetString(const std::string& value);

    virtual const qx::GlobalID& GetGlobalIDRef() const;  ///< nil
    virtual qx::GlobalID GetGlobalID() const;
    virtual void SetGlobalID(const qx::GlobalID& value);

    virtual const TimeRange& GetTimeRangeRef() const;  ///< Unbounded, -1, -1
    virtual TimeRange GetTimeRange() const;
    virtual void SetTimeRange(const TimeRange& value);

    virtual Date GetDate() const;  ///< the zero (unset) date
    virtual void SetDate(const Date& value);

    virtual const Color& GetColorRef() const;  ///< black, alpha 1
    virtual Color GetColor() const;
    virtual void SetColor(const Color& value);

    virtual const Vec2d& GetVec2Ref() const;  ///< zero
    virtual Vec2d GetVec2() const;
    virtual void SetVec2(const Vec2d& value);

    virtual const Vec3d& GetVec3Ref() const;  ///< zero
    virtual Vec3d GetVec3() const;
    virtual void SetVec3(const Vec3d& value);

    virtual const Quat& GetQuatRef() const;  ///< identity
    virtual Quat GetQuat() const;
    virtual void SetQuat(const Quat& value);

    virtual const std::vector<int>& GetVectorIntRef() const;  ///< shared empty list
    virtual void GetVectorInt(std::vector<int>& out) const;
    virtual std::vector<int> GetVectorIntCopy() const;
    virtual void SetVectorInt(const std::vector<int>& value);

    virtual const std::vector<double>& GetVectorDoubleRef() const;
    virtual void GetVectorDouble(std::vector<double>& out) const;
    virtual std::vector<double> GetVectorDoubleCopy() const;
    virtual void SetVectorDouble(const std::vector<double>& value);

    virtual const std::vector<std::string>& GetVectorStringRef() const;
    virtual void GetVectorString(std::vector<std::string>& out) const;
    virtual std::vector<std::string> GetVectorStringCopy() const;
    virtual void SetVectorString(const std::vector<std::string>& value);

    virtual const std::vector<qx::GlobalID>& GetVectorGlobalIDRef() const;
    virtual void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const;
    virtual std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const;
    virtual void SetVectorGlobalID(const std::vector<qx::GlobalID>& value);

    virtual const WeightedGlobalIDVector& GetWeightedGlobalIDVectorRef() const;  ///< empty, kind 0
    virtual WeightedGlobalIDVector GetWeightedGlobalIDVector() const;
    virtual void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value);

    /// The owned distribution; the shared empty pointer in the base.
    virtual const std::shared_ptr<Distribution>& GetDistribution() const;
    virtual void SetDistribution(const std::shared_ptr<Distribution>& value);
    virtual void SetDistribution(std::shared_ptr<Distribution>&& value);

    /// The owned colour function; the shared empty pointer in the base.
    virtual const std::shared_ptr<ColorFunction>& GetColorFunction() const;
    virtual void SetColorFunction(const std::shared_ptr<ColorFunction>& value);
    virtual void SetColorFunction(std::shared_ptr<ColorFunction>&& value);

    virtual const AttributePairData& GetPairRef() const;  ///< both elements absent
    virtual AttributePairData GetPair() const;
    /// Builds a pair of clones of both values and passes it to SetPair(pair).
    /// (A kind overriding SetPair(pair) brings this one back with `using`.)
    virtual void SetPair(const AttributeData& first, const AttributeData& second);
    virtual void SetPair(const AttributePairData& value);

    // --- set operations: every non-set kind is an empty set

    virtual int GetSize() const;
    /// Appends clones of the elements.
    virtual void GetElements(std::vector<std::unique_ptr<AttributeData>>& out) const;
    virtual bool Contains(const AttributeDataKey& key) const;
    virtual void Clear();
    virtual void Remove(const AttributeDataKey& key);
    virtual void Insert(const AttributeDataKey& key);
    virtual void InsertIfValid(const AttributeDataKey& key, const AttributeData& value);
    /// A shared EmptyAttributeData.
    virtual const AttributeData& GetEmptyValue() const;
    /// Calls `visit` for each element; the base releases it uncalled.
    virtual void ForEachKey(KeyVisitor visit) const;
    virtual void ForEachKeyValue(KeyValueVisitor visit) const;

protected:
    AttributeData() = default;
    AttributeData(const AttributeData&) = default;
    AttributeData& operator=(const AttributeData&) = default;
};
