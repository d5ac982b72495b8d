#pragma once

// SimObject: the base of every project object (actors, events, profiles,
// groups, queries, runs, run-time agents).
//
//   identity   index (-1 until a database gives one), qx::GlobalID (nil until
//              given), name; changed through the database while in one
//   attributes an owned AttributeSet; every write goes through the attribute:
//                 equal value -> nothing; CanAcceptAttributeValue vetoes ->
//                 nothing; else stored, then HandleAttributeChange(previous)
//                 -> AfterAttributeChange -> database messages and users
//   life cycle created -> SetObjectDB -> Init -> CompileForSimulation ->
//              DeleteCompile -> Uninit -> LeaveObjectDB -> destroyed
//
// Ownership: the database owns its objects; an object keeps a plain,
// non-owning pointer back to the database that holds it (null while in none),
// so there is no reference cycle. SetObjectDB sets it and LeaveObjectDB
// clears it; the database calls both.
//
// Threads: none of this locks; an object is changed by one thread at a time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "attributes/AttributeOwner.h"
#include "attributes/AttributeSet.h"
#include "core/BaseObject.h"
#include "core/Color.h"
#include "core/GlobalID.h"
#include "model/objects/SimObjectEnums.h"

class Attribute;
class AttributeData;
class Bookmark;
class GlobalIDSetAttributeData;
class GroupObject;
class IssueSet;
class ObjectDB;
class ObjectTypeTraits;
class SceneObject;
class Settings;

namespace xml {
class Group;
}
namespace zr {
class Log;
}

class SimObject : public BaseObject, public SimObjectEnums, public AttributeOwner {
public:
    /// Internal attributes (change counters, computed state): not saved, not
    /// compared, not validated (0x2 | 0x4 | 0x10 | 0x20).
    static constexpr std::uint32_t S_internalAttributeFlags = 54;

    /// Binds the attribute callbacks and adds SimObjectAttr::ObjectColor.
    /// A new object is usually made with the nil id, index -1 and no name.
    SimObject(const qx::GlobalID& globalId, int index, std::string name);
    /// Deletes the owned objects (in order), then the attributes. The object
    /// must have left its database before.
    ~SimObject() override;
    SimObject(const SimObject&) = delete;
    SimObject& operator=(const SimObject&) = delete;

    // ---- Identity ------------------------------------------------------------
    // The store operations change the field only (StoreName also announces a
    // real rename while in a database); the routed setters are what other code
    // uses, so that the database's look-up maps stay right.

    /// BaseObject's GetTypeText: the kind's translated display name.
    std::string GetTypeText() const override;

    int GetIndex() const { return GetId(); }
    const qx::GlobalID& GetGlobalID() const { return GetGlobalId(); }
    /// The index in decimal.
    std::string GetIndexText() const;

    /// Stores a different name and, while in a database, has it send
    /// ObjectChangeMsg then ObjectNameChangeMsg. An equal name does nothing.
    /// ObjectDB::RenameObject calls this after it re-keyed its name map.
    void StoreName(const std::string& name) override;

    /// In a database: ObjectDB::SetObjectIndex (which refuses); else stores it.
    void SetIndex(int index);
    /// In a database: ObjectDB::SetObjectGlobalID (refuses nil or taken ids).
    void SetGlobalID(const qx::GlobalID& globalId);
    /// In a database: ObjectDB::RenameObject (false for an empty or taken
    /// name); else stores it and answers true.
    bool SetName(const std::string& name);

    /// Index >= 0 and a non-nil identifier.
    virtual bool HasValidIdentity() const;

    // ---- Kind ----------------------------------------------------------------
    /// A new object of the same class: nil id, index -1, no name, attributes
    /// at their defaults. Owned by the caller.
    virtual SimObject* CreateBlank() const = 0;
    /// The kind number (SimObjectType).
    virtual int GetTypeId() const = 0;
    virtual int GetSubTypeId() const;
    /// The kind identifier of GetTypeId; kinds with sub-kinds give theirs.
    virtual std::string GetSubTypeName() const;
    virtual std::string GetTypeDisplayName() const;
    /// The traits record of the object's kind and sub-kind.
    const ObjectTypeTraits& GetTypeTraits() const;

