#include "model/objects/ObjectDB.h"

#include "model/objects/RandomGlobalID.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <exception>
#include <mutex>
#include <optional>
#include <ostream>
#include <unordered_set>
#include <utility>

#include <boost/uuid/uuid.hpp>

#include "app/Log.h"
#include "core/GlobalIDText.h"
#include "core/MessageFormat.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "model/objects/ObjectAddMsg.h"
#include "model/objects/ObjectAttributeChangeMsg.h"
#include "model/objects/ObjectChangeMsg.h"
#include "model/objects/ObjectDBClearMsg.h"
#include "model/objects/ObjectGeometryChangeMsg.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/ObjectNameChangeMsg.h"
#include "model/objects/ObjectPreRemoveMsg.h"
#include "model/objects/ObjectRemoveMsg.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/ObjectTypeTraits.h"
#include "model/objects/Selection.h"
#include "model/objects/SimObject.h"

namespace {

bool IsNil(const qx::GlobalID& id)
{
    return id == qx::GlobalID::Nil();
}

bool HasProjectObjectTrait(const SimObject& object)
{
    return GetObjectTypeTraits(object.GetTypeId(), object.GetSubTypeId()).IsProjectObject();
}

// The numeric tail of a name: the longest run at its end of digits and spaces,
// provided some other character stands before it. Returns the tail's length.
std::size_t NumericTailLength(const std::string& name)
{
    const std::size_t start = name.find_last_not_of("0123456789 ");
    if (start == std::string::npos)
        return 0;  // only digits and spaces (or empty): no stem to keep
    return name.size() - start - 1;
}

// The numeric tail read as ParseIntOrDefault reads it, but telling an
// unreadable tail (all spaces, or beyond the int range) apart from a value.
std::optional<int> ReadTail(const std::string& tail)
{
    std::string_view trimmed;
    int value = 0;
    if (!TrimToNonBlank(tail, trimmed) || !ConvertText(trimmed, value))
        return std::nullopt;
    return value;
}

// A result's tail, which MakeUniqueNames counts on from: read 64-bit, since
// the counter that produced it may have passed the largest int.
std::optional<long long> ReadCounterTail(const std::string& tail)
{
    std::string_view trimmed;
    if (!TrimToNonBlank(tail, trimmed))
        return std::nullopt;
    long long value = 0;
    const char* const end = trimmed.data() + trimmed.size();
    const auto [last, error] = std::from_chars(trimmed.data(), end, value);
    if (error != std::errc() || last == trimmed.data())
        return std::nullopt;
    return value;
}

// MakeUniqueName with a 64-bit counter: a stored name may already end in the
// largest int ("Door2147483647"), and counting past it must not overflow.
template <class NameMap>
std::string UniqueNameFrom(const NameMap& names, const std::string& name, long long start)
{
    if (names.count(name) == 0)
        return name;
    const std::size_t tailLength = NumericTailLength(name);
    const std::string stem = name.substr(0, name.size() - tailLength);
    long long counter = start;
    if (tailLength > 0) {
        const std::optional<int> tail = ReadTail(name.substr(stem.size()));
        counter = std::max({tail ? static_cast<long long>(*tail) : start, start, 1LL});
    }
    for (;;) {
        std::string candidate = stem + std::to_string(counter);
        ++counter;
        if (names.count(candidate) == 0)
            return candidate;
    }
}

// Keeps the first exception thrown by the steps of an operation that must run
// to its end, and passes it on when the operation is complete.
class FirstError {
public:
    template <class F>
    void Run(F&& step)
    {
        try {
            step();
        } catch (...) {
            if (!error_)
                error_ = std::current_exception();
        }
    }
    void Keep(std::exception_ptr error)
    {
        if (!error_)
            error_ = std::move(error);
    }
    std::exception_ptr Take() { return std::exchange(error_, nullptr); }
    void Rethrow()
    {
        if (error_)
            std::rethrow_exception(Take());
    }

private:
    std::exception_ptr error_;
};

}  // namespace

