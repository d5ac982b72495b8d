#pragma once

// The attributes of one owner (project object, project settings, geometry
// body), owned by the set and found by type id (the hot path: one integer
// hash lookup) or by key (file reading, access by name).
//
// The set carries the owner's three callbacks. The change validator and the
// change handler are handed, as copies, to every attribute it holds; the
// active predicate is consulted by Validate. Copy construction copies the
// callbacks too, so an owner whose callbacks capture `this` binds them again
// after copying a set (copy assignment keeps the set's own callbacks).
//
// XML: inside the group the owner passes (normally its "Attributes" group),
// one child group per saved attribute, named by the key:
//   <Attributes> <AttrEnabled> Type, Data </AttrEnabled> ... </Attributes>
// Reading resets every attribute without KeepOnReset to its default first,
// then matches child groups by key; attributes are never created from a file.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "attributes/Attribute.h"

class AttributeIssueSink;
class AttributeOwner;

namespace xml {
class Group;
}

namespace zr {
class Log;
}

class AttributeSet {
public:
    using ActivePredicate = std::function<bool(const Attribute&)>;
    using Visitor = std::function<void(const Attribute*)>;

    AttributeSet();
    /// Copies the callbacks and the dependency table, then adds a clone of
    /// every attribute of `other`.
    AttributeSet(const AttributeSet& other);
    /// Takes over callbacks, dependency table and attributes (not cloned);
    /// the attributes get this set's callbacks. `other` is left empty.
    AttributeSet(AttributeSet&& other);
    /// Clear, then adds clones of `other`'s attributes (keeping this set's
    /// callbacks), then copies `other`'s dependency table.
    AttributeSet& operator=(const AttributeSet& other);
    ~AttributeSet();

    /// Takes ownership; null is ignored. An attribute already stored under the
    /// same type id is deleted. The attribute receives copies of the set's
    /// change validator and handler, even empty ones.
    void AddAttribute(Attribute* attribute);
    void AddAttribute(std::unique_ptr<Attribute> attribute);
    /// Deletes the attribute of that id; false when absent.
    bool RemoveAttribute(int typeId);
    /// Deletes every attribute and the dependency table.
    void Clear();

    const Attribute* FindAttribute(int typeId) const;
    Attribute* FindAttributeForUpdate(int typeId);
    bool HasAttribute(int typeId) const;
    const Attribute* FindAttributeByKey(const std::string& key) const;
    Attribute* FindAttributeByKey(const std::string& key);
    /// The type id of the key, or -1.
    int GetAttributeId(const std::string& key) const;
    bool HasAttributeKey(const std::string& key) const;
    /// The key of the attribute of that id, or a shared empty text.
    const std::string& GetAttributeKey(int typeId) const;
    int GetAttributeCount() const { return static_cast<int>(attributes.size()); }

    /// Visits every attribute in an unspecified order.
    void ForEachAttribute(const Visitor& visitor) const;
    void ForEachAttributeForUpdate(const std::function<void(Attribute&)>& visitor);

    void SetActivePredicate(ActivePredicate predicate);
    /// Gives every attribute held a copy, and keeps it for attributes added later.
    void SetChangeValidator(Attribute::ChangeValidator validator);
    void SetChangeHandler(Attribute::ChangeHandler handler);
    /// Binds the three callbacks to the owner's operations. The owner must
    /// outlive the set's use of them (rebind after copy construction).
    void BindOwner(AttributeOwner& owner);

    /// Records that `dependentTypeId` depends on `typeId` (duplicates kept,
    /// in call order).
    void AddDependentAttribute(int typeId, int dependentTypeId);
    /// The dependents of `typeId`, or a shared empty list.
    const std::vector<int>& GetDependentAttributes(int typeId) const;
    bool HasDependentAttributes(int typeId) const;

    /// Same ids, and equal attributes except those flagged NotCompared.
    bool Equals(const AttributeSet& other) const;
    /// False for a null group (nothing changes); otherwise true, with unknown
    /// keys (6007) and failed reads (6008) added to `issues`.
    bool ReadXml(const xml::Group* group, AttributeIssueSink& issues);
    /// Same, dropping the issues.
    bool ReadXml(const xml::Group* group);
    bool WriteXml(xml::Group* group) const;
    /// Adds 6002 "Missing value" or 6001 "Invalid value" for each active,
    /// validated attribute whose value is not acceptable; false if any.
    bool Validate(AttributeIssueSink& issues) const;
    /// indent + "Attribute Count: N", then one line per attribute.
    void Dump(zr::Log& log, const std::string& indent) const;

private:
    using DependencyTable = std::unordered_map<int, std::vector<int>>;

    void AddClonesOf(const AttributeSet& other);

    std::unordered_map<int, std::unique_ptr<Attribute>> attributes;
    std::unordered_map<std::string, int> keyIndex;
    ActivePredicate activePredicate;
    Attribute::ChangeValidator changeValidator;
    Attribute::ChangeHandler changeHandler;
    std::unique_ptr<DependencyTable> dependents;
};
