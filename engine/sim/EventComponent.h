#pragma once

// A component owned by an event: it carries what the event hands to every
// component (its name for log lines, the index of the creating event that is
// stamped on created agents, a source text, and the event's random
// generator, shared by all its components).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/sim/ObjectComponent.h"

class RandomGenerator;

class EventComponent : public ObjectComponent {
public:
    explicit EventComponent(std::string name = std::string());
    ~EventComponent() override;

    /// Copies name, creator index and source text; the generator becomes a
    /// clone of the other's (same sequence, never shared). False when the
    /// other is no event component.
    bool CopyFrom(const ObjectComponent& other) override;

    /// True when there are settings to initialise with.
    virtual bool CanInitialize(const Settings* settings) const;
    virtual void SetName(const std::string& name);
    virtual void SetCreatorIndex(std::int32_t index);
    virtual void SetRandomGenerator(std::shared_ptr<RandomGenerator> generator);
    virtual void SetSourceText(const std::string& text);
    /// Fills each setting the child lacks (empty name, negative creator
    /// index, empty source text, no generator) from this component, through
    /// the child's own setters.
    virtual void ApplyDefaultsTo(EventComponent* child) const;

    const std::string& GetName() const { return name_; }
    std::int32_t GetCreatorIndex() const { return creatorIndex_; }
    const std::string& GetSourceText() const { return sourceText_; }
    const std::shared_ptr<RandomGenerator>& GetRandomGenerator() const { return random_; }
    /// The generator, for a component that must draw; throws when the owner
    /// gave none.
    RandomGenerator& RequireRandomGenerator() const;

private:
    std::shared_ptr<RandomGenerator> random_;
    std::string name_;
    std::int32_t creatorIndex_ = -1;
    std::string sourceText_;
};
