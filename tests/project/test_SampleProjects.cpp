// The sample projects in examples/projects/ (written by make_sample_projects)
// keep loading as the project format grows: each opens without issues,
// validates clean, and comes back the same from every stored form.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/issues/CompiledIssue.h"
#include "model/issues/Issue.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/SimObject.h"
#include "project/Project.h"
#include "project/QXProjectData.h"
#include "project/StoredProjectForm.h"
#include "tests/project/ProjectFormFixtures.h"

namespace {

std::string Listed(const Project& project, const IssueSet& issues)
{
    std::string text;
    for (const auto& issue : issues.GetIssues()) {
        const CompiledIssue record = issue->Compile(project.GetObjectDB());
        text += std::to_string(issue->GetCode()) + " " + record.title + ": " + record.summary + "\n";
    }
    return text;
}

class SampleProjects : public ::testing::TestWithParam<const char*> {};

TEST_P(SampleProjects, OpensValidatesAndComesBackFromEveryForm)
{
    const std::string path = std::string(QX_SAMPLE_PROJECTS_DIR) + "/" + GetParam();
    Project project;
    QXProjectData data(path);
    IssueSet opened;
    project.Open(data, opened);
    ASSERT_TRUE(project.IsOpen());
    EXPECT_TRUE(opened.IsEmpty()) << Listed(project, opened);
    IssueSet validated;
    EXPECT_TRUE(project.Validate(validated));
    EXPECT_TRUE(validated.IsEmpty()) << Listed(project, validated);

    const ObjectDB& db = *project.GetObjectDB();
    for (formtest::Form form : {formtest::Form::Text, formtest::Form::Zipped, formtest::Form::Locked}) {
        SCOPED_TRACE(formtest::FormName(form));
        auto reader = MakeStoredProjectData(formtest::Save(form, db, project.GetSettings()));
        ObjectDB back;
        Settings settings;
        IssueSet issues;
        reader->Open(back, settings, issues);
        EXPECT_TRUE(issues.IsEmpty());
        ASSERT_EQ(back.GetObjectCount(), db.GetObjectCount());
        for (int index : db.GetAllObjectIndexes()) {
            const SimObject* original = db.GetObjectByIndex(index);
            const SimObject* copy = back.GetObjectByIndex(index);
            ASSERT_NE(copy, nullptr) << original->GetName();
            EXPECT_EQ(copy->GetTypeId(), original->GetTypeId());
            EXPECT_TRUE(copy->Equals(original)) << original->GetName();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SampleProjects, ::testing::Values("corridor.qxp", "two_storey.qxp"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
