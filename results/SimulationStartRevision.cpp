#include "results/SimulationStartRevision.h"

#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"

namespace resultdb {

namespace k = names::keys;

SimulationStartRevision::SimulationStartRevision() = default;

SimulationStartRevision::SimulationStartRevision(const std::string& projectFileName,
                                                 const std::string& projectWorkingPath, std::int32_t randomSeed,
                                                 double frameLength, std::int32_t simulationStartTime,
                                                 std::int32_t simulationEndTime, const std::string& qxVersion,
                                                 std::int32_t frameDataVersion, std::int32_t frameDataVersionMinor,
                                                 const std::string& branch)
    : projectFileName_(projectFileName),
      projectWorkingPath_(projectWorkingPath),
      randomSeed_(randomSeed),
      frameLength_(frameLength),
      simulationStartTime_(simulationStartTime),
      simulationEndTime_(simulationEndTime),
      qxVersion_(qxVersion),
      frameDataVersion_(frameDataVersion),
      frameDataVersionMinor_(frameDataVersionMinor),
      branch_(branch)
{
}

std::string SimulationStartRevision::GetTypeName() const { return "SimulationStartRevision"; }

bool SimulationStartRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    db::Statement& s = *statement;
    s.Reset();
    bool ok = WriteKey(s, k::ProjectFileName, projectFileName_);
    ok = WriteKey(s, k::ProjectWorkingPath, projectWorkingPath_) && ok;
    ok = WriteKey(s, k::RandomSeed, static_cast<std::int64_t>(randomSeed_)) && ok;
    ok = WriteKey(s, k::FrameLength, frameLength_) && ok;
    ok = WriteKey(s, k::SimulationStartTime, static_cast<std::int64_t>(simulationStartTime_)) && ok;
    ok = WriteKey(s, k::SimulationEndTime, static_cast<std::int64_t>(simulationEndTime_)) && ok;
    ok = WriteKey(s, k::ProjectData, projectData_) && ok;
    ok = WriteKey(s, k::LockedData, lockedData_) && ok;
    ok = WriteKey(s, k::QXVersion, qxVersion_) && ok;
    ok = WriteKey(s, k::DatabaseBranch, branch_) && ok;
    ok = WriteKey(s, k::FrameDataVersion, static_cast<std::int64_t>(frameDataVersion_)) && ok;
    ok = WriteKey(s, k::FrameDataVersionMinor, static_cast<std::int64_t>(frameDataVersionMinor_)) && ok;
    ok = WriteKey(s, k::FrameDataBranch, branch_) && ok;
    // Begun again so the connection's step and reset find it in use; that
    // step rewrites FrameDataBranch with the same value.
    return s.Begin() && ok;
}

void SimulationStartRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteString(out, qxVersion_);
    stream::WriteInt32(out, frameDataVersion_);
    stream::WriteInt32(out, frameDataVersionMinor_);
    stream::WriteString(out, branch_);
    stream::WriteString(out, projectFileName_);
    stream::WriteString(out, projectWorkingPath_);
    stream::WriteInt32(out, randomSeed_);
    stream::WriteDouble(out, frameLength_);
    stream::WriteInt32(out, simulationStartTime_);
    stream::WriteInt32(out, simulationEndTime_);
    stream::WriteByteVector(out, projectData_);
    stream::WriteByteVector(out, lockedData_);
}

bool SimulationStartRevision::ReadFromStream(std::istream& in)
{
    return stream::ReadString(in, qxVersion_) && stream::ReadInt32(in, frameDataVersion_) &&
           stream::ReadInt32(in, frameDataVersionMinor_) && stream::ReadString(in, branch_) &&
           stream::ReadString(in, projectFileName_) && stream::ReadString(in, projectWorkingPath_) &&
           stream::ReadInt32(in, randomSeed_) && stream::ReadDouble(in, frameLength_) &&
           stream::ReadInt32(in, simulationStartTime_) && stream::ReadInt32(in, simulationEndTime_) &&
           stream::ReadByteVector(in, projectData_) && stream::ReadByteVector(in, lockedData_);
}

}  // namespace resultdb
