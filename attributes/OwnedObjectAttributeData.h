#pragma once

// The owned-object kinds whose object names project objects and writes itself
// into a child group of its own (agent filters, transitions, trips). What
// they do alike lives here once: their data type and clone, the reference
// records of their object, and writing it. Each kind adds its data-type
// number (a static S_DataType), reading, its text and any check of its own.
//
// The members are defined in attributes/OwnedObjectAccess.h and instantiated
// once in each kind's .cpp, so this header stays light for the files that
// only hold such values.
//
// What T must offer beside UniquePtrAttributeData's needs:
// CollectReferences(std::vector<qx::GlobalID>&), RemoveReference(id) and
// WriteXml(xml::Group*) -> bool.

#include <memory>
#include <string>
#include <vector>

#include "attributes/UniquePtrAttributeData.h"

template <typename Derived, typename T>
class OwnedObjectAttributeData : public UniquePtrAttributeData<T> {
public:
    /// Derived::S_DataType().
    int GetDataType() const override;
    /// A deep copy of the derived kind.
    std::unique_ptr<AttributeData> Clone() const override;

    bool HoldsObjectReferences() const override;
    /// One record per object the held object names, indexed by its position
    /// in the object's own list; nothing when empty.
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// The held object drops every reference to `id`; positions are not used.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    /// False, nothing written, when empty; else the object's own result of
    /// writing into a new child group `tag`.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

protected:
    OwnedObjectAttributeData() = default;
    explicit OwnedObjectAttributeData(std::unique_ptr<T> object) : UniquePtrAttributeData<T>(std::move(object)) {}

    /// Holds the object `read` made of `child` and answers true; when it made
    /// none (a malformed file), answers false and the held object stays, so a
    /// bad file never wipes a value.
    template <typename Reader>
    bool HoldReadObject(const xml::Group* child, Reader read)
    {
        std::unique_ptr<T> object = read(child);
        if (!object) {
            return false;
        }
        this->object_ = std::move(object);
        return true;
    }
};
