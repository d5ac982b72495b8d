#pragma once

// The usage-analytics client: connects the reporter (AnalyticsEvents.h) to an
// analytics service. It is only ever started when an endpoint is configured
// (AnalyticsClientOptions.h); the reporter starts it on first need and sends
// events through it on the reporting thread, while its own thread does the
// network work.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace product {

class AnalyticsClientTransport;

class PostHogClient {
public:
    /// Builds the HTTP client from the current options and reads (or makes and
    /// stores) the user identifier under the user's data home.
    PostHogClient();
    virtual ~PostHogClient();
    PostHogClient(const PostHogClient&) = delete;
    PostHogClient& operator=(const PostHogClient&) = delete;

    /// Asks the HTTP client to start; whether it is started.
    bool Start();
    /// Identifies the user once with the system's name and version; whether
    /// the user is identified.
    bool Identify();
    /// Sends an event (a JSON object with a text "feature") with all its
    /// members as the property group "feature_info". Nothing unless
    /// identified. Throws the JSON library's error when the event is not an
    /// object or has no text "feature".
    void Send(const nlohmann::json& event);

    bool IsStarted() const;
    bool IsIdentified() const;

    /// The user identifier (lower-case 8-4-4-4-12).
    const std::string& GetUserIdentifier() const { return userIdentifier_; }

private:
    std::unique_ptr<AnalyticsClientTransport> client_;
    std::string userIdentifier_;
};

/// Makes a new process-wide client (deleting the one before), starts and
/// identifies it; a failure of either writes one error line to the report
/// log. Does nothing while feature logging is off.
void StartAnalyticsClient();
/// The process-wide client, or null.
PostHogClient* GetAnalyticsClient();
/// The process-wide client's states; false when there is none.
bool IsAnalyticsClientStarted();
bool IsAnalyticsClientIdentified();

}  // namespace product
