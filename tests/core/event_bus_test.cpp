#include "core/event_bus.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.hpp"

namespace sv {
namespace {

using platform::log::Level;
using platform::log::ScopedLogCapture;

struct PingSignal {
    int value = 0;
};
struct InnerSignal {};
struct NeverSubscribedSignal {};

// Every call lands in one shared journal, so the tests read the order.
struct Journal {
    std::vector<std::string> calls;
};

class Listener {
public:
    Listener(Journal& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}

    void OnPing(const PingSignal&) { _journal->calls.push_back(_name); }
    void OnPingOther(const PingSignal&) { _journal->calls.push_back(_name + ".other"); }
    void OnPingConst(const PingSignal&) const { _journal->calls.push_back(_name + ".const"); }

private:
    Journal* _journal;
    std::string _name;
};

Journal* gFreeJournal = nullptr;
void FreePing(const PingSignal&) { gFreeJournal->calls.push_back("free"); }
void OnNever(const NeverSubscribedSignal&) {}

class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override { gFreeJournal = &journal; }
    void TearDown() override { gFreeJournal = nullptr; }

    std::vector<std::string> Ping() {
        journal.calls.clear();
        bus.Invoke(PingSignal{});
        return journal.calls;
    }

    using Calls = std::vector<std::string>;
    EventBus bus;
    Journal journal;
};

TEST_F(EventBusTest, LargerPriorityRunsFirstAndEqualPrioritiesKeepSubscriptionOrder) {
    Listener a(journal, "a"), b(journal, "b"), c(journal, "c"), d(journal, "d"), e(journal, "e");
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing, 0);
    bus.Subscribe<PingSignal>(&b, &Listener::OnPing, 2);
    bus.Subscribe<PingSignal>(&c, &Listener::OnPing, 1);
    EXPECT_EQ(Ping(), (Calls{"b", "c", "a"}));

    // A later subscriber of an existing priority goes after the older ones of it.
    bus.Subscribe<PingSignal>(&d, &Listener::OnPing, 0);
    bus.Subscribe<PingSignal>(&e, &Listener::OnPing, -1);
    EXPECT_EQ(Ping(), (Calls{"b", "c", "a", "d", "e"}));
}

TEST_F(EventBusTest, EveryHandlerGetsTheVeryObjectInvoked) {
    std::vector<const PingSignal*> seen;
    struct Catcher {
        std::vector<const PingSignal*>* seen;
        void On(const PingSignal& s) { seen->push_back(&s); }
    } first{&seen}, second{&seen};
    bus.Subscribe<PingSignal>(&first, &Catcher::On);
    bus.Subscribe<PingSignal>(&second, &Catcher::On);
    const PingSignal signal{7};
    bus.Invoke(signal);
    EXPECT_EQ(seen, (std::vector<const PingSignal*>{&signal, &signal}));
}

TEST_F(EventBusTest, InvokeWithoutSubscribersDoesNothingAndLogsNothing) {
    ScopedLogCapture log;
    bus.Invoke(PingSignal{});

    Listener a(journal, "a");
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing);
    bus.Unsubscribe<PingSignal>(&a, &Listener::OnPing);
    EXPECT_TRUE(Ping().empty());
    // The emptied class still counts as known: unsubscribing again is silent.
    bus.Unsubscribe<PingSignal>(&a, &Listener::OnPing);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventBusTest, UnsubscribeMatchesTheSameMethodOnTheSameObject) {
    Listener a(journal, "a"), b(journal, "b");
    bus.Subscribe<PingSignal>(&b, &Listener::OnPing);
    bus.Subscribe<PingSignal>(&a, &Listener::OnPingOther);
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing);

    // A handler built afresh from the same object and method removes the
    // subscription; the same method on another object, or another method on
    // the same object, is a different handler.
    bus.Unsubscribe<PingSignal>(&a, &Listener::OnPing);
    EXPECT_EQ(Ping(), (Calls{"b", "a.other"}));
}

TEST_F(EventBusTest, StoredBindingAndFreeFunctionUnsubscribe) {
    Listener a(journal, "a");
    const SignalHandler stored = SignalHandler::Bind<PingSignal>(&a, &Listener::OnPing);
    bus.Subscribe(stored, 0);
    bus.Subscribe<PingSignal>(&FreePing);
    bus.Subscribe<PingSignal>(&a, &Listener::OnPingConst);
    EXPECT_EQ(Ping(), (Calls{"a", "free", "a.const"}));

    // The kept handler and a fresh binding are interchangeable.
    bus.Unsubscribe<PingSignal>(&a, &Listener::OnPing);
    bus.Unsubscribe<PingSignal>(&FreePing);
    bus.Unsubscribe(SignalHandler::Bind<PingSignal>(&a, &Listener::OnPingConst));
    EXPECT_TRUE(Ping().empty());
}

TEST_F(EventBusTest, HandlerSubscribedTwiceAndUnsubscribedOnceStillRunsOnce) {
    Listener a(journal, "a");
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing);
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing);
    EXPECT_EQ(Ping(), (Calls{"a", "a"}));
    bus.Unsubscribe<PingSignal>(&a, &Listener::OnPing);
    EXPECT_EQ(Ping(), (Calls{"a"}));
}

TEST_F(EventBusTest, BaseClassHandlerOnADerivedObject) {
    struct Derived : Listener {
        using Listener::Listener;
    } d(journal, "d");
    bus.Subscribe<PingSignal>(&d, &Listener::OnPing);
    EXPECT_EQ(Ping(), (Calls{"d"}));
    bus.Unsubscribe<PingSignal>(&d, &Listener::OnPing);
    EXPECT_TRUE(Ping().empty());
}

