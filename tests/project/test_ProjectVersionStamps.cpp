// The versions a saved project file carries: the build's version as the
// version that wrote it, the stored form's own number as its content version.

#include <gtest/gtest.h>

#include <string>

#include "app/Application.h"
#include "core/VersionText.h"
#include "core/xml/Document.h"
#include "model/issues/IssueSet.h"
#include "project/Project.h"
#include "project/QXProjectData.h"
#include "tests/support/TempFolder.h"

TEST(ProjectVersionStamps, ASavedFileCarriesTheBuildVersionAndTheStoredFormsVersion)
{
    qxtest::TempFolder folder;
    const std::string path = folder.File("stamped.qxp");
    Project project;
    project.New();
    ASSERT_TRUE(project.SaveToFile(path));

    xml::Document saved;
    ASSERT_TRUE(saved.LoadFromFile(path, false));
    EXPECT_EQ(saved.GetRuntimeVersion(), QX_VERSION_TEXT);
    EXPECT_EQ(saved.GetRuntimeVersion(), Application::GetVersionText());
    EXPECT_EQ(saved.GetFormatVersion(), QX_VERSION_TEXT);
    // A stored-format number: it does not follow the build.
    EXPECT_EQ(saved.GetContentVersion(), "11.8.11.0");

    // And the file opens again in this build.
    Project reopened;
    IssueSet issues;
    QXProjectData data(path);
    reopened.Open(data, issues);
    EXPECT_TRUE(reopened.IsOpen());
    EXPECT_EQ(issues.GetCount(), 0);
}