std::size_t GlobalIDHash::operator()(const qx::GlobalID& id) const noexcept
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, id.bytes.data(), sizeof low);
    std::memcpy(&high, id.bytes.data() + sizeof low, sizeof high);
    return static_cast<std::size_t>(low ^ (high * 0x9e3779b97f4a7c15ull));
}

ObjectDB::ObjectDB() : kindTables_(std::make_unique<ObjectKindTables>())
{
    // Last, with every map in place, as the selection reaches back to its owner.
    selection_ = std::make_unique<Selection>(this);
}

ObjectDB::~ObjectDB()
{
    try {
        Clear();
    } catch (...) {
        // A subscriber that throws cannot stop the database from going away;
        // Clear has still removed every object.
    }
    MsgManager::Uninit();
}

// ---- Look-ups ----------------------------------------------------------------

ObjectDescription* ObjectDB::FindDescription(int index) const
{
    const auto entry = indexMap_.find(index);
    return entry == indexMap_.end() ? nullptr : entry->second.get();
}

SimObject* ObjectDB::GetObjectByIndex(int index) const
{
    const ObjectDescription* description = FindDescription(index);
    return description ? description->GetObject() : nullptr;
}

SimObject* ObjectDB::GetObjectByName(const std::string& name) const
{
    const int index = GetObjectIndexByName(name);
    return index < 0 ? nullptr : GetObjectByIndex(index);
}

SimObject* ObjectDB::GetObjectById(const qx::GlobalID& id) const
{
    const int index = GetObjectIndexById(id);
    return index < 0 ? nullptr : GetObjectByIndex(index);
}

std::shared_ptr<SimObject> ObjectDB::GetSharedObject(int index) const
{
    const ObjectDescription* description = FindDescription(index);
    return description ? description->GetOwner() : nullptr;
}

int ObjectDB::GetObjectIndexByName(const std::string& name) const
{
    if (name.empty())
        return -1;
    const auto entry = nameMap_.find(name);
    return entry == nameMap_.end() ? -1 : entry->second;
}

int ObjectDB::GetObjectIndexById(const qx::GlobalID& id) const
{
    if (IsNil(id))
        return -1;
    const auto entry = idMap_.find(id);
    return entry == idMap_.end() ? -1 : entry->second;
}

bool ObjectDB::ContainsName(const std::string& name) const
{
    return !name.empty() && nameMap_.count(name) != 0;
}

bool ObjectDB::ContainsId(const qx::GlobalID& id) const
{
    return !IsNil(id) && idMap_.count(id) != 0;
}

