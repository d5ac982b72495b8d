#pragma once

// Settings of the usage-analytics client.
//
// Analytics are off unless an endpoint is configured: with an empty endpoint
// reports only ever become log lines. The settings are read once, on first
// use, from the environment (QUORVIX_ANALYTICS_ENDPOINT, QUORVIX_ANALYTICS_KEY)
// and may be replaced by SetAnalyticsClientOptions before reports flow.

#include <string>

namespace product {

inline constexpr const char* kAnalyticsEndpointVariable = "QUORVIX_ANALYTICS_ENDPOINT";
inline constexpr const char* kAnalyticsKeyVariable = "QUORVIX_ANALYTICS_KEY";

struct AnalyticsClientOptions {
    /// Base address of the analytics service ("https://host"). Empty: the
    /// service is not used. Only HTTPS is accepted, or plain HTTP to the local
    /// machine (127.0.0.1, ::1, localhost).
    std::string endpoint;
    /// The service's project key. No key is built in.
    std::string projectKey;
    /// Path under the endpoint that takes event batches; empty means "/batch/".
    std::string batchPath;
    /// Time limit of one request in milliseconds (connecting included).
    int timeoutMilliseconds = 5000;
    /// Events waiting to be sent beyond this many are dropped.
    short maxQueuedEvents = 250;
    /// True: events are sent by the client's own thread, so reporting never
    /// waits for the network. False: each event is sent before Add returns.
    bool sendInBackground = true;
};

/// The current settings (a copy).
AnalyticsClientOptions GetAnalyticsClientOptions();
/// Replaces the settings. A client already running keeps the ones it was
/// built with; StartAnalyticsClient builds a new one.
void SetAnalyticsClientOptions(const AnalyticsClientOptions& options);
/// True when an endpoint is configured: reports then go to the service
/// instead of the log.
bool IsAnalyticsServiceConfigured();

}  // namespace product
