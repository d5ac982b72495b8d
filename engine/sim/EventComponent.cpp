#include "engine/sim/EventComponent.h"

#include <utility>

#include "core/Exception.h"
#include "core/RandomGenerator.h"

EventComponent::EventComponent(std::string name) : name_(std::move(name)) {}

EventComponent::~EventComponent() = default;

bool EventComponent::CopyFrom(const ObjectComponent& other)
{
    if (!ObjectComponent::CopyFrom(other))
        return false;
    const auto* source = dynamic_cast<const EventComponent*>(&other);
    if (source == nullptr)
        return false;
    if (source != this) {
        name_ = source->name_;
        sourceText_ = source->sourceText_;
    }
    creatorIndex_ = source->creatorIndex_;
    random_ = source->random_ ? std::shared_ptr<RandomGenerator>(source->random_->Clone()) : nullptr;
    return true;
}

bool EventComponent::CanInitialize(const Settings* settings) const
{
    return settings != nullptr;
}

void EventComponent::SetName(const std::string& name)
{
    name_ = name;
}

void EventComponent::SetCreatorIndex(std::int32_t index)
{
    creatorIndex_ = index;
}

void EventComponent::SetRandomGenerator(std::shared_ptr<RandomGenerator> generator)
{
    random_ = std::move(generator);
}

void EventComponent::SetSourceText(const std::string& text)
{
    sourceText_ = text;
}

void EventComponent::ApplyDefaultsTo(EventComponent* child) const
{
    if (child == nullptr)
        return;
    if (child->GetName().empty())
        child->SetName(name_);
    if (child->GetCreatorIndex() < 0)
        child->SetCreatorIndex(creatorIndex_);
    if (child->GetSourceText().empty())
        child->SetSourceText(sourceText_);
    if (!child->GetRandomGenerator())
        child->SetRandomGenerator(random_);
}

RandomGenerator& EventComponent::RequireRandomGenerator() const
{
    if (!random_)
        throw zr::Exception("The component \"" + name_ + "\" has no random generator.");
    return *random_;
}
