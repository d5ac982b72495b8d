#include "model/scene/SceneObjectRTree.h"

#include "model/scene/SceneObject.h"

bool SceneObjectRTree::IsValidBox(const BoundingBox3d& box)
{
    // Written as "max >= min" so that a NaN on either side fails.
    return box.max.x >= box.min.x && box.max.y >= box.min.y && box.max.z >= box.min.z;
}

BoundingBox3d SceneObjectRTree::CurrentBox(SceneObject* object)
{
    object->UpdateHandles();
    return object->GetBoundingBox();
}

void SceneObjectRTree::Insert(const BoundingBox3d& box, SceneObject* object)
{
    const double min[3] = {box.min.x, box.min.y, box.min.z};
    const double max[3] = {box.max.x, box.max.y, box.max.z};
    tree_.Insert(min, max, object);
}

void SceneObjectRTree::Erase(const BoundingBox3d& box, SceneObject* object)
{
    const double min[3] = {box.min.x, box.min.y, box.min.z};
    const double max[3] = {box.max.x, box.max.y, box.max.z};
    tree_.Remove(min, max, object);
}

void SceneObjectRTree::AddObject(SceneObject* object)
{
    if (object == nullptr)
        return;
    const BoundingBox3d box = CurrentBox(object);
    if (!IsValidBox(box))
        return;
    Insert(box, object);
    boxes_[object->GetIndex()] = box;
}

void SceneObjectRTree::RemoveObject(SceneObject* object)
{
    if (object == nullptr)
        return;
    const auto entry = boxes_.find(object->GetIndex());
    if (entry == boxes_.end())
        return;
    Erase(entry->second, object);
    boxes_.erase(entry);
}

void SceneObjectRTree::UpdateObject(SceneObject* object)
{
    if (object == nullptr)
        return;
    const auto entry = boxes_.find(object->GetIndex());
    if (entry == boxes_.end())
        return;
    Erase(entry->second, object);
    const BoundingBox3d box = CurrentBox(object);
    if (IsValidBox(box)) {
        Insert(box, object);
        entry->second = box;
    } else {
        boxes_.erase(entry);
    }
}

void SceneObjectRTree::GetObjects(const BoundingBox3d& box, double margin, std::vector<SceneObject*>& out) const
{
    if (!IsValidBox(box))
        return;
    const double min[3] = {box.min.x - margin, box.min.y - margin, box.min.z - margin};
    const double max[3] = {box.max.x + margin, box.max.y + margin, box.max.z + margin};
    tree_.Search(min, max, [&out](SceneObject* const& object) {
        out.push_back(object);
        return true;
    });
}

void SceneObjectRTree::GetObjects(const BoundingBox3d& box, std::vector<SceneObject*>& out) const
{
    GetObjects(box, static_cast<double>(0.001f), out);
}

void SceneObjectRTree::Clear()
{
    tree_.RemoveAll();
    boxes_.clear();
}

bool SceneObjectRTree::Contains(const SceneObject* object) const
{
    return object != nullptr && boxes_.count(object->GetIndex()) != 0;
}
