// Cost of dispatching one message to 1,000 subscribers, the shape of a frame
// message of the simulation reaching every view and query.

#include "app/Msg.h"
#include "app/MsgDelegate.h"
#include "app/MsgManager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kSubscriberCount = 1000;

struct FrameMsg : Msg {
    std::int64_t frame = 0;
    std::int32_t GetTypeId() const override { return 1; }
};

/// A subscriber that keeps a running sum, so the calls cannot be optimised out.
struct Subscriber {
    std::int64_t sum = 0;
    MsgDelegate<FrameMsg> delegate;

    explicit Subscriber(MsgManager& manager) {
        delegate.SetCallback([this](const FrameMsg& msg) { sum += msg.frame; });
        delegate.Connect(&manager);
    }
};

void BM_SendMsgToSubscribers(benchmark::State& state) {
    MsgManager manager;
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    for (int i = 0; i < kSubscriberCount; ++i) {
        subscribers.push_back(std::make_unique<Subscriber>(manager));
    }
    FrameMsg msg;
    for (auto _ : state) {
        ++msg.frame;
        manager.SendMsg(msg);
    }
    benchmark::DoNotOptimize(subscribers.front()->sum);
    state.SetItemsProcessed(state.iterations() * kSubscriberCount);
}
BENCHMARK(BM_SendMsgToSubscribers);

}  // namespace
