#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "tests/support/ResultsFixtures.h"
#include "tests/support/TempFolder.h"

namespace {

struct DbFixture : ::testing::Test {
    qxtest::TempFolder folder{"qx_db"};
    std::string path = folder.File("plain.db");
    std::string error;
    std::shared_ptr<db::Connection> connection = db::Connection::Create(path, error);
};

std::int64_t CountRows(db::Connection& connection, const std::string& table)
{
    return qxtest::QueryCount(connection, "SELECT count(*) AS N FROM " + table + ";");
}

}  // namespace

TEST(DbConnection, EmptyPathFailsAndCreateGivesNothing)
{
    db::Connection connection;
    std::string error;
    EXPECT_FALSE(connection.Open("", error));
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(db::Connection::Create("", error), nullptr);
}

TEST_F(DbFixture, OpenCreatesTheFileWithATransactionInProgress)
{
    ASSERT_TRUE(connection);
    EXPECT_TRUE(std::filesystem::exists(path));
    ASSERT_TRUE(connection->Exec("CREATE TABLE T (A INTEGER);"));
    ASSERT_TRUE(connection->Commit());
    ASSERT_TRUE(connection->Exec("INSERT INTO T VALUES (1);"));

    std::string readError;
    auto reader = std::make_shared<db::Connection>();
    ASSERT_TRUE(reader->OpenReadOnly(path, readError)) << readError;
    EXPECT_EQ(CountRows(*reader, "T"), 0);  // not committed yet
    ASSERT_TRUE(connection->Commit());
    EXPECT_EQ(CountRows(*reader, "T"), 1);
}

TEST_F(DbFixture, ParametersMustBeNamedWithAColon)
{
    ASSERT_TRUE(connection->Exec("CREATE TABLE T (A INTEGER, B INTEGER);"));
    EXPECT_EQ(connection->Prepare("SELECT * FROM T WHERE A = ?1;"), nullptr);
    EXPECT_EQ(connection->Prepare("SELECT * FROM T WHERE A = @a;"), nullptr);
    auto statement = connection->Prepare("SELECT * FROM T WHERE A = :a AND B = :b;");
    ASSERT_TRUE(statement);
    EXPECT_EQ(statement->ParameterIndex(":a"), 1);
    EXPECT_EQ(statement->ParameterIndex(":b"), 2);
    EXPECT_EQ(statement->ParameterIndex("a"), -1);

    std::string prepareError;
    EXPECT_EQ(connection->Prepare("SELECT * FROM Missing;", prepareError), nullptr);
    EXPECT_NE(prepareError.find("SQLITE_ERROR"), std::string::npos);
    EXPECT_NE(prepareError.find("no such table"), std::string::npos);
}

TEST_F(DbFixture, ExecuteStepAndColumnsByName)
{
    ASSERT_TRUE(connection->Exec("CREATE TABLE T (A INTEGER, B TEXT);"));
    auto insert = connection->Prepare("INSERT INTO T (A, B) VALUES (:A, :B);");
    ASSERT_TRUE(insert && insert->Begin());
    insert->BindInt64(":A", 7);
    insert->BindText(":B", "seven");
    EXPECT_TRUE(insert->Execute());
    EXPECT_TRUE(insert->Reset());

    auto select = connection->Prepare("SELECT A, B, A + 1 AS B FROM T;");
    ASSERT_TRUE(select && select->Begin());
    EXPECT_FALSE(select->Execute());  // a SELECT that returns a row is no "execution"
    ASSERT_TRUE(select->Step());
    EXPECT_EQ(select->GetInt64("A"), 7);
    EXPECT_EQ(select->GetInt64("B"), 8);  // the later column of a repeated name wins
    EXPECT_EQ(select->GetInt64("Missing"), -1);
    EXPECT_EQ(select->GetText("Missing"), "");
    EXPECT_EQ(select->GetDouble("Missing"), -1.0);
    EXPECT_FALSE(select->Step());
    EXPECT_TRUE(select->Reset());
}

TEST_F(DbFixture, StatementsPrepareAgainAfterCloseAndOpen)
{
    ASSERT_TRUE(connection->Exec("CREATE TABLE T (A INTEGER);"));
    auto insert = connection->Prepare("INSERT INTO T (A) VALUES (:A);");
    ASSERT_TRUE(insert);
    connection->Close();
    EXPECT_FALSE(insert->IsValid());
    EXPECT_FALSE(insert->Begin());  // closed: fails cleanly
    std::string openError;
    ASSERT_TRUE(connection->Open(path, openError));
    ASSERT_TRUE(insert->Begin());
    insert->BindInt64(":A", 3);
    EXPECT_TRUE(insert->Execute());
    insert->Reset();
    EXPECT_EQ(CountRows(*connection, "T"), 1);
}

