/*
 * Tests how a thread finds its services through the host context. The cases go from no context at
 * all, over a table of lookup rules, to four threads at work at once, and end with which lookups
 * wait for the context's lock.
 */
#include "addin/core/host_context.h"

#include "addin/core/graphics.h"
#include "addin/core/segments.h"
#include "platform/classlib/exceptions.h"
#include "tests/support/scene_test.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

using HostContextTest = SceneTest;

namespace {

/// Where threads wait for each other. This standard library's std::latch can miss its wake-up on Windows,
/// and leave the waiters asleep for ever.
class Rendezvous {
public:
    // The count must equal the number of threads that will arrive. It is never raised again, so an
    // object serves for one meeting.
    explicit Rendezvous(int count) : m_missing(count) {}

    void ArriveAndWait()
    {
        std::unique_lock lock(m_mutex);
        // The thread that brings the count to 0 wakes the others and doesn't wait itself. The
        // predicate sends a waiter that woke too early back to sleep.
        if (--m_missing == 0)
            m_allHere.notify_all();
        else
            m_allHere.wait(lock, [&] { return m_missing == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_allHere;
    int m_missing;
};

} // namespace

// Doesn't use the fixture, so no SceneTest sets up a viewer first.
TEST(NoHostContextTest, LookupsGiveNullAndGraphicsRaises)
{
    EXPECT_EQ(GetThreadGraphics(CurrentThreadId()), nullptr);
    EXPECT_EQ(GetThreadHostObject(CurrentThreadId()), nullptr);
    EXPECT_EQ(GetThreadEventDispatcher(CurrentThreadId()), nullptr);
    EXPECT_THROW(Graphics(), CException);
}

TEST(FindThreadContextTest, FollowsTheViewersRules)
{
    const std::uint32_t me = CurrentThreadId();
    // Both ids differ from the caller's, so a lookup for them is one for another thread.
    const std::uint32_t a = me + 1;
    const std::uint32_t b = me + 2;
    standin::SceneTree tree;
    standin::Thread ofA(tree, a);
    standin::Thread ofB(tree, b);
    // Has the same id as ofB but is another object, so comparing pointers shows which entry was
    // chosen.
    standin::Thread alsoOfB(tree, b);

    // The last cases follow an entry to its owner. Asked for a in {a, b}, the lookup meets
    // alsoOfB, whose own id is b, and so goes on to b's entry, ofB. If b's entry is null, it stays
    // with alsoOfB. With a single entry no owner is looked up, so a gets ofB.
    const struct {
        const char* name;
        std::vector<std::uint32_t> ids;
        std::vector<ThreadContext*> entries;
        std::uint32_t asked;
        ThreadContext* expected;
    } cases[] = {
        {"no threads", {}, {}, me, nullptr},
        {"registered", {a, b}, {&ofA, &ofB}, b, &ofB},
        {"another, unknown thread", {a}, {&ofA}, b, nullptr},
        {"another thread with a null entry", {a, b}, {&ofA, nullptr}, b, nullptr},
        {"the caller borrows the first entry", {a, b}, {&ofA, &ofB}, me, &ofA},
        {"also when its own is null", {a, me}, {&ofA, nullptr}, me, &ofA},
        {"but not a null one", {a, b}, {nullptr, &ofB}, me, nullptr},
        {"a lone entry is not asked", {a}, {&ofB}, a, &ofB},
        {"an entry names its owner", {a, b}, {&alsoOfB, &ofB}, a, &ofB},
        {"a borrowed one too", {a, b}, {&alsoOfB, &ofB}, me, &ofB},
        {"an owner without an entry", {a, b}, {&alsoOfB, nullptr}, a, &alsoOfB},
    };
    for (const auto& c : cases) {
        const HostContext context{c.ids.data(), c.entries.data(), static_cast<std::int32_t>(c.ids.size())};
        EXPECT_EQ(FindThreadContext(&context, c.asked), c.expected) << c.name;
    }
}

TEST_F(HostContextTest, EachThreadGetsItsOwnServices)
{
    constexpr int kThreads = 4;
    std::uint32_t ids[kThreads] = {};
    ThreadContext* entries[kThreads] = {};
    CCriticalSection lock;
    HostContext context{ids, entries, kThreads, &lock, true};
    g_hostContext = &context;

    Rendezvous registered(kThreads);
    Rendezvous finished(kThreads);
    const auto work = [&](int index) {
        standin::SceneTree tree;
        standin::Thread thread(tree, CurrentThreadId());
        ids[index] = thread.id;
        entries[index] = &thread;
        // No thread goes on until all slots are filled, so no lookup reads the tables while
        // another thread still writes to them.
        registered.ArriveAndWait();

        // The names are the same in all threads, so segments that went into another thread's tree
        // would leave this one short of 1000.
        for (int i = 0; i < 1000; ++i)
            const SegmentScope segment("/" + std::to_string(i));
        EXPECT_EQ(tree.Root().children.size(), 1000U);
        EXPECT_EQ(GetThreadHostObject(thread.id), &thread);
        EXPECT_EQ(GetThreadEventDispatcher(thread.id), &thread.dispatcher);
        // The tree and the thread object are locals that the shared table points to. They have to
        // live until the last thread has finished its lookups.
        finished.ArriveAndWait();
    };
    // Declared last and so destroyed first: the jthreads join there, while the tables, the context
    // and both meeting points still exist.
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(work, i);
}

TEST_F(HostContextTest, OnlyTheGraphicsLookupMaySkipTheLock)
{
    const auto waitsForTheLock = [&](auto lookUp, std::chrono::milliseconds patience) {
        // Must be declared before the guard. On return the lock is then released first, and only
        // afterwards does the future's destructor wait for the lookup; the other way round they
        // would wait for each other for ever.
        std::future<void> done;
        const std::lock_guard held(*viewer.context.lock);
        // Asks for a real thread, as a deferred task would report neither ready nor timeout.
        // CurrentThreadId gives the id of that new thread.
        done = std::async(std::launch::async, [=] { lookUp(CurrentThreadId()); });
        return done.wait_for(patience) == std::future_status::timeout;
    };

    // The minute is only an upper limit, for the wait ends as soon as the lookup returns. The
    // waits expected to time out last their full 100 ms, so they are short.
    EXPECT_FALSE(waitsForTheLock(GetThreadGraphics, 60s));
    EXPECT_TRUE(waitsForTheLock(GetThreadHostObject, 100ms));
    EXPECT_TRUE(waitsForTheLock(GetThreadEventDispatcher, 100ms));
    viewer.context.lockGraphicsLookup = true;
    EXPECT_TRUE(waitsForTheLock(GetThreadGraphics, 100ms));
}
