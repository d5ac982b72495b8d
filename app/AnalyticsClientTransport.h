#pragma once

// The HTTP side of the analytics client: queues events and posts them as JSON
// batches to the configured service with libcurl. Every request is bounded by
// the options' time limit; failures drop the batch silently, since usage
// analytics must never disturb the caller.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json_fwd.hpp>

#include "app/AnalyticsClientOptions.h"

namespace product {

class AnalyticsClientTransport {
public:
    explicit AnalyticsClientTransport(const AnalyticsClientOptions& options);
    /// Stops the sending thread; events still queued get one last request.
    ~AnalyticsClientTransport();
    AnalyticsClientTransport(const AnalyticsClientTransport&) = delete;
    AnalyticsClientTransport& operator=(const AnalyticsClientTransport&) = delete;

    /// Starts when the endpoint is acceptable (IsAllowedEndpoint).
    void Start();
    bool IsStarted() const;

    /// Queues the identification of distinctId with the properties (a JSON
    /// object) and marks the client identified. False when not started.
    bool Identify(const std::string& distinctId, const nlohmann::json& properties);
    bool IsIdentified() const;

    /// Queues one event with its properties (a JSON object). Nothing when not
    /// identified or when the queue is full.
    void Add(const std::string& eventName, std::chrono::system_clock::time_point time,
             const std::string& distinctId, const nlohmann::json& properties);

    /// HTTPS anywhere, or plain HTTP to 127.0.0.1, [::1] or localhost.
    static bool IsAllowedEndpoint(const std::string& endpoint);

private:
    void Enqueue(std::string eventText);
    void SendLoop();
    /// Posts the events as one batch; false when the request failed.
    bool Post(const std::deque<std::string>& events) const;

    AnalyticsClientOptions options_;
    std::string url_;
    bool started_ = false;
    bool identified_ = false;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    std::thread sender_;
};

}  // namespace product
