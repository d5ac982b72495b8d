#include "app/AnalyticsClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AnalyticsClientIdentity.h"
#include "app/AnalyticsClientOptions.h"
#include "app/AnalyticsClientTransport.h"
#include "app/AnalyticsEvents.h"
#include "core/VersionText.h"
#include "tests/app/AppEnvironment.h"

namespace {

using Clock = std::chrono::steady_clock;

// A plain HTTP listener on 127.0.0.1 that accepts connections until it is
// stopped or its time runs out, answers each POST with 200 and keeps the
// bodies. Nothing in these tests talks to any other address.
class LocalListener {
public:
    explicit LocalListener(std::chrono::milliseconds lifetime)
    {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(socket_, 8) != 0) {
            return;
        }
        socklen_t length = sizeof(address);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        const Clock::time_point deadline = Clock::now() + lifetime;
        thread_ = std::thread([this, deadline] { Serve(deadline); });
    }

    ~LocalListener()
    {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        if (socket_ >= 0) {
            ::close(socket_);
        }
    }

    int Port() const { return port_; }

    std::vector<std::string> Bodies()
    {
        std::lock_guard<std::mutex> hold(lock_);
        return bodies_;
    }

    /// Waits until some body contains the text; false when time runs out.
    bool WaitForBodyWith(const std::string& text, std::chrono::milliseconds wait)
    {
        const Clock::time_point deadline = Clock::now() + wait;
        while (Clock::now() < deadline) {
            for (const std::string& body : Bodies()) {
                if (body.find(text) != std::string::npos) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    void Serve(Clock::time_point deadline)
    {
        while (!stop_ && Clock::now() < deadline) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) {
                continue;
            }
            const int connection = ::accept(socket_, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            std::string body = ReadRequestBody(connection, deadline);
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            [[maybe_unused]] const ssize_t sent = ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(connection);
            std::lock_guard<std::mutex> hold(lock_);
            bodies_.push_back(std::move(body));
        }
    }

    static std::string ReadRequestBody(int connection, Clock::time_point deadline)
    {
        std::string request;
        std::size_t bodyStart = std::string::npos;
        std::size_t contentLength = 0;
        char buffer[4096];
        while (Clock::now() < deadline) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 50) <= 0) {
                continue;
            }
            const ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(count));
            if (bodyStart == std::string::npos) {
                const std::size_t end = request.find("\r\n\r\n");
                if (end == std::string::npos) {
                    continue;
                }
                bodyStart = end + 4;
                const std::size_t header = request.find("Content-Length: ");
                if (header != std::string::npos && header < end) {
                    contentLength = std::stoul(request.substr(header + 16));
                }
            }
            if (request.size() >= bodyStart + contentLength) {
                return request.substr(bodyStart, contentLength);
            }
        }
        return {};
    }

    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex lock_;
    std::vector<std::string> bodies_;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Points the analytics client at a local address for one test and switches the
// service off again afterwards, so later reports only ever become log lines.
class AnalyticsClientTest : public ::testing::Test {
protected:
    void SetUp() override { qxtest::GetTestApplication(); }
    void TearDown() override
    {
        product::SetAnalyticsClientOptions(product::AnalyticsClientOptions());
        SetFeatureLoggingEnabled(true);
    }

    static void UseEndpoint(int port, bool background, int timeoutMilliseconds = 5000)
    {
        product::AnalyticsClientOptions options;
        options.endpoint = "http://127.0.0.1:" + std::to_string(port);
        options.projectKey = "phc_localtestkey";
        options.timeoutMilliseconds = timeoutMilliseconds;
        options.sendInBackground = background;
        product::SetAnalyticsClientOptions(options);
    }
};

}  // namespace

TEST(AnalyticsClientIdentity, UserIdentifierIsAVersion4UuidFixedBySeed)
{
    const std::string a = product::UuidText(product::MakeUserIdentifier(0xcbf29ce484222325ULL));
    const std::string b = product::UuidText(product::MakeUserIdentifier(0xcbf29ce484222325ULL));
    const std::string c = product::UuidText(product::MakeUserIdentifier(42));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (const std::string& id : {a, c}) {
        ASSERT_TRUE(product::IsUuidText(id)) << id;
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    }
}

