#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/FineRandomGenerator.h"
#include "engine/sim/EventComponent.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"

namespace {

struct Part : EventComponent {
    using EventComponent::EventComponent;
    std::unique_ptr<ObjectComponent> Clone() const override { return std::make_unique<Part>(); }
};

struct Plain : ObjectComponent {
    std::unique_ptr<ObjectComponent> Clone() const override { return std::make_unique<Plain>(); }
};

TEST(EventComponent, DefaultsFillOnlyWhatTheChildLacks)
{
    auto random = std::make_shared<FineRandomGenerator>(7);
    Part owner("Arrivals");
    owner.SetCreatorIndex(4);
    owner.SetSourceText("timetable.csv");
    owner.SetRandomGenerator(random);

    Part empty;
    owner.ApplyDefaultsTo(&empty);
    EXPECT_EQ(empty.GetName(), "Arrivals");
    EXPECT_EQ(empty.GetCreatorIndex(), 4);
    EXPECT_EQ(empty.GetSourceText(), "timetable.csv");
    EXPECT_EQ(empty.GetRandomGenerator(), random);  // shared

    auto ownRandom = std::make_shared<FineRandomGenerator>(9);
    Part configured("Own");
    configured.SetCreatorIndex(0);
    configured.SetSourceText("own.csv");
    configured.SetRandomGenerator(ownRandom);
    owner.ApplyDefaultsTo(&configured);
    EXPECT_EQ(configured.GetName(), "Own");
    EXPECT_EQ(configured.GetCreatorIndex(), 0);
    EXPECT_EQ(configured.GetSourceText(), "own.csv");
    EXPECT_EQ(configured.GetRandomGenerator(), ownRandom);
    owner.ApplyDefaultsTo(nullptr);
}

TEST(EventComponent, CopyGetsItsOwnGeneratorContinuingTheSameSequence)
{
    Part source("Gate");
    source.SetCreatorIndex(2);
    source.SetRandomGenerator(std::make_shared<FineRandomGenerator>(11));
    source.GetRandomGenerator()->NextUniform();

    Part copy;
    ASSERT_TRUE(copy.CopyFrom(source));
    EXPECT_EQ(copy.GetName(), "Gate");
    EXPECT_EQ(copy.GetCreatorIndex(), 2);
    ASSERT_NE(copy.GetRandomGenerator(), nullptr);
    EXPECT_NE(copy.GetRandomGenerator(), source.GetRandomGenerator());
    EXPECT_EQ(copy.GetRandomGenerator()->NextUniform(), source.GetRandomGenerator()->NextUniform());

    const auto before = source.GetRandomGenerator();
    ASSERT_TRUE(source.CopyFrom(source));
    EXPECT_EQ(source.GetName(), "Gate");
    EXPECT_NE(source.GetRandomGenerator(), before);

    Part noGenerator;
    Part target;
    target.SetRandomGenerator(std::make_shared<FineRandomGenerator>(1));
    ASSERT_TRUE(target.CopyFrom(noGenerator));
    EXPECT_EQ(target.GetRandomGenerator(), nullptr);

    Plain plain;
    EXPECT_FALSE(target.CopyFrom(plain));
}

TEST(EventComponent, LifecycleAndChildren)
{
    Part component;
    Settings settings;
    EXPECT_FALSE(component.CanInitialize(nullptr));
    EXPECT_TRUE(component.CanInitialize(&settings));
    EXPECT_FALSE(component.Init(nullptr, &settings));
    EXPECT_TRUE(component.IsInitialized());  // so Uninit still tears down
    EXPECT_TRUE(component.Uninit());
    EXPECT_TRUE(component.Init(std::make_shared<ObjectDB>(), &settings));
    Part other;
    ASSERT_TRUE(component.CopyFrom(other));
    EXPECT_FALSE(component.IsInitialized());

    std::vector<ObjectComponent*> list{nullptr};
    EXPECT_EQ(component.GetComponents(list), 0);
    EXPECT_EQ(list.size(), 1u);
    component.AddComponent(nullptr);
    for (int i = 0; i < 3; ++i)
        component.AddComponent(std::make_unique<Plain>());
    EXPECT_EQ(component.GetComponents(list), 3);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], nullptr);
    component.DeleteComponents();
    component.DeleteComponents();
    list.clear();
    EXPECT_EQ(component.GetComponents(list), 0);
}

}  // namespace
