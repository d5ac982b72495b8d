#include "model/scene/Collection.h"

#include "attributes/Attribute.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTable.h"
#include "model/scene/CollectionAttr.h"
#include "model/scene/GroupKindNames.h"

Collection::Collection(const qx::GlobalID& globalId, int index, std::string name)
    : GroupObject(globalId, index, std::move(name))
{
    AddAttribute(std::make_unique<CollectionAttr::BaseMembers>());
}

Collection::~Collection()
{
    SimObject::Uninit();
}

SimObject* Collection::CreateBlank() const
{
    return new Collection();
}

void Collection::AttachToObjectDB(ObjectDB& db)
{
    ObjectTable::Add<Collection>(db, this);
}

void Collection::DetachFromObjectDB(ObjectDB& db)
{
    ObjectTable::Remove<Collection>(db, this);
}

int Collection::GetGroupType() const
{
    return GroupKindCollection;
}

int Collection::GetMembersAttributeId() const
{
    return CollectionAttr::BaseMembers::TypeId();
}

WeightedGlobalIDVector Collection::GetBaseMembers() const
{
    return GetAttributeData(CollectionAttr::BaseMembers::TypeId()).GetWeightedGlobalIDVector();
}

void Collection::SetBaseMembers(const WeightedGlobalIDVector& members)
{
    if (Attribute* attribute = FindAttributeForUpdate(CollectionAttr::BaseMembers::TypeId()))
        attribute->SetValue<WeightedGlobalIDVector>(members);
}

bool Collection::UsesManualWeights() const
{
    return GetBaseMembers().GetWeightingType() == WeightedGlobalIDVector::WeightedChoiceManual;
}

void Collection::SetAutomaticWeights()
{
    const WeightedGlobalIDVector current = GetBaseMembers();
    // Built from the raw lists: going through a kind change would reset the
    // weights, and they are kept for a later return to manual weights.
    SetBaseMembers(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, current.GetGlobalIDs(),
                                          current.GetWeights()));
}

void Collection::SetManualWeights(double weight)
{
    const std::vector<qx::GlobalID> ids = GetBaseMembers().GetGlobalIDs();
    SetBaseMembers(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, ids,
                                          std::vector<double>(ids.size(), weight)));
}