TEST(AnalyticsClientIdentity, UuidTextCheck)
{
    struct Case {
        std::string text;
        bool valid;
    };
    for (const Case& c : {Case{"0123abcd-4567-489a-bcde-f0123456789a", true},
                          Case{"0123ABCD-4567-489a-bcde-f0123456789a", false},  // upper case
                          Case{"0123abcd4567-489a-bcde-f0123456789a0", false},  // dash misplaced
                          Case{"0123abcd-4567-489a-bcde-f0123456789", false},   // short
                          Case{"0123abcd-4567-489a-bcde-f0123456789g", false},  // not hex
                          Case{"", false}}) {
        EXPECT_EQ(product::IsUuidText(c.text), c.valid) << c.text;
    }
}

TEST(AnalyticsClientIdentity, StoredIdentifierIsRandomKeptAndRepairedNeverFromTheLoginName)
{
    const std::string home = qxtest::GetTestDataHome() + "/identity-test";
    const std::string path = product::UserIdentifierPath(home);
    EXPECT_EQ(path, home + "/Velkara/Quorvix SDK/analytics-user-id");

    const std::string first = product::LoadOrCreateUserIdentifier(home);
    EXPECT_TRUE(product::IsUuidText(first));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(product::LoadOrCreateUserIdentifier(home), first);

    // Another data home (another user) gets its own random identifier.
    const std::string other = product::LoadOrCreateUserIdentifier(qxtest::GetTestDataHome() + "/identity-other");
    EXPECT_NE(other, first);

    // A damaged file is replaced by a fresh identifier.
    std::ofstream(path) << "not an identifier\n";
    const std::string repaired = product::LoadOrCreateUserIdentifier(home);
    EXPECT_TRUE(product::IsUuidText(repaired));
    EXPECT_NE(repaired, first);
    EXPECT_EQ(product::LoadOrCreateUserIdentifier(home), repaired);

    // Without a data home the identifier lasts one run and nothing is written.
    EXPECT_TRUE(product::IsUuidText(product::LoadOrCreateUserIdentifier("")));
    EXPECT_EQ(product::UserIdentifierPath(""), "");
}

TEST(AnalyticsClientTransport, OnlyHttpsOrLocalHttpEndpointsAreAccepted)
{
    struct Case {
        const char* endpoint;
        bool allowed;
    };
    for (const Case& c : {Case{"https://analytics.example.com", true}, Case{"HTTPS://Example.com/", true},
                          Case{"http://127.0.0.1:8080", true}, Case{"http://localhost/", true},
                          Case{"http://[::1]:9000", true}, Case{"http://example.com", false},
                          Case{"http://localhost.example.com", false}, Case{"http://127.0.0.1.nip.io", false},
                          Case{"ftp://127.0.0.1", false}, Case{"https://", false}, Case{"", false}}) {
        EXPECT_EQ(product::AnalyticsClientTransport::IsAllowedEndpoint(c.endpoint), c.allowed) << c.endpoint;
    }
}

TEST_F(AnalyticsClientTest, NoEndpointMeansNoClientAndReportsGoToTheLog)
{
    EXPECT_FALSE(product::IsAnalyticsServiceConfigured());
    product::PostHogClient* before = product::GetAnalyticsClient();
    ReportProjectNew();
    EXPECT_EQ(product::GetAnalyticsClient(), before);

    // A refused endpoint: the client is made but never starts.
    product::AnalyticsClientOptions options;
    options.endpoint = "http://example.com";
    product::SetAnalyticsClientOptions(options);
    product::StartAnalyticsClient();
    EXPECT_NE(product::GetAnalyticsClient(), nullptr);
    EXPECT_FALSE(product::IsAnalyticsClientStarted());
    EXPECT_FALSE(product::IsAnalyticsClientIdentified());
    EXPECT_NO_THROW(ReportProjectNew());
}

TEST_F(AnalyticsClientTest, WithFeatureLoggingOffStartCreatesNothing)
{
    UseEndpoint(ClosedPort(), true);
    product::PostHogClient* before = product::GetAnalyticsClient();
    SetFeatureLoggingEnabled(false);
    product::StartAnalyticsClient();
    EXPECT_EQ(product::GetAnalyticsClient(), before);
}

