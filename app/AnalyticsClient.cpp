#include "app/AnalyticsClient.h"

#include <chrono>
#include <map>

#include <nlohmann/json.hpp>

#include "app/AnalyticsClientIdentity.h"
#include "app/AnalyticsClientOptions.h"
#include "app/AnalyticsClientTransport.h"
#include "app/AnalyticsEvents.h"
#include "core/DataHome.h"
#include "core/MessageFormat.h"

namespace product {

namespace {

// Deleted at unload, which also stops the client's sending thread.
std::unique_ptr<PostHogClient>& ProcessClient()
{
    static std::unique_ptr<PostHogClient> client;
    return client;
}

}  // namespace

PostHogClient::PostHogClient()
    : client_(std::make_unique<AnalyticsClientTransport>(GetAnalyticsClientOptions())),
      userIdentifier_(LoadOrCreateUserIdentifier(GetDataHomeFolder()))
{
}

PostHogClient::~PostHogClient() = default;

bool PostHogClient::Start()
{
    if (client_) {
        client_->Start();
    }
    return IsStarted();
}

bool PostHogClient::Identify()
{
    if (!IsStarted()) {
        return false;
    }
    const nlohmann::json properties = {
        {"user_unique_identifier", userIdentifier_}, {"os", OsName()}, {"os_version", OsVersionName()}};
    client_->Identify(userIdentifier_, properties);
    return IsIdentified();
}

void PostHogClient::Send(const nlohmann::json& event)
{
    if (!IsIdentified()) {
        return;
    }
    // at() and get() raise the JSON library's errors for a non-object, a
    // missing "feature" or one that is not a text.
    const std::string feature = event.at("feature").get<std::string>();
    std::map<std::string, nlohmann::json> featureInfo;
    for (const auto& [name, value] : event.items()) {
        featureInfo.emplace(name, value);
    }
    const nlohmann::json properties = {{"feature_info", featureInfo}};
    client_->Add(feature, std::chrono::system_clock::now(), userIdentifier_, properties);
}

bool PostHogClient::IsStarted() const
{
    return client_ && client_->IsStarted();
}

bool PostHogClient::IsIdentified() const
{
    return client_ && client_->IsIdentified();
}

void StartAnalyticsClient()
{
    if (!IsFeatureLoggingEnabled()) {
        return;
    }
    std::unique_ptr<PostHogClient>& slot = ProcessClient();
    auto fresh = std::make_unique<PostHogClient>();
    PostHogClient* client = fresh.get();
    slot = std::move(fresh);  // deletes the client before
    if (!client->Start()) {
        WriteReportLine(TranslateString("ctxLoggingIssue", "Error: PostHog client not started."));
        return;
    }
    if (!client->Identify()) {
        WriteReportLine(TranslateString("ctxLoggingIssue", "Error: PostHog logging client not identified."));
    }
}

PostHogClient* GetAnalyticsClient()
{
    return ProcessClient().get();
}

bool IsAnalyticsClientStarted()
{
    const PostHogClient* client = GetAnalyticsClient();
    return client != nullptr && client->IsStarted();
}

bool IsAnalyticsClientIdentified()
{
    const PostHogClient* client = GetAnalyticsClient();
    return client != nullptr && client->IsIdentified();
}

}  // namespace product
