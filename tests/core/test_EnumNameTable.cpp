#include "core/EnumNameTable.h"

#include "core/Translator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records the context of every request and marks translated texts, so a test
// can see which text went to translation and in which context.
class RecordingTranslator : public Translator {
public:
    explicit RecordingTranslator(std::vector<std::string>& contexts) : contexts_(contexts) {}
    std::string GetTranslation(const std::string& context, const std::string& sourceText,
                               int /*count*/) const override
    {
        contexts_.push_back(context);
        return "T(" + sourceText + ")";
    }
    const std::uint64_t& GetLocaleValue() const override { return locale_; }

private:
    std::vector<std::string>& contexts_;
    std::uint64_t locale_ = 0;
};

// Installs a recording translator for the lifetime of the guard; the slot is
// process-wide, so it is emptied again before other tests run.
struct TranslatorGuard {
    std::vector<std::string> contexts;
    TranslatorGuard() { InstallTranslator(std::make_unique<RecordingTranslator>(contexts)); }
    ~TranslatorGuard() { InstallTranslator(nullptr); }
};

EnumNameTable TwoEntryTable()
{
    EnumNameTable t;
    t.AddEntry(1, "One", "First");
    t.AddEntry(2, "Two", "Second");
    return t;
}

}  // namespace

TEST(EnumNameTable, FreshTableAnswersInitialDefaults)
{
    const EnumNameTable t;
    EXPECT_EQ(t.IdentifierFromValue(0), "<unknown>");
    EXPECT_EQ(t.DisplayNameFromValue(0), "Undefined");
    EXPECT_EQ(t.ValueFromIdentifier(""), -1);
    EXPECT_EQ(t.ValueFromIdentifier("Anything"), -1);
    EXPECT_FALSE(t.HasIdentifier(""));
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_EQ(t.Context(), "");
    EXPECT_FALSE(t.HasDefaultValue() || t.HasDefaultIdentifier() || t.HasDefaultDisplayName());
}