TEST_F(AnalyticsClientTest, ConfiguredClientPostsIdentifyAndTheEventToALocalListener)
{
    LocalListener listener(std::chrono::seconds(10));
    ASSERT_GT(listener.Port(), 0);
    UseEndpoint(listener.Port(), true);

    product::StartAnalyticsClient();
    ASSERT_TRUE(product::IsAnalyticsClientStarted());
    ASSERT_TRUE(product::IsAnalyticsClientIdentified());
    const std::string user = product::GetAnalyticsClient()->GetUserIdentifier();
    EXPECT_TRUE(product::IsUuidText(user));

    ReportQueryExecuteGraph("GraphQuery", 1.5, true, "sdk");
    ASSERT_TRUE(listener.WaitForBodyWith("QueryExecuteGraph", std::chrono::seconds(8)));
    ASSERT_TRUE(listener.WaitForBodyWith("$identify", std::chrono::seconds(2)));

    std::vector<nlohmann::json> events;
    for (const std::string& body : listener.Bodies()) {
        const nlohmann::json batch = nlohmann::json::parse(body);
        EXPECT_EQ(batch.at("api_key"), "phc_localtestkey");
        for (const nlohmann::json& event : batch.at("batch")) {
            EXPECT_EQ(event.at("distinct_id"), user);
            events.push_back(event);
        }
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].at("event"), "$identify");
    const nlohmann::json& set = events[0].at("properties").at("$set");
    EXPECT_EQ(set.at("user_unique_identifier"), user);
    EXPECT_EQ(set.at("os"), "Linux");
    EXPECT_FALSE(set.at("os_version").get<std::string>().empty());

    EXPECT_EQ(events[1].at("event"), "QueryExecuteGraph");
    const nlohmann::json& info = events[1].at("properties").at("feature_info");
    EXPECT_EQ(info.at("feature"), "QueryExecuteGraph");
    EXPECT_EQ(info.at("object_type"), "GraphQuery");
    EXPECT_EQ(info.at("duration"), 1.5);
    EXPECT_EQ(info.at("completed"), true);
    EXPECT_EQ(info.at("source"), "sdk");
    EXPECT_EQ(info.at("version"), QX_VERSION_TEXT);
    EXPECT_EQ(info.at("release_type"), "release");
    EXPECT_EQ(info.at("session_guid"), GetSessionIdentifier());
    EXPECT_TRUE(info.contains("timestamp"));

    // The identifier was stored under the test's data home and is reused.
    EXPECT_EQ(product::LoadOrCreateUserIdentifier(qxtest::GetTestDataHome()), user);
}

TEST_F(AnalyticsClientTest, EventWithoutTextFeatureIsRefused)
{
    LocalListener listener(std::chrono::seconds(5));
    UseEndpoint(listener.Port(), false);
    product::StartAnalyticsClient();
    product::PostHogClient* client = product::GetAnalyticsClient();
    ASSERT_TRUE(client != nullptr && client->IsIdentified());

    EXPECT_THROW(client->Send(nlohmann::json{{"feature", 5}}), nlohmann::json::exception);
    EXPECT_THROW(client->Send(nlohmann::json{{"other", "x"}}), nlohmann::json::exception);
    EXPECT_THROW(client->Send(nlohmann::json::array()), nlohmann::json::exception);
    // Through the reporter the same failure is dropped.
    EXPECT_NO_THROW(SendReport(nlohmann::json{{"feature", "x"}, {"bad", 1}}));
}

TEST_F(AnalyticsClientTest, UnreachableEndpointNeitherBlocksBeyondItsTimeoutNorThrows)
{
    struct Case {
        bool background;
        std::chrono::milliseconds limit;
    };
    // Sending in the background returns at once; sending inline is bounded
    // by the one-second request limit.
    for (const Case& c : {Case{true, std::chrono::milliseconds(500)}, Case{false, std::chrono::milliseconds(2500)}}) {
        UseEndpoint(ClosedPort(), c.background, 1000);
        const Clock::time_point start = Clock::now();
        EXPECT_NO_THROW(product::StartAnalyticsClient());
        EXPECT_TRUE(product::IsAnalyticsClientIdentified());
        EXPECT_NO_THROW(ReportProjectOpen(0.5));
        EXPECT_NO_THROW(ReportSimulationStart("id", "run", 10.0, 3));
        EXPECT_LT(Clock::now() - start, c.limit) << "background " << c.background;
    }
}