TEST_F(DbFixture, RecreateReplacesOnlyAnExistingFile)
{
    ASSERT_TRUE(connection->Exec("CREATE TABLE T (A INTEGER);"));
    EXPECT_TRUE(connection->Recreate());
    EXPECT_EQ(CountRows(*connection, "T"), -1);  // the table went with the file

    std::string error2;
    auto fresh = std::make_shared<db::Connection>();
    fresh->Open(folder.File("fresh.db"), error2);
    std::filesystem::remove(folder.File("fresh.db"));
    EXPECT_FALSE(fresh->Recreate());
    EXPECT_TRUE(fresh->IsOpen());
}

TEST_F(DbFixture, ErrorTextNamesTheCode)
{
    std::string busy = connection->ErrorText(5);
    EXPECT_EQ(busy.rfind("SQLite error code: SQLITE_BUSY, error message: ", 0), 0u);
    EXPECT_EQ(busy.back(), '\n');
    EXPECT_EQ(connection->ErrorText(266).rfind("SQLite error code: 266", 0), 0u);
    db::Connection closed;
    EXPECT_EQ(closed.ErrorText(5), "Error during database initialization");
}

TEST_F(DbFixture, BlobsAreReadIntoTheCallersBuffer)
{
    ASSERT_TRUE(connection->Exec("CREATE TABLE B (Id INTEGER PRIMARY KEY, Data BLOB);"
                                 "INSERT INTO B VALUES (1, x'01020304'), (2, x'');"));
    db::Connection::VectorBlobAllocator full;
    EXPECT_TRUE(connection->ReadBlob("B", "Data", 1, full));
    EXPECT_EQ(full.GetData(), (std::vector<char>{1, 2, 3, 4}));
    struct Counting : db::Connection::BlobAllocator {
        int calls = 0;
        void* Allocate(int) override { ++calls; return nullptr; }
    } counting;
    EXPECT_FALSE(connection->ReadBlob("B", "Data", 2, counting));
    EXPECT_EQ(counting.calls, 0);
    full.Allocate(10);
    EXPECT_EQ(full.GetData(), (std::vector<char>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
}

TEST_F(DbFixture, AttachBindsThePath)
{
    std::string odd = folder.File("it's; DROP TABLE T.db");
    {
        std::string e;
        auto other = db::Connection::Create(odd, e);
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->Exec("CREATE TABLE O (A INTEGER); INSERT INTO O VALUES (5);"));
        other->Close();
    }
    ASSERT_TRUE(connection->AttachDatabase(odd, "src"));
    EXPECT_EQ(CountRows(*connection, "src.O"), 1);
    EXPECT_FALSE(connection->AttachDatabase(odd, "x; DROP"));
    EXPECT_TRUE(connection->DetachDatabase("src"));
}

TEST_F(DbFixture, OneStatementServesOneThreadAtATime)
{
    ASSERT_TRUE(connection->Exec("CREATE TABLE T (A INTEGER);"));
    auto insert = connection->Prepare("INSERT INTO T (A) VALUES (:A);");
    ASSERT_TRUE(insert);
    std::atomic<bool> secondBegan{false};
    ASSERT_TRUE(insert->Begin());
    std::thread second([&] {
        insert->Begin();
        secondBegan = true;
        insert->BindInt64(":A", 2);
        insert->Execute();
        insert->Reset();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(secondBegan.load());
    insert->BindInt64(":A", 1);
    EXPECT_TRUE(insert->Execute());
    EXPECT_TRUE(insert->Reset());
    second.join();
    EXPECT_TRUE(secondBegan.load());
    EXPECT_EQ(CountRows(*connection, "T"), 2);
}

TEST(DbConnectionReadOnly, ReadingChangesNothingAndRefusesWrites)
{
    qxtest::TempFolder folder("qx_db_ro");
    std::string path = folder.File("data.db");
    {
        std::string e;
        auto writer = db::Connection::Create(path, e);
        ASSERT_TRUE(writer->Exec("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1);"));
        writer->Close();
    }
    std::string before = qxtest::ReadFileBytes(path);
    auto reader = std::make_shared<db::Connection>();
    std::string error;
    ASSERT_TRUE(reader->OpenReadOnly(path, error)) << error;
    EXPECT_FALSE(reader->Exec("INSERT INTO T VALUES (2);"));
    EXPECT_FALSE(reader->Exec("CREATE TABLE U (B INTEGER);"));
    EXPECT_TRUE(reader->Commit());
    reader->Close();
    EXPECT_EQ(qxtest::ReadFileBytes(path), before);
    // The writer leaves its truncated journal; reading neither makes nor fills one.
    EXPECT_TRUE(!std::filesystem::exists(path + "-journal") || std::filesystem::file_size(path + "-journal") == 0);

    EXPECT_FALSE(reader->OpenReadOnly(folder.File("missing.db"), error));
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing.db")));
}
