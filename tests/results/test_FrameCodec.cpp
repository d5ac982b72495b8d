#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <tbb/task_arena.h>

#include "results/DbStatement.h"
#include "results/FrameCodec.h"
#include "results/FrameData.h"
#include "results/FrameDataRevision.h"
#include "results/LegacyFrameDataCompressor.h"
#include "results/LosslessFrameDataCompressor.h"
#include "results/LossyFrameDataCompressor.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SimulationStartRevision.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

using namespace resultdb;

TEST(FrameCodec, QuantisationMatchesTheStoredSteps)
{
    EXPECT_EQ(QuantizePosition(0.0f), 2147483647u);
    EXPECT_EQ(DequantizePosition(QuantizePosition(0.0f)), 0.0f);
    EXPECT_EQ(QuantizePosition(1.0f), 2147484646u);
    EXPECT_NEAR(DequantizePosition(QuantizePosition(1.0f)), 0.999f, 1e-4);  // truncated, not rounded
    EXPECT_NEAR(DequantizePosition(QuantizePosition(-1.0f)), -1.0f, 1e-4);
    EXPECT_EQ(QuantizeHeading(0.0f), 127u);
    EXPECT_NEAR(DequantizeHeading(127), -0.012549, 1e-5);
    EXPECT_EQ(QuantizeHeading(3.14159265f), 2u);  // pi wraps to -pi
    EXPECT_NEAR(DequantizeHeading(2), -3.1498, 1e-4);
    EXPECT_EQ(QuantizeDensity(25.0f), 65535u);
    EXPECT_EQ(DequantizeDensity(65535), 20.0f);
    EXPECT_NEAR(DequantizeDensity(QuantizeDensity(1.0f)), 0.99977f, 1e-5);
    EXPECT_EQ(QuantizeRadius(-0.5f), 0u);
    EXPECT_EQ(QuantizeRadius(70.0f), 65535u);
    EXPECT_NEAR(DequantizeRadius(65535), 65.536f, 1e-4);
    EXPECT_EQ(QuantizeSpeed(std::numeric_limits<float>::quiet_NaN()), 4294967295u);
    EXPECT_NEAR(DequantizeSpeed(4294967295u), 4294967.296f, 1.0);
    EXPECT_EQ(QuantizeAnimationPhase(1.0f), 255u);
    EXPECT_EQ(DequantizeAnimationPhase(255), 1.0f);
    EXPECT_NEAR(DequantizeAnimationPhase(QuantizeAnimationPhase(0.5f)), 0.498f, 1e-3);
}

namespace {

// Checks a lossy round trip of the frame's records within the stored steps.
void ExpectLossyRoundTrip(const FrameData& frame, int count)
{
    int size = -1;
    std::vector<char> blob = LossyFrameDataCompressor().Compress(frame, &size);
    EXPECT_EQ(size, 36 * count);
    EXPECT_LT(blob.size(), static_cast<std::size_t>(size));
    std::vector<char> records;
    ASSERT_TRUE(LossyFrameDataCompressor().Decompress(blob, size, records));
    ASSERT_EQ(records.size(), 46u * static_cast<std::size_t>(count));
    const double headingStep = 6.4000000953674316 / 255.0;
    for (int a = 0; a < count; ++a) {
        AgentFrameRecord in;
        frame.GetRecordAt(a, in);
        AgentFrameRecord out = AgentFrameRecord::Read(reinterpret_cast<const unsigned char*>(records.data()) + a * 46);
        ASSERT_EQ(out.agentId, in.agentId);
        EXPECT_EQ(out.avatar, in.avatar);
        EXPECT_EQ(out.color, in.color);
        EXPECT_EQ(out.movementCode, in.movementCode);
        EXPECT_EQ(out.levelOfServiceStandard, in.levelOfServiceStandard);
        // Truncation: each value comes back at most one step below.
        for (auto [o, i] : {std::pair{out.x, in.x}, {out.y, in.y}, {out.z, in.z}}) {
            EXPECT_LE(o, i + 1e-4);
            EXPECT_GT(o, i - 1.05e-3);  // one step, plus the float the value lands in
        }
        EXPECT_NEAR(out.speed, in.speed, 1.001e-3);
        EXPECT_NEAR(out.radius, in.radius, 1.001e-3);
        EXPECT_NEAR(out.density, in.density, 3.1e-4);
        EXPECT_NEAR(out.heading, in.heading, headingStep + 1e-6);
        EXPECT_NEAR(out.animationPhase, in.animationPhase, 1.0 / 255.0 + 1e-6);
    }
}

}  // namespace

TEST(FrameCodec, LossyRoundTripKeepsItsStatedPrecision)
{
    // 10,000 agents are coded in parallel chunks, 500 in order.
    for (const int count : {500, 10000}) {
        SCOPED_TRACE(count);
        ExpectLossyRoundTrip(qxtest::MakeFrame(17, count), count);
    }
}

TEST(FrameCodec, ALargeFrameCodesToTheSameBlobWithOneThreadOrMany)
{
    const FrameData frame = qxtest::MakeFrame(3, 20000);
    int size = -1;
    std::vector<char> alone;
    tbb::task_arena(1).execute([&] { alone = LossyFrameDataCompressor().Compress(frame, &size); });
    std::vector<char> shared;
    tbb::task_arena(4).execute([&] { shared = LossyFrameDataCompressor().Compress(frame, &size); });
    EXPECT_EQ(alone, shared);
}