    /// Seed for the object's random generators: the FNV-1a hash of the name
    /// (the index when unnamed and positive, else 0) reduced below 2^31 - 1,
    /// plus offset, modulo 2^31 - 1. Equal names give equal seeds.
    virtual int GetRandomSeed(int offset) const;

    // ---- Validation ------------------------------------------------------------
    /// True; `reason` untouched.
    virtual bool IsValid(std::string& reason) const;
    /// Checks every active attribute (issues go to `issues`, with this object
    /// and the attribute as context) and always runs ValidateAttribute for it.
    virtual bool Validate(IssueSet& issues);
    /// Per-attribute hook of kinds; true here.
    virtual bool ValidateAttribute(const Attribute* attribute, IssueSet& issues);
    /// Same id, same name, equal attribute sets (index not compared).
    virtual bool Equals(const SimObject* other) const;

    // ---- Life cycle ------------------------------------------------------------
    /// Sets the initialised flag, applies the kind's default colour and
    /// registers the references. False when the object is in no database.
    virtual bool Init(const Settings& settings);
    virtual void Uninit();
    /// Routed identity and a copy of the other's attributes; no messages.
    virtual bool CopyFrom(const SimObject* other);
    virtual bool ReadXml(const xml::Group* group);
    virtual bool WriteXml(xml::Group* group) const;
    /// Initialises first when needed (a false Init is returned as is).
    virtual bool CompileForSimulation(const Settings& settings);
    virtual bool DeleteCompile();
    /// Called on every object before any is compiled.
    virtual void PrepareForCompile();

    virtual SceneObject* AsSceneObject();
    virtual const SceneObject* AsSceneObject() const;
    virtual GroupObject* AsGroupObject();
    virtual const GroupObject* AsGroupObject() const;
    virtual Bookmark* AsBookmark();
    virtual const Bookmark* AsBookmark() const;

    // ---- Colour -----------------------------------------------------------------
    /// Makes `color` the ObjectColor default; the value follows only when it
    /// still equalled the old default (a colour set by the user stays).
    virtual void SetDefaultColor(const Color& color);
    virtual void SetColor(const Color& color);
    virtual Color GetColor() const;
    virtual Color GetDisplayColor() const;

    // ---- References and owned objects ------------------------------------------
    /// Appends the identifiers referenced by every reference-holding attribute.
    virtual void CollectReferencedIds(std::vector<qx::GlobalID>& ids) const;
    /// Appends the owned sub-objects in order; returns how many.
    virtual int GetOwnedObjects(std::vector<SimObject*>& objects) const;

    // ---- Attributes -----------------------------------------------------------------
    /// Writes the default through the setter; false when absent, true and
    /// nothing for an attribute flagged KeepOnReset.
    virtual bool ResetAttribute(int typeId);
    virtual void ResetAttributes();
    /// AttributeOwner: IsAttributeInUse here.
    bool IsAttributeActive(const Attribute& attribute) const override;
    /// The veto of kinds; true here.
    virtual bool CanAcceptAttributeValue(const Attribute& attribute, const AttributeData& proposed);
    /// Re-registers the references of a changed reference value (initialised,
    /// in a database), then AfterAttributeChange. Kinds call this first.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& previous) override;
    /// Told when attribute `changed` of `object`, which this object refers to
    /// through its attribute `referringTypeId`, changed; nothing here.
    virtual void HandleReferencedAttributeChange(int referringTypeId, SimObject* object, const Attribute& changed,
                                                 const AttributeData& previous);
    virtual bool IsAttributeInUse(const Attribute& attribute) const;

