#include "engine/sim/ObjectComponent.h"

ObjectComponent::~ObjectComponent()
{
    initialized_ = false;
    DeleteComponents();
}

bool ObjectComponent::CopyFrom(const ObjectComponent&)
{
    if (initialized_)
        Uninit();
    return true;
}

bool ObjectComponent::Init(const std::shared_ptr<ObjectDB>& db, const Settings*)
{
    // Set even without a database, so a later Uninit still tears down.
    initialized_ = true;
    return db != nullptr;
}

bool ObjectComponent::Uninit()
{
    initialized_ = false;
    return true;
}

void ObjectComponent::DeleteComponents()
{
    children_.reset();
}

int ObjectComponent::GetComponents(std::vector<ObjectComponent*>& list) const
{
    if (!children_)
        return 0;
    for (const auto& child : *children_)
        list.push_back(child.get());
    return static_cast<int>(children_->size());
}

void ObjectComponent::AddComponent(std::unique_ptr<ObjectComponent> child)
{
    if (!child)
        return;
    if (!children_)
        children_ = std::make_unique<std::vector<std::unique_ptr<ObjectComponent>>>();
    children_->push_back(std::move(child));
}
