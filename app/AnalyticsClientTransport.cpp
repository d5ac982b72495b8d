#include "app/AnalyticsClientTransport.h"

#include <algorithm>
#include <ctime>
#include <mutex>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "core/TextConversion.h"

namespace product {

namespace {

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t DiscardResponse(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

std::string IsoTime(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool AnalyticsClientTransport::IsAllowedEndpoint(const std::string& endpoint)
{
    const std::string lower = ToLower(endpoint);
    if (StartsWith(lower, "https://")) {
        return lower.size() > 8;
    }
    for (const char* host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string prefix(host);
        if (StartsWith(lower, prefix)) {
            // The host must end right there: "http://localhost.example.com" is remote.
            const char next = lower.size() > prefix.size() ? lower[prefix.size()] : '/';
            return next == ':' || next == '/';
        }
    }
    return false;
}

AnalyticsClientTransport::AnalyticsClientTransport(const AnalyticsClientOptions& options) : options_(options)
{
    std::string base = options_.endpoint;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    std::string path = options_.batchPath.empty() ? std::string("/batch/") : options_.batchPath;
    if (path.front() != '/') {
        path.insert(path.begin(), '/');
    }
    url_ = base + path;
}

AnalyticsClientTransport::~AnalyticsClientTransport()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (sender_.joinable()) {
        sender_.join();
    }
}

void AnalyticsClientTransport::Start()
{
    if (started_ || !IsAllowedEndpoint(options_.endpoint)) {
        return;
    }
    InitCurlOnce();
    if (options_.sendInBackground) {
        sender_ = std::thread([this] { SendLoop(); });
    }
    started_ = true;
}

bool AnalyticsClientTransport::IsStarted() const
{
    return started_;
}

bool AnalyticsClientTransport::Identify(const std::string& distinctId, const nlohmann::json& properties)
{
    if (!started_) {
        return false;
    }
    nlohmann::json event = {{"event", "$identify"},
                            {"distinct_id", distinctId},
                            {"timestamp", IsoTime(std::chrono::system_clock::now())},
                            {"properties", {{"$set", properties}}}};
    Enqueue(event.dump());
    identified_ = true;
    return true;
}

bool AnalyticsClientTransport::IsIdentified() const
{
    return identified_;
}

void AnalyticsClientTransport::Add(const std::string& eventName, std::chrono::system_clock::time_point time,
                                   const std::string& distinctId, const nlohmann::json& properties)
{
    if (!identified_) {
        return;
    }
    nlohmann::json event = {{"event", eventName},
                            {"distinct_id", distinctId},
                            {"timestamp", IsoTime(time)},
                            {"properties", properties}};
    Enqueue(event.dump());
}

void AnalyticsClientTransport::Enqueue(std::string eventText)
{
    if (!options_.sendInBackground) {
        Post(std::deque<std::string>{std::move(eventText)});
        return;
    }
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (queue_.size() >= static_cast<std::size_t>(std::max<short>(options_.maxQueuedEvents, 1))) {
            return;
        }
        queue_.push_back(std::move(eventText));
    }
    wake_.notify_one();
}

void AnalyticsClientTransport::SendLoop()
{
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping with nothing left
        }
        std::deque<std::string> batch;
        batch.swap(queue_);
        const bool last = stopping_;
        hold.unlock();
        Post(batch);
        hold.lock();
        if (last) {
            return;
        }
    }
}

bool AnalyticsClientTransport::Post(const std::deque<std::string>& events) const
{
    if (events.empty()) {
        return true;
    }
    std::string body = "{\"api_key\":" + nlohmann::json(options_.projectKey).dump() + ",\"batch\":[";
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i > 0) {
            body += ',';
        }
        body += events[i];
    }
    body += "]}";

    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return false;
    }
    const long timeout = std::max(options_.timeoutMilliseconds, 1);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 2000L));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // A proxy from the environment must not reroute events meant for this machine.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardResponse);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result == CURLE_OK && status >= 200 && status < 300;
}

}  // namespace product
