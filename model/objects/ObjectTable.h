#pragma once

// Level operations over the per-kind tables (model/ObjectKindTables.h).
//
// Every concrete object class enters and leaves the database from its two
// hooks by running the level operation of its own table:
//
//     void StairActor::AttachToObjectDB(ObjectDB& db) { ObjectTable::Add<StairActor>(db, this); }
//     void StairActor::DetachFromObjectDB(ObjectDB& db) { ObjectTable::Remove<StairActor>(db, this); }
//
// A level add enters the object into its table and then runs the parent's
// add, ending at the root with the database's RegisterObject; a level removal
// erases the entry and runs the parent's removal, ending at the root with the
// database's UnregisterObject. The templates are instantiated in the hook's
// own file, where the class is complete, so the conversions along the chain
// need no casts. The database type only has to provide GetKindTables(),
// RegisterObject(object) -> bool and UnregisterObject(object) -> object or
// null (warning itself when the object is not registered).

#include <cstdint>
#include <string>
#include <type_traits>

#include "model/objects/ObjectKindTables.h"

class ObjectTable {
public:
    /// The level add of T's table. Null: false, without a log line. An index
    /// already held by T's table: the clash warning and false; the parent
    /// levels and the registration are not run. Otherwise true when every
    /// table above accepted it and the registration did.
    template <class T, class DB>
    static bool Add(DB& db, std::type_identity_t<T>* object)
    {
        if (object == nullptr)
            return false;
        using List = typename std::remove_cvref_t<decltype(db.GetKindTables())>::Levels;
        using Parent = KindTableParent<List, T>;
        KindTable<T>& table = db.GetKindTables().template Get<T>();
        const std::int32_t index = object->GetId();
        const auto [entry, inserted] = table.try_emplace(index, object);
        if (!inserted) {
            // Entries that the more derived levels already made stay; the
            // next removal of this index from those tables erases them.
            WriteAddClashWarning(object->GetTypeId(), object->GetName(), index, entry->second->GetName(),
                                 entry->second->GetId());
            return false;
        }
        if constexpr (std::is_void_v<Parent>)
            return db.RegisterObject(object);
        else
            return Add<Parent>(db, object);
    }

    /// The level removal of T's table. Returns the object (as its root class)
    /// once it left this table, every table above and the database's maps;
    /// null, with the missing-object warning, when a table lacks it. Whatever
    /// the table holds under the object's index is erased.
    template <class T, class DB>
    static auto Remove(DB& db, std::type_identity_t<T>* object)
        -> KindTableRoot<typename std::remove_cvref_t<decltype(db.GetKindTables())>::Levels, T>*
    {
        using List = typename std::remove_cvref_t<decltype(db.GetKindTables())>::Levels;
        using Parent = KindTableParent<List, T>;
        using Root = KindTableRoot<List, T>;
        if (object == nullptr)
            return nullptr;
        KindTable<T>& table = db.GetKindTables().template Get<T>();
        const std::int32_t index = object->GetId();
        const auto entry = table.find(index);
        if (entry == table.end()) {
            WriteMissingObjectWarning(object->GetName(), index);
            return nullptr;
        }
        table.erase(entry);
        if constexpr (std::is_void_v<Parent>) {
            Root* root = object;
            return db.UnregisterObject(root) != nullptr ? root : nullptr;
        } else {
            return Remove<Parent>(db, object);
        }
    }

    // Shared level operations that the hooks of several classes call.

    /// Portal and server actors after their own table (and, through the
    /// walkable levels, every walkable actor): network actor, actor, scene
    /// object, then registration.
    template <class DB>
    static bool AddWalkableActor(DB& db, NetworkActor* object)
    {
        return Add<NetworkActor>(db, object);
    }
    /// Escalator, ramp and stair actors after their own table: vertical
    /// circulation element, circulation element, walkable actor, then
    /// AddWalkableActor.
    template <class DB>
    static bool AddCEActor(DB& db, VerticalCEActor* object)
    {
        return Add<VerticalCEActor>(db, object);
    }
    /// Every walkable actor after the levels below the walkable actor.
    template <class DB>
    static SceneObject* RemoveWalkableActor(DB& db, WalkableActor* object)
    {
        return Remove<WalkableActor>(db, object);
    }
    /// The six group classes after their own table.
    template <class DB>
    static GroupObject* RemoveGroupObject(DB& db, GroupObject* object)
    {
        return Remove<GroupObject>(db, object);
    }
    /// Every scene-object class, last.
    template <class DB>
    static SceneObject* RemoveObject(DB& db, SceneObject* object)
    {
        return Remove<SceneObject>(db, object);
    }
    /// Every query class, last.
    template <class DB>
    static query::Query* RemoveObjectForQuery(DB& db, query::Query* object)
    {
        return Remove<query::Query>(db, object);
    }
    /// Every event class, last, and multi-driver events directly.
    template <class DB>
    static Event* RemoveObjectForEvent(DB& db, Event* object)
    {
        return Remove<Event>(db, object);
    }

    /// Typed lookup by index in T's table; null when the table lacks it (the
    /// index may belong to an object of another class).
    template <class T, class DB>
    static T* Find(const DB& db, int index)
    {
        const KindTable<T>& table = db.GetKindTables().template Get<T>();
        const auto entry = table.find(index);
        return entry == table.end() ? nullptr : entry->second;
    }
    /// Typed lookup by identifier: resolved to an index through the database,
    /// then found in T's table.
    template <class T, class DB, class Id>
    static T* FindById(const DB& db, const Id& id)
    {
        const int index = db.GetObjectIndexById(id);
        return index < 0 ? nullptr : Find<T>(db, index);
    }
    /// Typed lookup by name, through the database's name map.
    template <class T, class DB>
    static T* FindByName(const DB& db, const std::string& name)
    {
        const int index = db.GetObjectIndexByName(name);
        return index < 0 ? nullptr : Find<T>(db, index);
    }

    /// "Internal DB: Attempt to add new %1 using existing ID: ..." at warning
    /// level, the kind as a decimal number.
    static void WriteAddClashWarning(int kind, const std::string& newName, int newIndex,
                                     const std::string& existingName, int existingIndex);
    /// "Internal DB: Attempt to remove unknown object %1 with ID %2" at warning level.
    static void WriteMissingObjectWarning(const std::string& name, int index);
};
