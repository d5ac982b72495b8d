#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"

/// A reference to one project object (data type 6); empty when nil. Reports
/// its identifier as an object reference at position -1.
class GlobalIDAttributeData : public SingleConvertableElementAttributeData<qx::GlobalID> {
public:
    GlobalIDAttributeData() = default;
    explicit GlobalIDAttributeData(const qx::GlobalID& value);
    GlobalIDAttributeData(const GlobalIDAttributeData&) = default;
    ~GlobalIDAttributeData() override;

    int GetDataType() const override;
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetGlobalID().
    void Copy(const AttributeData& source) override;

    bool HoldsObjectReferences() const override;
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// Becomes nil when it holds `id`; the positions are not used.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    /// Becomes nil when its identifier is among `ids`.
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    /// Not nil.
    bool GetBool() const override;
    /// 1 when not nil, else 0.
    int GetInt() const override;
    double GetDouble() const override;
    const qx::GlobalID& GetGlobalIDRef() const override;
    qx::GlobalID GetGlobalID() const override;
    void SetGlobalID(const qx::GlobalID& value) override;

    /// The identifier as a one-element list; nothing when nil.
    void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const override;
    std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const override;
};