TEST(FrameCodec, LosslessRoundTripIsExact)
{
    FrameData frame = qxtest::MakeFrame(3, 64);
    int size = -1;
    std::vector<char> blob = LosslessFrameDataCompressor().Compress(frame, &size);
    std::vector<char> records;
    ASSERT_TRUE(LosslessFrameDataCompressor().Decompress(blob, size, records));
    EXPECT_EQ(std::vector<char>(frame.GetData(), frame.GetData() + frame.GetByteSize()), records);
}

TEST(FrameCodec, AnEmptyFrameGivesAnEmptyBlobAndNoSize)
{
    FrameData empty(4);
    int size = -1;
    EXPECT_TRUE(LossyFrameDataCompressor().Compress(empty, &size).empty());
    EXPECT_EQ(size, -1);
}

TEST(FrameCodec, DamagedBlobsAreErrorsNotAgents)
{
    FrameData frame = qxtest::MakeFrame(5, 40);
    int size = -1;
    std::vector<char> blob = LossyFrameDataCompressor().Compress(frame, &size);
    std::vector<char> records;
    std::vector<char> truncated(blob.begin(), blob.begin() + static_cast<long>(blob.size() / 2));
    EXPECT_FALSE(LossyFrameDataCompressor().Decompress(truncated, size, records));
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(LossyFrameDataCompressor().Decompress(blob, size + 36, records));
    EXPECT_FALSE(LossyFrameDataCompressor().Decompress(std::vector<char>(blob.size(), '\x7f'), size, records));
}

TEST(FrameCodec, LegacyRecordsConvertTheirAnimationTime)
{
    FrameData frame(0);
    AgentFrameRecord walking = qxtest::MakeAgentRecord(0, 1);
    walking.movementCode = 1;
    walking.animationPhase = 7.5f;  // the legacy record stores a time here
    walking.density = 1.2345f;
    AgentFrameRecord standing = walking;
    standing.agentId = 2;
    standing.movementCode = 3;
    frame.AppendRecord(walking);
    frame.AppendRecord(standing);
    int size = -1;
    std::vector<char> blob = LegacyFrameDataCompressor().Compress(frame, &size);
    EXPECT_EQ(size, 88);
    blob.push_back(0);  // a partial record is dropped
    std::vector<char> records;
    ASSERT_TRUE(LegacyFrameDataCompressor().Decompress(blob, -1, records));
    ASSERT_EQ(records.size(), 92u);
    auto* bytes = reinterpret_cast<const unsigned char*>(records.data());
    EXPECT_FLOAT_EQ(AgentFrameRecord::Read(bytes).animationPhase, 0.25f);
    EXPECT_FLOAT_EQ(AgentFrameRecord::Read(bytes + 46).animationPhase, 0.75f);
    EXPECT_FLOAT_EQ(AgentFrameRecord::Read(bytes).density, 1.234f);
}

namespace {

struct StoredFrames : ::testing::Test {
    qxtest::TempFolder folder{"qx_frames"};
    std::string path = folder.File("frames.qxdb");
    std::string error;
    std::shared_ptr<Connection> connection = Connection::CreateForWriting(path, error, false);

    void SetUp() override
    {
        ASSERT_TRUE(connection) << error;
        SimulationStartRevision start("p", "w", 1, 0.1, 0, 10, "11.8.14.0", 8, 0, "");
        ASSERT_TRUE(connection->WriteRevision(start));
    }
    void Store(FrameData frame)
    {
        FrameDataRevision revision(std::make_unique<FrameData>(std::move(frame)));
        ASSERT_TRUE(connection->WriteRevision(revision));
    }
};

}  // namespace

TEST_F(StoredFrames, FramesRoundTripThroughTheFile)
{
    Store(qxtest::MakeFrame(0, 100));
    Store(FrameData(1));
    ASSERT_TRUE(connection->Commit());
    EXPECT_EQ(connection->GetFrameDataUncompressedSize(0), 3600);
    EXPECT_EQ(connection->GetFrameDataUncompressedSize(1), -1);

    FrameData read;
    ASSERT_TRUE(read.ReadFromDatabase(*connection, 0, "main"));
    ASSERT_EQ(read.GetRecordCount(), 100);
    AgentFrameRecord record;
    ASSERT_TRUE(read.GetAgentRecord(42, record));
    EXPECT_EQ(record.agentId, 42);
    FrameData empty;
    EXPECT_TRUE(empty.ReadFromDatabase(*connection, 1, "main"));
    EXPECT_EQ(empty.GetRecordCount(), 0);
    EXPECT_EQ(empty.GetFrameNumber(), 1.0);
    FrameData missing;
    EXPECT_TRUE(missing.ReadFromDatabase(*connection, 55, "main"));
    EXPECT_EQ(missing.GetRecordCount(), 0);
}

TEST_F(StoredFrames, ACorruptBlobIsRefusedWithAClearError)
{
    Store(qxtest::MakeFrame(0, 100));
    ASSERT_TRUE(connection->Commit());
    // Damage the stored blob the way a broken disk or an outside tool would.
    ASSERT_TRUE(connection->Exec("UPDATE Frames SET FrameBlob = substr(FrameBlob, 1, length(FrameBlob) / 2);"));
    FrameData read;
    std::string readError;
    EXPECT_FALSE(read.ReadFromDatabase(*connection, 0, "main", readError));
    EXPECT_EQ(read.GetRecordCount(), 0);
    EXPECT_EQ(readError, "The stored data of frame 0 is damaged and cannot be read.");
    connection->SetProperty(names::keys::FrameDataVersion, std::int64_t{9});
    EXPECT_FALSE(read.ReadFromDatabase(*connection, 0, "main", readError));
    EXPECT_NE(readError.find("newer frame data format"), std::string::npos);
}
