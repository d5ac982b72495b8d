#pragma once

#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeData.h"

/// A set of references to project objects (data type 24): distinct
/// identifiers, no order promised by the kind (this one keeps the order of
/// insertion, so saved files do not shuffle between runs). Stored as one
/// element whose text is the bracketed, comma-separated list, "[]" when empty.
/// Each identifier that is not nil is one object reference, at position -1.
class GlobalIDSetAttributeData : public AttributeData {
public:
    GlobalIDSetAttributeData() = default;
    /// Repeated identifiers collapse into one.
    explicit GlobalIDSetAttributeData(const std::vector<qx::GlobalID>& ids);
    GlobalIDSetAttributeData(const GlobalIDSetAttributeData&) = default;
    ~GlobalIDSetAttributeData() override;

    int GetDataType() const override;
    /// Same kind, same size, and every element of this one in the other.
    bool IsEqual(const AttributeData& other) const override;
    /// True when empty, else when no element is nil.
    bool IsValid() const override;
    bool IsEmpty() const override;
    unsigned GetElementCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// The elements of another identifier set; any other kind leaves it empty.
    void Copy(const AttributeData& source) override;

    /// False, unchanged, for a null group, an empty tag or no child `tag`; a
    /// child group reads as an empty set. Unreadable items read as nil.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    bool HoldsObjectReferences() const override;
    /// One reference per element that is not nil, position -1.
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// Removes `id`; positions do not matter in a set.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    /// "[" + identifiers separated by "," + "]".
    std::string GetString() const override;
    /// Empties the set, then inserts the identifiers of the list text.
    void SetString(const std::string& value) override;

    void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const override;
    std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const override;
    /// Empties the set, then inserts each identifier (repeats collapse).
    void SetVectorGlobalID(const std::vector<qx::GlobalID>& value) override;

    int GetSize() const override;
    void Clear() override;

    // Element operations on identifiers (the key-based forms of the base
    // stay visible beside them).
    using AttributeData::Contains;
    using AttributeData::Insert;
    using AttributeData::Remove;
    bool Contains(const qx::GlobalID& id) const;
    /// False (nothing changes) when the identifier is already there.
    bool Insert(const qx::GlobalID& id);
    /// False when the identifier was not there.
    bool Remove(const qx::GlobalID& id);
    const std::vector<qx::GlobalID>& GetIds() const { return ids_; }

private:
    std::vector<qx::GlobalID> ids_;
};