std::vector<int> ObjectDB::GetAllObjectIndexes() const
{
    std::vector<int> indexes;
    indexes.reserve(indexMap_.size());
    for (const auto& entry : indexMap_)
        indexes.push_back(entry.first);
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

int ObjectDB::GetObjectIndexesOfType(int kind, std::vector<int>& indexes) const
{
    return static_cast<int>(AppendIndexesOfType(*kindTables_, kind, indexes));
}

int ObjectDB::GetObjectIndexesOfTypeAndSubType(int kind, int subKind, std::vector<int>& indexes) const
{
    return static_cast<int>(AppendIndexesOfTypeAndSubType(*kindTables_, kind, subKind, indexes));
}

// ---- Messages ------------------------------------------------------------------

void ObjectDB::SendObjectsMsg(int typeId, const std::vector<SimObject*>& objects)
{
    switch (typeId) {
    case ObjectAddMsg::S_typeId:
        SendMsg(ObjectAddMsg(objects));
        break;
    case ObjectPreRemoveMsg::S_typeId:
        SendMsg(ObjectPreRemoveMsg(objects));
        break;
    case ObjectRemoveMsg::S_typeId:
        SendMsg(ObjectRemoveMsg(objects));
        break;
    default:
        break;
    }
}

// ---- Membership -------------------------------------------------------------------

ObjectDB::AddResult ObjectDB::TryAddObject(std::shared_ptr<SimObject> object)
{
    if (!object)
        return AddResult::NullObject;
    if (object->GetObjectDB() != nullptr && object->GetObjectDB() != this) {
        std::string text = "Internal DB: Attempt to add %1, which is still in another database.";
        zr::GlobalLog().WriteLevel(zr::kLogWarning) << FormatArg(text, object->GetName()) << std::endl;
        return AddResult::InOtherDatabase;
    }

    // Clashes are refused before anything changes, so that a refused object
    // is neither half attached nor announced.
    const int givenIndex = object->GetIndex();
    if (givenIndex >= 0) {
        if (const SimObject* existing = GetObjectByIndex(givenIndex)) {
            const std::string text =
                FormatArgs("Internal DB: Attempt to add new %1 using existing ID: new=(%2,%3), existing=(%4,%5).",
                           {object->GetTypeDisplayName(), object->GetName(), IntToString(givenIndex),
                            existing->GetName(), IntToString(existing->GetIndex())});
            zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
            return AddResult::IndexTaken;
        }
    }
    const qx::GlobalID givenId = object->GetGlobalID();
    if (!IsNil(givenId) && ContainsId(givenId)) {
        const SimObject* existing = GetObjectById(givenId);
        const std::string text =
            FormatArgs("Internal DB: Attempt to add new object %1 using existing GlobalID: new=(%2,%3), existing=(%4).",
                       {object->GetTypeDisplayName(), object->GetName(), qx::GlobalIDToString(givenId),
                        existing ? existing->GetName() : std::string("<invalid>")});
        zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
        return AddResult::IdTaken;
    }

    if (givenIndex < 0)
        object->SetIndex(nextIndex_++);
    if (IsNil(givenId))
        object->SetGlobalID(NewRandomGlobalID());

    const std::string nameBefore = object->GetName();
    object->SetObjectDB(this);

    ObjectDescription* description = FindDescription(object->GetIndex());
    if (description == nullptr || description->GetObject() != object.get()) {
        // The attach chain refused the object (a per-kind table already held
        // its index): take back what it entered and report the clash.
        if (object->GetObjectDB() == this)
            object->LeaveObjectDB(*this);
        return AddResult::IndexTaken;
    }
    description->SetOwner(object);

    if (object->GetIndex() >= nextIndex_)
        nextIndex_ = object->GetIndex() + 1;

    const bool renamed = object->GetName() != nameBefore;
    SendObjectsMsg(ObjectAddMsg::S_typeId, {object.get()});
    return renamed ? AddResult::AddedRenamed : AddResult::Added;
}

bool ObjectDB::AddObject(std::shared_ptr<SimObject> object)
{
    const AddResult result = TryAddObject(std::move(object));
    return result == AddResult::Added || result == AddResult::AddedRenamed;
}

std::shared_ptr<SimObject> ObjectDB::RemoveOne(SimObject* object, std::exception_ptr& error)
{
    // Every step runs even when a subscriber throws: the object must never be
    // left half removed. The first exception is handed back to the caller.
    FirstError steps;
    steps.Keep(error);
    const int index = object->GetIndex();
    const ObjectDescription* description = FindDescription(index);
    std::shared_ptr<SimObject> owner = description ? description->GetOwner() : nullptr;

    steps.Run([&] { SendObjectsMsg(ObjectPreRemoveMsg::S_typeId, {object}); });
    steps.Run([&] { object->LeaveObjectDB(*this); });
    if (const ObjectDescription* left = FindDescription(index); left && left->GetObject() == object)
        UnregisterObject(object);  // the detach chain stopped early
    steps.Run([&] { SendObjectsMsg(ObjectRemoveMsg::S_typeId, {object}); });
    steps.Run([&] { DropChangedObject(object); });
    error = steps.Take();
    return owner;
}

std::shared_ptr<SimObject> ObjectDB::RemoveObject(SimObject* object)
{
    std::exception_ptr error;
    std::shared_ptr<SimObject> owner = RemoveObject(object, error);
    if (error)
        std::rethrow_exception(error);
    return owner;
}

std::shared_ptr<SimObject> ObjectDB::RemoveObject(SimObject* object, std::exception_ptr& error)
{
    if (object == nullptr || object->GetObjectDB() != this)
        return nullptr;
    FirstError steps;
    steps.Run([&] { ClearReferencesTo(object); });
    steps.Run([&] { DeselectObjects(selection_.get(), {object}); });
    error = steps.Take();
    return RemoveOne(object, error);
}

void ObjectDB::DeleteObject(SimObject* object)
{
    if (object == nullptr || object->GetObjectDB() != this)
        return;
    if (object->IsInitialized())
        object->Uninit();
    std::exception_ptr error;
    RemoveObject(object, error).reset();
    if (error)
        std::rethrow_exception(error);
}

void ObjectDB::DeleteObjectAt(int index)
{
    DeleteObject(GetObjectByIndex(index));
}

std::vector<std::shared_ptr<SimObject>> ObjectDB::RemoveObjects(const std::vector<SimObject*>& objects)
{
    std::exception_ptr error;
    std::vector<std::shared_ptr<SimObject>> owners = RemoveObjects(objects, error);
    if (error)
        std::rethrow_exception(error);
    return owners;
}

std::vector<std::shared_ptr<SimObject>> ObjectDB::RemoveObjects(const std::vector<SimObject*>& objects,
                                                                std::exception_ptr& firstError)
{
    std::vector<std::shared_ptr<SimObject>> owners;
    if (objects.empty())
        return owners;

    // Objects of another database, and repeats, would be detached twice.
    std::vector<SimObject*> taken;
    std::unordered_set<const SimObject*> seen;
    for (SimObject* object : objects)
        if (object != nullptr && object->GetObjectDB() == this && seen.insert(object).second)
            taken.push_back(object);

    FirstError error;
    const bool opened = BeginChangeBatch();
    error.Run([&] { ClearReferencesToObjects(taken); });
    error.Run([&] { DeselectObjects(selection_.get(), taken); });
    error.Run([&] { SendObjectsMsg(ObjectPreRemoveMsg::S_typeId, taken); });
    for (SimObject* object : taken) {
        const int index = object->GetIndex();
        const ObjectDescription* description = FindDescription(index);
        owners.push_back(description ? description->GetOwner() : nullptr);
        error.Run([&] { object->LeaveObjectDB(*this); });
        if (const ObjectDescription* left = FindDescription(index); left && left->GetObject() == object)
            UnregisterObject(object);
    }
    error.Run([&] { SendObjectsMsg(ObjectRemoveMsg::S_typeId, taken); });
    for (SimObject* object : taken)
        error.Run([&] { DropChangedObject(object); });
    error.Run([&] { EndChangeBatch(opened); });
    firstError = error.Take();
    return owners;
}

void ObjectDB::DeleteObjects(const std::vector<SimObject*>& objects)
{
    if (objects.empty())
        return;
    for (SimObject* object : objects)
        if (object != nullptr && object->GetObjectDB() == this && object->IsInitialized())
            object->Uninit();
    std::exception_ptr error;
    std::vector<std::shared_ptr<SimObject>> owners = RemoveObjects(objects, error);
    // Deleted in list order.
    for (std::shared_ptr<SimObject>& owner : owners)
        owner.reset();
    if (error)
        std::rethrow_exception(error);
}

std::shared_ptr<SimObject> ObjectDB::ReplaceObject(std::shared_ptr<SimObject> object)
{
    if (!object)
        return nullptr;
    SimObject* old = GetObjectById(object->GetGlobalID());
    if (old == nullptr) {
        AddObject(std::move(object));
        return nullptr;
    }
    object->SetIndex(old->GetIndex());
    ObjectDescription* description = FindDescription(old->GetIndex());
    if (description == nullptr) {
        AddObject(std::move(object));
        return nullptr;
    }

    // The users' values are kept and stored back once the new object is in,
    // so that what they hold survives the exchange.
    std::vector<std::pair<int, std::unique_ptr<Attribute>>> kept;
    for (const auto& [use, tags] : description->GetUsers()) {
        SimObject* user = GetObjectByIndex(use.userIndex);
        const Attribute* attribute = user ? user->FindAttribute(use.attributeTypeId) : nullptr;
        if (attribute != nullptr)
            kept.emplace_back(use.userIndex, std::unique_ptr<Attribute>(attribute->Clone()));
    }

    // The users still hold the shared identifier, so their records pass to the
    // new object; else a later removal of it would leave their references
    // behind. The old description, and its map, goes with the old object.
    const ObjectDescription::UsersMap users = description->GetUsers();

    std::exception_ptr error;
    std::shared_ptr<SimObject> oldOwner = RemoveOne(old, error);
    if (AddObject(object)) {
        if (ObjectDescription* added = FindDescription(object->GetIndex())) {
            for (const auto& [use, tags] : users)
                if (GetObjectByIndex(use.userIndex) != nullptr)
                    added->GetUsers().emplace(use, tags);
        }
    }

    for (auto& [userIndex, copy] : kept) {
        SimObject* user = GetObjectByIndex(userIndex);
        Attribute* attribute = user ? user->FindAttributeForUpdate(copy->GetTypeId()) : nullptr;
        if (attribute != nullptr)
            attribute->SetData(copy->GetData());
    }
    if (error)
        std::rethrow_exception(error);
    return oldOwner;
}

void ObjectDB::Clear()
{
    FirstError error;
    // Everything goes, components of unselected objects too: a project opened
    // next reuses the stored indexes, and must not find old highlights on them.
    error.Run([&] { selection_->Clear(); });
    // Emptied first, so that deleting objects does not make every user rewrite
    // its attributes for each of them.
    for (auto& entry : indexMap_)
        entry.second->GetUsers().clear();

    for (const int index : GetAllObjectIndexes())
        error.Run([&] { DeleteObjectAt(index); });
    error.Run([&] { SendMsg(ObjectDBClearMsg()); });
    error.Rethrow();
}

void ObjectDB::DeselectObjects(Selection* selection, const std::vector<SimObject*>& objects)
{
    if (selection == nullptr || objects.empty())
        return;
    selection->Remove(objects);
    // A selected object took its components along; those of an object that was
    // not selected itself would otherwise outlive it, and its index can come
    // back with the next project opened.
    for (const SimObject* object : objects)
        selection->ClearComponents(object);
}

// ---- Identity and names ------------------------------------------------------------

bool ObjectDB::RenameObject(SimObject* object, const std::string& name)
{
    if (object == nullptr || name.empty() || nameMap_.count(name) != 0)
        return false;
    const std::string& current = object->GetName();
    if (!current.empty()) {
        const auto entry = nameMap_.find(current);
        // Only the object's own entry: an unregistered name of one kind may be
        // the registered name of another object.
        if (entry != nameMap_.end() && entry->second == object->GetIndex())
            nameMap_.erase(entry);
    }
    nameMap_.emplace(name, object->GetIndex());
    object->StoreName(name);
    return true;
}

bool ObjectDB::SetObjectGlobalID(SimObject* object, const qx::GlobalID& id)
{
    if (object == nullptr || IsNil(id) || idMap_.count(id) != 0)
        return false;
    const qx::GlobalID& current = object->GetGlobalID();
    if (!IsNil(current)) {
        const auto entry = idMap_.find(current);
        if (entry != idMap_.end() && entry->second == object->GetIndex())
            idMap_.erase(entry);
    }
    idMap_.emplace(id, object->GetIndex());
    object->StoreGlobalID(id);
    return true;
}

bool ObjectDB::SetObjectIndex(SimObject*, int)
{
    return false;
}

std::string ObjectDB::MakeUniqueName(const std::string& name, int start) const
{
    return UniqueNameFrom(nameMap_, name, start);
}

std::vector<std::string> ObjectDB::MakeUniqueNames(const std::string& name, int count, int start) const
{
    std::vector<std::string> names;
    const std::size_t tailLength = NumericTailLength(name);
    long long counter = start;
    if (tailLength > 0) {
        const std::optional<int> tail = ReadTail(name.substr(name.size() - tailLength));
        counter = tail ? *tail : start;
    }
    counter = std::max({counter, static_cast<long long>(start), 1LL});
    std::string working = name;
    for (int i = 0; i < count; ++i) {
        std::string result = UniqueNameFrom(nameMap_, working, counter);
        const std::size_t resultTail = NumericTailLength(result);
        const std::string stem = result.substr(0, result.size() - resultTail);
        if (resultTail > 0) {
            const std::optional<long long> tail = ReadCounterTail(result.substr(stem.size()));
            counter = tail.value_or(counter) + 1;
        }
        working = stem + std::to_string(counter);
        names.push_back(std::move(result));
    }
    return names;
}

// ---- Registration --------------------------------------------------------------------

bool ObjectDB::RegisterObject(SimObject* object)
{
    if (object == nullptr)
        return false;
    const int index = object->GetIndex();
    const auto [entry, inserted] = indexMap_.try_emplace(index, nullptr);
    if (!inserted) {
        const SimObject* existing = entry->second->GetObject();
        const std::string text =
            FormatArgs("Internal DB: Attempt to add new %1 using existing ID: new=(%2,%3), existing=(%4,%5).",
                       {object->GetTypeDisplayName(), object->GetName(), IntToString(index), existing->GetName(),
                        IntToString(existing->GetIndex())});
        zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
        return false;
    }
    entry->second = std::make_unique<ObjectDescription>(object);

    bool result = true;
    const qx::GlobalID& id = object->GetGlobalID();
    if (!IsNil(id)) {
        const auto [idEntry, idInserted] = idMap_.try_emplace(id, index);
        if (!idInserted) {
            const SimObject* existing = GetObjectByIndex(idEntry->second);
            const std::string text = FormatArgs(
                "Internal DB: Attempt to add new object %1 using existing GlobalID: new=(%2,%3), existing=(%4).",
                {object->GetTypeDisplayName(), object->GetName(), qx::GlobalIDToString(id),
                 existing ? existing->GetName() : std::string("<invalid>")});
            zr::GlobalLog().WriteLevel(zr::kLogWarning) << text << std::endl;
            result = false;
        }
    }

    const std::string name = object->GetName();
    if (!name.empty() && HasProjectObjectTrait(*object)) {
        if (nameMap_.count(name) == 0) {
            nameMap_.emplace(name, index);
        } else {
            std::string unique = MakeUniqueName(name, 1);
            nameMap_.emplace(unique, index);
            object->StoreName(unique);
        }
    }
    return result;
}

SimObject* ObjectDB::UnregisterObject(SimObject* object)
{
    if (object == nullptr)
        return nullptr;
    const int index = object->GetIndex();
    const auto entry = indexMap_.find(index);
    if (entry == indexMap_.end() || entry->second->GetObject() != object) {
        ObjectTable::WriteMissingObjectWarning(object->GetName(), index);
        return nullptr;
    }
    // The caller holds its own owning reference while the object leaves, so
    // dropping the description's one here does not destroy the object.
    indexMap_.erase(entry);

    // Entries are erased only when they are the object's own: after a clash
    // the identifier may belong to another object.
    const qx::GlobalID& id = object->GetGlobalID();
    if (!IsNil(id)) {
        const auto idEntry = idMap_.find(id);
        if (idEntry != idMap_.end() && idEntry->second == index)
            idMap_.erase(idEntry);
    }
    // Any kind: a rename registers names of kinds that add time does not.
    const std::string& name = object->GetName();
    if (!name.empty()) {
        const auto nameEntry = nameMap_.find(name);
        if (nameEntry != nameMap_.end() && nameEntry->second == index)
            nameMap_.erase(nameEntry);
    }
    return object;
}

// ---- Change batches ----------------------------------------------------------------------

bool ObjectDB::BeginChangeBatch()
{
    changeLock_.Lock();
    const bool opened = !batchOpen_;
    if (opened) {
        changedObjects_.clear();
        batchOpen_ = true;
    }
    changeLock_.Unlock();
    return opened;
}

void ObjectDB::EndChangeBatch(bool opened)
{
    if (!opened)
        return;
    std::vector<SimObject*> changed;
    changeLock_.Lock();
    if (batchOpen_) {
        batchOpen_ = false;
        changed.reserve(changedObjects_.size());
        for (const auto& entry : changedObjects_)
            changed.push_back(entry.second);
        changedObjects_.clear();
    }
    changeLock_.Unlock();
    // The hooks run outside the lock: they may mark or send.
    for (SimObject* object : changed)
        object->ClearChanged();
}

bool ObjectDB::IsChangeBatchOpen() const
{
    changeLock_.Lock();
    const bool open = batchOpen_;
    changeLock_.Unlock();
    return open;
}

void ObjectDB::MarkObjectChanged(SimObject* object)
{
    if (object == nullptr)
        return;
    changeLock_.Lock();
    const bool mark = batchOpen_ && !object->IsChanged() &&
                      changedObjects_.emplace(object->GetIndex(), object).second;
    changeLock_.Unlock();
    if (mark)
        object->MarkChanged();
}

void ObjectDB::DropChangedObject(SimObject* object)
{
    if (object == nullptr || !object->IsChanged())
        return;
    object->ClearChanged();
    changeLock_.Lock();
    if (batchOpen_)
        changedObjects_.erase(object->GetIndex());
    changeLock_.Unlock();
}

// ---- Notifiers ----------------------------------------------------------------------------

void ObjectDB::NotifyChange(SimObject* object)
{
    if (object == nullptr)
        return;
    MarkObjectChanged(object);
    SendMsg(ObjectChangeMsg(object));
}

void ObjectDB::NotifyGeometryChange(SimObject* object, const std::shared_ptr<const Body>& oldGeometry)
{
    if (object == nullptr)
        return;
    MarkObjectChanged(object);
    SendMsg(ObjectChangeMsg::ForGeometry(object, oldGeometry));
    SendMsg(ObjectGeometryChangeMsg(object, oldGeometry));
}

void ObjectDB::NotifyNameChange(SimObject* object, const std::string& oldName)
{
    if (object == nullptr)
        return;
    // A rename is not a change of the batch: it does not mark the object.
    SendMsg(ObjectChangeMsg::ForName(object, oldName));
    SendMsg(ObjectNameChangeMsg(object, oldName));
}

void ObjectDB::NotifyAttributeChange(SimObject* object, const Attribute& attribute, const AttributeData& previous)
{
    if (object == nullptr)
        return;
    MarkObjectChanged(object);
    SendMsg(ObjectChangeMsg::ForAttribute(object, &attribute, previous));
    SendMsg(ObjectAttributeChangeMsg(object, &attribute, previous));
}

// ---- Message manager hooks -------------------------------------------------------------------

void ObjectDB::Init()
{
    Clear();
}

void ObjectDB::Uninit()
{
    std::exception_ptr error;
    try {
        Clear();
    } catch (...) {
        error = std::current_exception();
    }
    MsgManager::Uninit();
    if (error)
        std::rethrow_exception(error);
}
