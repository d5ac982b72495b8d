#include "model/setup/NetworkObjectDB.h"

#include <unordered_set>

#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectKindTables.h"
#include "model/objects/ObjectTable.h"
#include "model/objects/SimObject.h"
#include "model/objects/ObjectFilter.h"
#include "model/scene/GroupObject.h"
#include "model/setup/Network.h"

int GatherNetworkActorIndexesFromIds(const ObjectDB& db, const std::vector<qx::GlobalID>& ids,
                                     std::vector<int>& out, const ObjectFilter* filter)
{
    const KindTable<NetworkActor>& actors = db.GetKindTable<NetworkActor>();
    std::unordered_set<int> taken;
    int appended = 0;
    const auto take = [&](int index) {
        if (actors.count(index) != 0 && taken.insert(index).second) {
            out.push_back(index);
            ++appended;
        }
    };
    for (const qx::GlobalID& id : ids) {
        const SimObject* object = db.GetObjectById(id);
        if (object == nullptr)
            continue;
        if (const GroupObject* group = object->AsGroupObject()) {
            if (filter != nullptr && !filter->IncludeObject(object))
                continue;
            group->ForEachMember([&](SimObject* member) {
                if (member != nullptr && (filter == nullptr || filter->IncludeObject(member)))
                    take(member->GetIndex());
            });
        } else {
            take(object->GetIndex());
        }
    }
    return appended;
}

int GatherNetworkActorsFromIds(const ObjectDB& db, const std::vector<qx::GlobalID>& ids,
                               std::vector<NetworkActor*>& out, const ObjectFilter* filter)
{
    std::vector<int> indexes;
    const int count = GatherNetworkActorIndexesFromIds(db, ids, indexes, filter);
    const KindTable<NetworkActor>& actors = db.GetKindTable<NetworkActor>();
    for (int index : indexes)
        out.push_back(actors.at(index));
    return count;
}

Network* RemoveNetwork(ObjectDB& db, Network* network)
{
    return ObjectTable::Remove<Network>(db, network);
}
