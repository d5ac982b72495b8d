#pragma once

// A project of four stand-in portals (reference geometry named A to D; any
// kind serves, since the origin and destination filters wait for the
// object-filter family) and a journey and a circulate event.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "attributes/Attribute.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/events/CirculateEvent.h"
#include "model/events/EventAttr.h"
#include "model/events/JourneyEvent.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "tests/support/NumberedId.h"

namespace eventtest {

struct EventFixture : ::testing::Test {
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            auto portal = std::make_shared<GenericReferenceGeometry>(
                qxtest::IdEndingIn(static_cast<std::uint8_t>(i + 1)), i, std::string(1, static_cast<char>('A' + i)));
            ASSERT_TRUE(db.AddObject(portal));
            portal->Init(settings);
            portals.push_back(portal.get());
        }
        journey = std::make_shared<JourneyEvent>(qxtest::IdEndingIn(20), 20, "Journey");
        ASSERT_TRUE(db.AddObject(journey));
        journey->Init(settings);
        circulate = std::make_shared<CirculateEvent>(qxtest::IdEndingIn(21), 21, "Circulate");
        ASSERT_TRUE(db.AddObject(circulate));
        circulate->Init(settings);
    }

    qx::GlobalID Id(int i) const { return portals[static_cast<std::size_t>(i)]->GetGlobalID(); }
    std::vector<qx::GlobalID> Ids(std::initializer_list<int> indices) const
    {
        std::vector<qx::GlobalID> ids;
        for (int i : indices)
            ids.push_back(Id(i));
        return ids;
    }

    static Attribute& Attr(SimObject& object, int typeId)
    {
        Attribute* attribute = object.FindAttributeForUpdate(typeId);
        if (attribute == nullptr)
            throw std::runtime_error("the object lacks the attribute");
        return *attribute;
    }
    static void SetList(SimObject& object, int typeId, const std::vector<qx::GlobalID>& ids)
    {
        Attr(object, typeId).SetValue<WeightedGlobalIDVector>(
            WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, ids, std::vector<double>(ids.size(), 1.0)));
    }
    static void SetValues(SimObject& object, int typeId, const std::vector<double>& values)
    {
        DoubleVectorAttributeData value;
        value.SetVectorDouble(values);
        Attr(object, typeId).SetData(value);
    }
    static std::vector<double> Values(const SimObject& object, int typeId)
    {
        return object.GetAttributeData(typeId).GetVectorDoubleCopy();
    }

    Settings settings;
    ObjectDB db;
    std::vector<SimObject*> portals;
    std::shared_ptr<JourneyEvent> journey;
    std::shared_ptr<CirculateEvent> circulate;
};

}  // namespace eventtest