TEST_F(EventBusTest, UnsubscribingANeverSubscribedClassLogsItsShortName) {
    Listener a(journal, "a");
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing);
    ScopedLogCapture log;
    bus.Unsubscribe<NeverSubscribedSignal>(&OnNever);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Level::Error);
    EXPECT_EQ(log.Entries()[0].text, "Trying to unsubscribe for not existing key! NeverSubscribedSignal ");
    EXPECT_EQ(Ping(), (Calls{"a"}));
}

// Re-entrancy: a handler that raises another class sees that dispatch finish
// before the next handler of its own class runs.
class Relay {
public:
    Relay(EventBus& bus, Journal& journal) : _bus(&bus), _journal(&journal) {}
    void OnPing(const PingSignal&) {
        _journal->calls.push_back("relay");
        _bus->Invoke(InnerSignal{});
    }
    void OnInner1(const InnerSignal&) { _journal->calls.push_back("inner1"); }
    void OnInner2(const InnerSignal&) { _journal->calls.push_back("inner2"); }

private:
    EventBus* _bus;
    Journal* _journal;
};

TEST_F(EventBusTest, InnerDispatchCompletesBeforeTheNextOuterHandler) {
    Relay relay(bus, journal);
    Listener after(journal, "after");
    bus.Subscribe<PingSignal>(&relay, &Relay::OnPing);
    bus.Subscribe<PingSignal>(&after, &Listener::OnPing);
    bus.Subscribe<InnerSignal>(&relay, &Relay::OnInner1);
    bus.Subscribe<InnerSignal>(&relay, &Relay::OnInner2);
    EXPECT_EQ(Ping(), (Calls{"relay", "inner1", "inner2", "after"}));
}

struct Thrower {
    void OnPing(const PingSignal&) { throw std::runtime_error("handler failed"); }
};

TEST_F(EventBusTest, AFailingHandlerStopsTheDispatchAndTheBusStaysUsable) {
    Listener before(journal, "before"), after(journal, "after");
    Thrower thrower;
    bus.Subscribe<PingSignal>(&before, &Listener::OnPing);
    bus.Subscribe<PingSignal>(&thrower, &Thrower::OnPing);
    bus.Subscribe<PingSignal>(&after, &Listener::OnPing);
    journal.calls.clear();
    EXPECT_THROW(bus.Invoke(PingSignal{}), std::runtime_error);
    EXPECT_EQ(journal.calls, (Calls{"before"}));

    bus.Unsubscribe<PingSignal>(&thrower, &Thrower::OnPing);
    EXPECT_EQ(Ping(), (Calls{"before", "after"}));
}

// A handler that changes the list of the class being dispatched: nothing the
// game does on purpose, but destroying an object whose teardown unsubscribes
// it can come close. The walk must stay sound and call everyone else once.
class Meddler {
public:
    Meddler(EventBus& bus, Journal& journal, std::string name) : _bus(&bus), _journal(&journal), _name(std::move(name)) {}
    Listener* victim = nullptr;
    Listener* newcomer = nullptr;
    bool removeSelf = false;

    void OnPing(const PingSignal&) {
        _journal->calls.push_back(_name);
        if (victim) _bus->Unsubscribe<PingSignal>(victim, &Listener::OnPing);
        if (newcomer) _bus->Subscribe<PingSignal>(newcomer, &Listener::OnPing, 0);
        if (removeSelf) _bus->Unsubscribe<PingSignal>(this, &Meddler::OnPing);
        victim = newcomer = nullptr;
        removeSelf = false;
    }

private:
    EventBus* _bus;
    Journal* _journal;
    std::string _name;
};

TEST_F(EventBusTest, ChangingTheDispatchedListNeitherSkipsNorRepeatsHandlers) {
    Listener a(journal, "a"), b(journal, "b"), c(journal, "c"), late(journal, "late");
    Meddler m(bus, journal, "m");
    bus.Subscribe<PingSignal>(&a, &Listener::OnPing);
    bus.Subscribe<PingSignal>(&m, &Meddler::OnPing);
    bus.Subscribe<PingSignal>(&b, &Listener::OnPing);
    bus.Subscribe<PingSignal>(&c, &Listener::OnPing);

    m.victim = &b;  // a later handler, unsubscribed before its turn: not called
    EXPECT_EQ(Ping(), (Calls{"a", "m", "c"}));

    m.victim = &a;  // an earlier one: the walk goes on with c, not past it
    EXPECT_EQ(Ping(), (Calls{"a", "m", "c"}));

    m.newcomer = &late;  // joins from the next dispatch on
    m.removeSelf = true;
    EXPECT_EQ(Ping(), (Calls{"m", "c"}));
    EXPECT_EQ(Ping(), (Calls{"c", "late"}));
}

namespace first {
struct EchoSignal {};
}  // namespace first
namespace second {
struct EchoSignal {};
}  // namespace second

struct EchoListener {
    std::vector<std::string>* calls;
    void OnFirst(const first::EchoSignal&) { calls->push_back("first"); }
    void OnSecond(const second::EchoSignal&) { calls->push_back("second"); }
};

TEST_F(EventBusTest, SignalClassesWithTheSameShortNameStayApart) {
    EchoListener l{&journal.calls};
    bus.Subscribe<first::EchoSignal>(&l, &EchoListener::OnFirst);
    bus.Invoke(second::EchoSignal{});
    EXPECT_TRUE(journal.calls.empty());

    ScopedLogCapture log;
    bus.Unsubscribe<second::EchoSignal>(&l, &EchoListener::OnSecond);
    EXPECT_TRUE(log.Contains(Level::Error, "not existing key! EchoSignal "));
    bus.Invoke(first::EchoSignal{});
    EXPECT_EQ(journal.calls, (Calls{"first"}));
}

}  // namespace
}  // namespace sv