    // ---- Database link ----------------------------------------------------------------
    /// Enter the per-kind tables of the class chain, then register with
    /// ObjectDB::RegisterObject (the database checks that the chain did).
    virtual void AttachToObjectDB(ObjectDB& db) = 0;
    /// Leave them, then ObjectDB::UnregisterObject.
    virtual void DetachFromObjectDB(ObjectDB& db) = 0;
    /// In a database: ObjectDB::NotifyAttributeChange, then
    /// ObjectDB::NotifyUsersOfAttributeChange. Nothing outside one.
    virtual void AfterAttributeChange(const Attribute& attribute, const AttributeData& previous);
    /// Hooks of the change batch: the first change in a batch / its end.
    virtual void OnBeginChange();
    virtual void OnEndChange();
    /// Registers (un-registers) every reference of every reference-holding
    /// attribute with the database; nothing outside one.
    virtual void ActivateReferences();
    virtual void DeactivateReferences();

    /// Moves the object into `db` (null or the same database: nothing),
    /// leaving its old database first. The database's AddObject calls it.
    void SetObjectDB(ObjectDB* db);
    /// Deactivates the references (when initialised), detaches from `db` and
    /// drops the link. The database calls it when it removes the object.
    void LeaveObjectDB(ObjectDB& db);
    /// The database that holds the object, or null.
    ObjectDB* GetObjectDB() const { return objectDB; }
    bool IsInObjectDB() const { return objectDB != nullptr; }

    // ---- Debug output ----------------------------------------------------------------
    /// Writes the object's description into `log` in the log's current entry:
    /// name, kind, identifier and index as fixed-width lines, then the
    /// attributes between "<Attributes>" and "</Attributes>". Kinds extend it
    /// by calling this first and appending their own lines.
    virtual void Describe(zr::Log& log) const;
    /// Writes the description into "DBG_" + number + "_" + name + ".txt" in
    /// `folder`, creating the folder itself when it is missing (one level only)
    /// and replacing an older file. The name passes through the file-name
    /// sanitiser, so it can never reach outside the folder (an empty name stays
    /// empty: "DBG_12_.txt"). A folder or file that cannot be made writes
    /// nothing and reports nothing. Uses a logger of its own.
    virtual void WriteDebugFile(const std::string& folder, int number) const;

