// Project files (project/QXProjectData) opened by the project (project/Project)
// with object kinds that hold every attribute value kind: a file is refused
// with zr::Exception, leaving the project closed, or opens into a project
// that validates, saves, reopens and saves again to the very same file.
//
// The file goes through a folder of this process, since the stored form reads
// from a path; the folder is removed when the process ends.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/DoubleAttributeData.h"
#include "attributes/IntAttributeData.h"
#include "attributes/StringAttributeData.h"
#include "model/issues/IssueSet.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/ObjectTypeNames.h"
#include "project/Project.h"
#include "project/QXProjectData.h"
#include "query/AllAgentsFilter.h"
#include "query/AnyOfTransition.h"
#include "query/TripReference.h"
#include "tests/model/ScenarioKinds.h"
#include "tests/model/SimObjectTestKinds.h"
#include "tests/support/FileText.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadFile;
using qxtest::WriteFile;
using scenario::Sampler;
using simobjecttest::Bare;
using simobjecttest::Token;

// In memory where the system has such a folder: the safe save syncs every
// file it writes to the disk, which would make disk speed the fuzzing speed.
struct ScratchFolder {
    ScratchFolder()
    {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = base / ("qx_fuzz_project_" + std::to_string(::getpid()));
        fs::create_directories(path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

const fs::path& Folder()
{
    static const ScratchFolder S_folder;
    return S_folder.path;
}

/// The project saved as a file, as text.
std::string SaveText(Project& project, const char* what)
{
    const fs::path path = Folder() / "saved.qxp";
    try {
        QXProjectData data(path.string());
        project.SaveTo(data);
    } catch (const zr::Exception& error) {
        qxfuzz::Finding(what, error.what());
    }
    return ReadFile(path);
}

void Write(SimObject& object, int typeId, const AttributeData& value)
{
    Attribute* attribute = object.FindAttributeForUpdate(typeId);
    if (attribute == nullptr || !attribute->SetData(value)) {
        qxfuzz::Finding("a seed value cannot be set");
    }
}

/// A seed file names itself without this process's folder.
std::string SeedText(Project& project)
{
    std::string text = SaveText(project, "a seed project cannot be saved");
    const std::string folder = (Folder() / "").string();
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder)) {
        text.erase(at, folder.size());
    }
    return text;
}

std::vector<qxfuzz::Seed> MakeSeeds()
{
    std::vector<qxfuzz::Seed> seeds;
    Project empty;
    empty.New();
    seeds.emplace_back("empty.qxp", SeedText(empty));

    Project project;
    project.New();
    ObjectDB& db = *project.GetObjectDB();
    auto gate = std::make_shared<Token>(qx::GlobalID(), -1, "Gate");
    auto hall = std::make_shared<Token>(qx::GlobalID(), -1, "Main Hall & <1>");
    auto trip = std::make_shared<Bare>(nullptr, "Trip");
    auto probe = std::make_shared<Sampler>();
    probe->SetName("Probe");
    db.AddObject(gate);
    db.AddObject(hall);
    db.AddObject(trip);
    db.AddObject(probe);

    using namespace scenario;
    using namespace simobjecttest;
    const qx::GlobalID a = gate->GetGlobalID();
    const qx::GlobalID b = hall->GetGlobalID();
    Write(*gate, TargetsId(), GlobalIDVectorAttributeData({b}));
    Write(*probe, CountId(), IntAttributeData(-11));
    Write(*probe, ResolutionId(), DoubleAttributeData(2.25));
    Write(*probe, TitleId(), StringAttributeData("Main concourse & <gates> \"A\""));
    Write(*probe, ColorId(), ColorAttributeData(Color(0.25f, 0.5f, 0.75f, 0.5f)));
    Write(*probe, TargetsId(), GlobalIDVectorAttributeData({a, b}));
    Write(*probe, IntList::TypeId(), IntVectorAttributeData({4, -2, 9}));
    Write(*probe, RealList::TypeId(), DoubleVectorAttributeData({0.5, -1.25, 1e6}));
    Write(*probe, TextList::TypeId(), StringVectorAttributeData({"north, gate", "south [2]", "east"}));
    Write(*probe, Choice::TypeId(), ColorChoice(SimulationRunEnums::ColorByWalkwayLOS));
    Write(*probe, Offset::TypeId(), Vec3AttributeData(Vec3d{1.5, -2.0, 0.001}));
    Write(*probe, Opening::TypeId(), TimeRangeAttributeData(TimeRange(3600, 7200)));
    Write(*probe, Start::TypeId(), TimeReferenceAttributeData(TimeReference(TimeReference::ReferenceStart, 90, a)));
    TextDocument script;
    script.text = "walk(\"north\")\n  then <stop> & wait";
    Write(*probe, Script::TypeId(), TextDocumentAttributeData(script));
    Write(*probe, Coloring::TypeId(),
          ColorTypePairAttributeData(ColorChoice(SimulationRunEnums::ColorDatabase),
                                     ColorAttributeData(Color(1.0f, 0.0f, 0.0f, 1.0f))));
    Write(*probe, Anchor::TypeId(), GlobalIDAttributeData(b));
    Write(*probe, Route::TypeId(), query::TripAttributeData(std::make_unique<query::TripReference>(a)));
    Write(*probe, Audience::TypeId(), query::AgentFilterAttributeData(std::make_unique<query::AllAgentsFilter>()));
    Write(*probe, Passage::TypeId(), query::TransitionAttributeData(std::make_unique<query::AnyOfTransition>()));
    seeds.emplace_back("every-value.qxp", SeedText(project));
    return seeds;
}

}  // namespace

QXFUZZ_SEED_INITIALIZE(MakeSeeds)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path input = Folder() / "input.qxp";
    WriteFile(input, qxfuzz::AsText(data, size));

    Project project;
    IssueSet issues;
    try {
        QXProjectData stored(input.string(), scenario::CreateScenarioObject);
        project.Open(stored, issues);
    } catch (const zr::Exception&) {
        if (project.IsOpen()) {
            qxfuzz::Finding("a refused file left the project open");
        }
        return 0;
    }
    IssueSet validation;
    project.Validate(validation);

    const std::string first = SaveText(project, "an opened project cannot be saved");
    Project reopened;
    try {
        QXProjectData stored((Folder() / "saved.qxp").string(), scenario::CreateScenarioObject);
        IssueSet reopenIssues;
        reopened.Open(stored, reopenIssues);
    } catch (const zr::Exception& error) {
        qxfuzz::Finding("a saved project cannot be reopened", error.what(), first);
    }
    qxfuzz::ExpectSameText("save, reopen, save changed the project file", first,
                           SaveText(reopened, "a reopened project cannot be saved"));
    return 0;
}
