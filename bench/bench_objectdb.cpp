// Costs of the object database on the paths the whole system leans on: the
// look-ups by index, identifier and name, adding objects, attribute access by
// type id, and removing many objects that one user names (the user's list is
// rewritten once, not once per removed object).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "model/objects/ObjectDB.h"
#include "model/objects/Settings.h"
#include "tests/model/SimObjectTestKinds.h"

namespace {

using simobjecttest::CountId;
using simobjecttest::TargetsId;
using simobjecttest::Token;

std::vector<std::shared_ptr<Token>> Fill(ObjectDB& db, int count)
{
    std::vector<std::shared_ptr<Token>> tokens;
    tokens.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto token = std::make_shared<Token>(qx::GlobalID(), -1, "Token " + std::to_string(i));
        db.AddObject(token);
        tokens.push_back(std::move(token));
    }
    return tokens;
}

void BM_AddObjects(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto db = std::make_unique<ObjectDB>();
        auto tokens = std::make_unique<std::vector<std::shared_ptr<Token>>>(Fill(*db, count));
        benchmark::DoNotOptimize(tokens->data());
        state.PauseTiming();
        tokens.reset();
        db->Clear();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LookUps(benchmark::State& state)
{
    ObjectDB db;
    const std::vector<std::shared_ptr<Token>> tokens = Fill(db, 10000);
    std::vector<qx::GlobalID> ids;
    std::vector<std::string> names;
    for (const auto& token : tokens) {
        ids.push_back(token->GetGlobalID());
        names.push_back(token->GetName());
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ % tokens.size();
        benchmark::DoNotOptimize(db.GetObjectByIndex(static_cast<int>(k)));
        benchmark::DoNotOptimize(db.GetObjectById(ids[k]));
        benchmark::DoNotOptimize(db.GetObjectByName(names[k]));
    }
    state.SetItemsProcessed(state.iterations() * 3);
    db.Clear();
}
BENCHMARK(BM_LookUps);

void BM_AttributeAccessByTypeId(benchmark::State& state)
{
    Token token;
    const int count = CountId();
    for (auto _ : state)
        benchmark::DoNotOptimize(token.GetAttributeData(count).GetInt());
}
BENCHMARK(BM_AttributeAccessByTypeId);

void BM_RemoveObjectsNamedByOneUser(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Settings settings;
    for (auto _ : state) {
        state.PauseTiming();
        // Built and torn down outside the timed part: only the removal counts.
        auto db = std::make_unique<ObjectDB>();
        auto targets = std::make_unique<std::vector<std::shared_ptr<Token>>>(Fill(*db, count));
        auto user = std::make_shared<Token>(qx::GlobalID(), -1, "User");
        db->AddObject(user);
        std::vector<qx::GlobalID> ids;
        std::vector<SimObject*> removed;
        for (const auto& target : *targets) {
            ids.push_back(target->GetGlobalID());
            removed.push_back(target.get());
        }
        user->FindAttributeForUpdate(TargetsId())->SetValue(ids);
        user->Init(settings);
        state.ResumeTiming();

        std::vector<std::shared_ptr<SimObject>> owners = db->RemoveObjects(removed);

        state.PauseTiming();
        if (!user->FindAttribute(TargetsId())->GetVectorGlobalIDCopy().empty())
            state.SkipWithError("the user still names removed objects");
        owners.clear();
        targets.reset();
        db->Clear();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RemoveObjectsNamedByOneUser)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
