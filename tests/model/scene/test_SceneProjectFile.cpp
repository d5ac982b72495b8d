#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "attributes/Attribute.h"
#include "core/Vec3d.h"
#include "model/scene/Body.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "model/scene/DrawingReferenceGeometry.h"
#include "model/scene/GenericReferenceGeometry.h"
#include "model/scene/ReferenceGeometryAttr.h"
#include "project/QXProjectData.h"
#include "tests/model/SceneTestKinds.h"

namespace {

namespace fs = std::filesystem;
using simobjecttest::MakeId;

// A project reader given no object creator makes the objects through the
// object factory, reference geometry and its body included.
TEST(SceneProjectFileTest, ReaderCreatesReferenceGeometryThroughTheFactory)
{
    const fs::path folder = fs::temp_directory_path() / ("qx_scene_project_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "reference.qxp").string();

    ObjectDB db;
    auto mesh = std::make_shared<GenericReferenceGeometry>(MakeId(1), 1, "Mesh");
    mesh->ResetGeometryAtIndex(0, scenetest::MakeTriangle(Vec3d(1.0, 2.0, 3.0)));
    mesh->FindAttributeForUpdate(ReferenceGeometryAttr::Locked::TypeId())->SetValue<bool>(true);
    ASSERT_TRUE(db.AddObject(mesh));
    ASSERT_TRUE(db.AddObject(std::make_shared<DrawingReferenceGeometry>(MakeId(2), 2, "Plan")));
    Settings settings;
    QXProjectData(path).Save(db, settings);

    ObjectDB back;
    Settings backSettings;
    IssueSet issues;
    QXProjectData(path).Open(back, backSettings, issues);
    ASSERT_EQ(back.GetObjectCount(), 2);
    auto* meshBack = dynamic_cast<GenericReferenceGeometry*>(back.GetObjectByName("Mesh"));
    ASSERT_NE(meshBack, nullptr);
    EXPECT_TRUE(meshBack->IsLocked());
    EXPECT_TRUE(meshBack->GetBody()->Equals(mesh->GetBody()));
    EXPECT_NE(dynamic_cast<DrawingReferenceGeometry*>(back.GetObjectByName("Plan")), nullptr);

    fs::remove_all(folder);
}

}  // namespace