    // ---- Attribute registration (kind constructors) ---------------------------------
    /// Registers the attribute (flag word as constructed); a later attribute
    /// with the same type id replaces the earlier one. Returns it.
    Attribute* AddAttribute(std::unique_ptr<Attribute> attribute);
    Attribute* AddAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t flags);
    /// Flag word S_internalAttributeFlags.
    Attribute* AddInternalAttribute(std::unique_ptr<Attribute> attribute);
    Attribute* AddInternalAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t extra);
    /// Appends `dependentTypeId` to the dependents of `typeId`.
    void AddAttributeDependency(int typeId, int dependentTypeId);
    const std::vector<int>& GetAttributeDependents(int typeId) const;
    bool HasAttributeDependents(int typeId) const;

    const AttributeSet& GetAttributes() const { return attributes; }
    const Attribute* FindAttribute(int typeId) const { return attributes.FindAttribute(typeId); }
    /// For writes through the attribute's own setters only.
    Attribute* FindAttributeForUpdate(int typeId) { return attributes.FindAttributeForUpdate(typeId); }
    bool HasAttribute(int typeId) const { return attributes.HasAttribute(typeId); }
    /// The value of the attribute, or the shared empty value when absent.
    const AttributeData& GetAttributeData(int typeId) const;
    /// The attribute's key, or "<none>" translated at the call when absent.
    std::string GetAttributeKey(int typeId) const;
    /// IsAttributeInUse of the attribute; false when absent.
    bool IsAttributeIdInUse(int typeId) const;
    /// Writes, through this object's attributes, every value of `source` that
    /// differs from its own default; attributes this object lacks are skipped.
    void SetAttributeValuesFrom(const AttributeSet& source);

    // ---- Enabled / visible ----------------------------------------------------------
    /// The value; true when the object has no such attribute.
    bool IsEnabled() const;
    bool IsVisible() const;
    /// True only when the attribute exists and is false.
    bool IsDisabled() const;
    bool IsHidden() const;
    /// The value; false when absent.
    bool IsEnabledStrict() const;
    bool IsVisibleStrict() const;
    /// Through the setter; nothing when absent.
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    /// Whether the database's selection holds the object.
    bool IsSelected() const;

    // ---- Range checks for ValidateAttribute ------------------------------------------
    /// True for no attribute, an inactive one or one flagged NotValidated;
    /// otherwise adds AttributeIssue 6006 (below minimum) or 6005 (above
    /// maximum) with this object and the attribute as context.
    bool ValidateDoubleRange(const Attribute* attribute, double minimum, double maximum, IssueSet& issues);
    bool ValidateIntRange(const Attribute* attribute, int minimum, int maximum, IssueSet& issues);

    // ---- Change batch mark ---------------------------------------------------------------
    /// Sets the mark; OnBeginChange when it was clear.
    void MarkChanged();
    /// Clears the mark; OnEndChange when it was set.
    void ClearChanged();
    bool IsChanged() const { return changed; }

    // ---- Reference removal (when a referenced object leaves) ----------------------------------
    void RemoveReference(const qx::GlobalID& id, int typeId, const std::vector<int>& positions);
    /// `positions[i]` belongs to `ids[i]`. An empty list does nothing.
    void RemoveReferences(const std::vector<qx::GlobalID>& ids, int typeId,
                          const std::vector<std::vector<int>>& positions);
    /// In a database: the index of every referenced identifier it knows.
    void GetReferencedObjectIndexes(std::vector<int>& indexes) const;

    // ---- Identifier sets ---------------------------------------------------------------------------
    // Store through the attribute under the internal-update flag, so the
    // object's own change handling does not react (zones record themselves in
    // their members' zone lists this way without the change echoing back).
    /// Adds the identifier to the set the attribute holds, when absent.
    void AddGlobalIDToSetAttribute(int typeId, const qx::GlobalID& id);
    /// Removes the identifier from that set, when present.
    void RemoveGlobalIDFromSetAttribute(int typeId, const qx::GlobalID& id);

    /// Takes ownership of a sub-object (null is ignored); deleted with this one.
    void AddOwnedObject(std::unique_ptr<SimObject> object);

    // ---- Flags -------------------------------------------------------------------------------------
    bool IsInitialized() const { return (flags & S_flagInitialized) != 0; }
    bool IsCompiled() const { return (flags & S_flagCompiled) != 0; }
    /// Set around changes the object makes to its own attributes, so that its
    /// change handlers leave them alone.
    bool IsInternalUpdate() const { return (flags & S_flagInternalUpdate) != 0; }
    void SetInternalUpdate(bool on);

protected:
    void SetInitialized(bool on);
    void SetCompiled(bool on);

private:
    /// Applies `change` to a copy of the identifier-set attribute and stores
    /// it, as an internal update, when the change reports that it changed.
    void ChangeIdSetAttribute(int typeId, const std::function<bool(GlobalIDSetAttributeData&)>& change);
    static constexpr std::uint8_t S_flagInitialized = 0x1;
    static constexpr std::uint8_t S_flagCompiled = 0x2;
    static constexpr std::uint8_t S_flagInternalUpdate = 0x4;

    // AttributeOwner's veto, forwarded to CanAcceptAttributeValue.
    bool AcceptAttributeChange(const Attribute& attribute, const AttributeData& candidate) final;
    bool ValidateRange(const Attribute* attribute, double value, double minimum, double maximum, IssueSet& issues);
    void RegisterReferences(const AttributeData& value, int typeId, bool add);
    bool GetBoolAttribute(int typeId, bool fallback) const;

    ObjectDB* objectDB = nullptr;
    AttributeSet attributes;
    bool changed = false;
    std::vector<std::unique_ptr<SimObject>> ownedObjects;
    std::uint8_t flags = 0;
};

/// Writes "(" name ":" index ")", or the translated "<null>" for no object.
zr::Log& WriteObject(zr::Log& log, const SimObject* object);

// A template so that it beats the log's own insertion of any value (which
// would print the pointer's address) for pointers to every object kind.
template <class O>
    requires std::is_convertible_v<O*, const SimObject*>
zr::Log& operator<<(zr::Log& log, O* object)
{
    return WriteObject(log, object);
}
