// Every kind the object factory builds comes back from every stored form of
// the project document as the same object: kind, sub-kind, name, index,
// identifier and attributes. Kinds added to the factory's list are covered
// without touching this test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/CuboidGeometry.h"
#include "model/objects/SimObject.h"
#include "model/scene/SceneObject.h"
#include "model/scene/BuiltInObjectKinds.h"
#include "project/StoredProjectForm.h"
#include "tests/project/ProjectFormFixtures.h"

namespace {

using namespace formtest;

TEST(BuiltInKindsStoredForms, EveryFactoryKindComesBackFromEveryForm)
{
    ObjectDB db;
    Settings settings;
    int number = 0;
    for (const ObjectKind& kind : BuiltInObjectKinds()) {
        std::shared_ptr<SimObject> object(kind.create());
        ASSERT_NE(object, nullptr);
        object->SetName("Kind " + std::to_string(++number));
        // Scene kinds carry a shape, so their geometry is part of the trip.
        if (SceneObject* scene = object->AsSceneObject()) {
            auto* box = new geometry::CuboidGeometry(BoundingBox3d(Vec3d(0, 0, 0), Vec3d(2, 1, 3 + number)));
            scene->SetGeometry(box, false);
        }
        ASSERT_TRUE(db.AddObject(object)) << object->GetName();
    }
    ASSERT_GT(number, 0);

    for (Form form : {Form::Text, Form::Zipped, Form::Locked}) {
        SCOPED_TRACE(FormName(form));
        // The reader recognises the form from the bytes and makes objects
        // through the factory, as opening a project file does.
        auto reader = MakeStoredProjectData(Save(form, db, settings));
        ObjectDB back;
        Settings backSettings;
        IssueSet issues;
        reader->Open(back, backSettings, issues);
        EXPECT_TRUE(issues.IsEmpty());
        ASSERT_EQ(back.GetObjectCount(), db.GetObjectCount());
        for (int i = 1; i <= number; ++i) {
            const std::string name = "Kind " + std::to_string(i);
            SCOPED_TRACE(name);
            const SimObject* original = db.GetObjectByName(name);
            const SimObject* copy = back.GetObjectByName(name);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->GetTypeId(), original->GetTypeId());
            EXPECT_EQ(copy->GetSubTypeId(), original->GetSubTypeId());
            EXPECT_EQ(copy->GetIndex(), original->GetIndex());
            EXPECT_EQ(copy->GetGlobalID(), original->GetGlobalID());
            EXPECT_TRUE(copy->Equals(original));
        }
    }
}

}  // namespace