TEST(EnumNameTable, LookupsAnswerEntriesInBothDirections)
{
    const EnumNameTable t = TwoEntryTable();
    EXPECT_EQ(t.IdentifierFromValue(2), "Two");
    EXPECT_EQ(t.DisplayNameFromValue(1), "First");
    EXPECT_EQ(t.ValueFromIdentifier("Two"), 2);
    EXPECT_TRUE(t.HasIdentifier("One"));
    // Misses fall through to the defaults, also for a display name used as identifier.
    EXPECT_EQ(t.IdentifierFromValue(3), "<unknown>");
    EXPECT_EQ(t.ValueFromIdentifier("First"), -1);
    EXPECT_EQ(t.Values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.Identifiers(), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(t.DisplayNames(), (std::vector<std::string>{"First", "Second"}));
}

TEST(EnumNameTable, IdentifierComparisonIsExact)
{
    EnumNameTable t;
    t.AddEntry(5, "GoalLine", "Goal Line");
    for (const char* text : {"goalline", "GOALLINE", " GoalLine", "GoalLine ", "Goal Line", "GoalLin"}) {
        EXPECT_FALSE(t.HasIdentifier(text)) << text;
        EXPECT_EQ(t.ValueFromIdentifier(text), -1) << text;
    }
    EXPECT_EQ(t.ValueFromIdentifier("GoalLine"), 5);
}

TEST(EnumNameTable, RepeatedEnumeratorTakesNewestTextsAndKeepsOldIdentifier)
{
    EnumNameTable t;
    t.AddEntry(3, "A", "Alpha");
    t.AddEntry(3, "B", "Beta");
    EXPECT_EQ(t.IdentifierFromValue(3), "B");
    EXPECT_EQ(t.DisplayNameFromValue(3), "Beta");
    EXPECT_EQ(t.ValueFromIdentifier("A"), 3);
    EXPECT_EQ(t.ValueFromIdentifier("B"), 3);
    EXPECT_EQ(t.Values(), (std::vector<int>{3, 3}));
    EXPECT_EQ(t.Identifiers(), (std::vector<std::string>{"A", "B"}));
}

TEST(EnumNameTable, RepeatedIdentifierMapsToNewerEnumerator)
{
    EnumNameTable t;
    t.AddEntry(1, "X", "One");
    t.AddEntry(2, "X", "Two");
    EXPECT_EQ(t.ValueFromIdentifier("X"), 2);
    EXPECT_EQ(t.IdentifierFromValue(1), "X");
    EXPECT_EQ(t.DisplayNameFromValue(1), "One");
    EXPECT_EQ(t.Size(), 2u);
}

TEST(EnumNameTable, ShortAndConvertingAddEntryForms)
{
    EnumNameTable t;
    t.AddEntry(0, "F");
    t.AddEntry(1, "Half", 0.5);
    t.AddEntry(2, "Count", 42);
    t.AddEntry(3, "Literal", "as text");
    EXPECT_EQ(t.DisplayNameFromValue(0), "F");
    EXPECT_EQ(t.IdentifierFromValue(0), "F");
    EXPECT_EQ(t.DisplayNameFromValue(1), "0.5");
    EXPECT_EQ(t.DisplayNameFromValue(2), "42");
    EXPECT_EQ(t.DisplayNameFromValue(3), "as text");
}

TEST(EnumNameTable, DefaultValueCascadesOnlyOnce)
{
    EnumNameTable t;
    t.AddEntry(1, "S", "Start");
    t.AddEntry(2, "T", "D");
    t.SetDefaultValue(2);
    EXPECT_EQ(t.ValueFromIdentifier("missing"), 2);
    EXPECT_EQ(t.IdentifierFromValue(99), "T");
    EXPECT_EQ(t.DisplayNameFromValue(99), "D");

    // A later default enumerator without an entry changes only its own column,
    // and one with an entry no longer moves the texts already set.
    t.SetDefaultValue(7);
    EXPECT_EQ(t.ValueFromIdentifier("missing"), 7);
    EXPECT_EQ(t.IdentifierFromValue(99), "T");
    EXPECT_EQ(t.DisplayNameFromValue(99), "D");
    t.SetDefaultValue(1);
    EXPECT_EQ(t.ValueFromIdentifier("missing"), 1);
    EXPECT_EQ(t.IdentifierFromValue(99), "T");
    EXPECT_EQ(t.DisplayNameFromValue(99), "D");
}

TEST(EnumNameTable, DefaultsNamingNoEntryChangeOnlyTheirColumn)
{
    EnumNameTable a = TwoEntryTable();
    a.SetDefaultIdentifier("N");
    EXPECT_EQ(a.IdentifierFromValue(99), "N");
    EXPECT_EQ(a.ValueFromIdentifier("missing"), -1);
    EXPECT_EQ(a.DisplayNameFromValue(99), "Undefined");
    EXPECT_FALSE(a.HasDefaultValue());

    EnumNameTable b = TwoEntryTable();
    b.SetDefaultValue(7);
    EXPECT_EQ(b.ValueFromIdentifier("missing"), 7);
    EXPECT_EQ(b.IdentifierFromValue(99), "<unknown>");
    EXPECT_EQ(b.DisplayNameFromValue(99), "Undefined");

    // A display name set on its own stays, whatever default comes later.
    EnumNameTable c = TwoEntryTable();
    c.SetDefaultDisplayName("");
    c.SetDefaultIdentifier("Two");
    EXPECT_EQ(c.DisplayNameFromValue(99), "");
    EXPECT_EQ(c.IdentifierFromValue(99), "Two");
}

TEST(EnumNameTable, DefaultIdentifierOfAnEntryFillsValueAndDisplayName)
{
    EnumNameTable t = TwoEntryTable();
    t.SetDefaultIdentifier("Two");
    EXPECT_EQ(t.ValueFromIdentifier("missing"), 2);
    EXPECT_EQ(t.IdentifierFromValue(99), "Two");
    EXPECT_EQ(t.DisplayNameFromValue(99), "Second");
}

TEST(EnumNameTable, DefaultIdentifierMayBeTheTablesOwnText)
{
    // The common getter form passes the result of IdentifierFromValue, which
    // for a value without entry is a reference to the default itself.
    EnumNameTable t = TwoEntryTable();
    t.SetDefaultValue(9);
    t.SetDefaultIdentifier(t.IdentifierFromValue(9));
    EXPECT_EQ(t.IdentifierFromValue(99), "<unknown>");
    EXPECT_TRUE(t.HasDefaultIdentifier());

    EnumNameTable u = TwoEntryTable();
    u.SetDefaultValue(1);
    u.SetDefaultIdentifier(u.IdentifierFromValue(1));
    EXPECT_EQ(u.IdentifierFromValue(99), "One");
    EXPECT_EQ(u.DisplayNameFromValue(99), "First");
}

TEST(EnumNameTable, CopyIsIndependent)
{
    EnumNameTable original = TwoEntryTable();
    original.SetContext("ctxOriginal");
    original.SetDefaultValue(1);
    EnumNameTable copy(original);
    copy.AddEntry(3, "Three", "Third");
    copy.SetContext("ctxCopy");

    EXPECT_EQ(original.Size(), 2u);
    EXPECT_FALSE(original.HasIdentifier("Three"));
    EXPECT_EQ(original.Context(), "ctxOriginal");
    EXPECT_EQ(copy.ValueFromIdentifier("Two"), 2);
    EXPECT_EQ(copy.ValueFromIdentifier("missing"), 1);
    EXPECT_EQ(copy.DisplayNameFromValue(99), "First");
}

TEST(EnumNameTable, SetContextWithOwnTextKeepsIt)
{
    EnumNameTable t;
    t.SetContext("ctxDrawFlag");
    t.SetContext(t.Context());
    EXPECT_EQ(t.Context(), "ctxDrawFlag");
}

TEST(EnumNameTable, TranslateEnumNameUsesTableContextAndDefault)
{
    EnumNameTable t;
    t.AddEntry(4, "Open", "Open to all");
    t.SetContext("ctxGateState");

    // Without a translator the display name comes back as written.
    EXPECT_EQ(TranslateEnumName(t, 4), "Open to all");
    EXPECT_EQ(TranslateEnumName(t, 5), "Undefined");

    TranslatorGuard guard;
    EXPECT_EQ(TranslateEnumName(t, 4), "T(Open to all)");
    EXPECT_EQ(TranslateEnumName(t, 5), "T(Undefined)");
    EXPECT_EQ(TranslateEnumName(EnumNameTable{}, 0), "T(Undefined)");
    // An empty table context is the default context.
    EXPECT_EQ(guard.contexts, (std::vector<std::string>{"ctxGateState", "ctxGateState", "ctxDefault"}));
}

namespace {

std::atomic<int> g_fillCount{0};

const EnumNameTable& GetSlowlyFilledTable()
{
    static const EnumNameTable S_table = [] {
        g_fillCount.fetch_add(1);
        EnumNameTable t;
        for (int i = 0; i < 2000; ++i) {
            t.AddEntry(i, "Entry" + std::to_string(i), i);
            if (i % 100 == 0)
                std::this_thread::yield();  // widen the window in which others arrive
        }
        t.SetDefaultValue(0);
        return t;
    }();
    return S_table;
}

}  // namespace

TEST(EnumNameTable, ConcurrentFirstCallsSeeOneCompleteTable)
{
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<std::size_t> sizes(kThreads, 0);
    std::vector<const EnumNameTable*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            const EnumNameTable& t = GetSlowlyFilledTable();
            seen[i] = &t;
            sizes[i] = t.Size();
            EXPECT_EQ(t.ValueFromIdentifier("Entry1999"), 1999);
        });
    }
    for (std::thread& th : threads)
        th.join();
    EXPECT_EQ(g_fillCount.load(), 1);
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(sizes[i], 2000u);
        EXPECT_EQ(seen[i], seen[0]);
    }
}
