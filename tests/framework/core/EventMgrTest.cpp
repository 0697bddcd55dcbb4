/*
 * Drives an event bus with small subscribers that write their names to a log, then compares the
 * log with the expected call order. A handler's identity is an object with a method, a free
 * function, or a key with a tag; the tests build equal delegates afresh to subscribe and
 * unsubscribe. They cover how the chain of one event class grows, is replaced and shrinks, what
 * happens when handlers change the bus or throw during a raise, and which class's chain a raise
 * picks. The fixture gives each test its own bus; the last test uses the shared instance instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/EventMgr.h"
#include "framework/core/events/EventConfigUpdate.h"
#include "framework/core/events/ExchangePropsEvent.h"
#include "framework/core/events/UpdateBannerHeightEvent.h"

namespace {

using ph::EventMgr;
using ph::GameEvent;

// Three levels of inheritance, so that a raise can be told apart by the class named at the call,
// the declared class of the argument and its run-time class.
class PingEvent : public GameEvent {};
class LoudPingEvent : public PingEvent {};
class PongEvent : public GameEvent {};

using Log = std::vector<std::string>;
using PingDelegate = EventMgr::EventDelegate<PingEvent>;
using PongDelegate = EventMgr::EventDelegate<PongEvent>;

// A subscriber whose handlers write its name to a shared log.
class Listener {
public:
    Listener(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    void OnPing(const PingEvent&) { log_.push_back(name_); }
    void OnPingAgain(const PingEvent&) { log_.push_back(name_ + "'"); }
    void OnPong(const PongEvent&) { log_.push_back(name_ + ":pong"); }

    // Builds a new delegate on each call. Removing with a second Ping() works only because
    // delegates compare by object and method.
    PingDelegate Ping() { return {this, &Listener::OnPing}; }

private:
    std::string name_;
    Log& log_;
};

// A free function has no object to hold a log, so it writes through this pointer, which is valid
// only between SetUp and TearDown.
Log* freeLog = nullptr;
void FreePing(const PingEvent&) {
    freeLog->push_back("free");
}

class EventMgrTest : public ::testing::Test {
protected:
    void SetUp() override { freeLog = &log; }
    void TearDown() override { freeLog = nullptr; }

    // A handler for events of class T with identity `key` that writes `text` to the log.
    template <typename T>
    EventMgr::EventDelegate<T> Logging(const void* key, std::string text, int tag = 0) {
        // Key and tag make up the identity; the text and the lambda do not, so two delegates with
        // different text can still be equal.
        return EventMgr::EventDelegate<T>::Make(
            key, [this, text](const T&) { log.push_back(text); }, tag);
    }

    // Raises a PingEvent and returns what was logged.
    Log RaisePing() {
        // Clearing first means the returned copy holds the calls of this one raise and nothing
        // from earlier ones.
        log.clear();
        bus.Raise(PingEvent{});
        return log;
    }

    EventMgr bus;
    Log log;
    Listener a{"A", log};
    Listener b{"B", log};
    Listener c{"C", log};
};

TEST_F(EventMgrTest, EqualHandlersAreOneSubscription) {
    // Only the address of the key counts, so its value is irrelevant; it must stay alive and
    // distinct while handlers use it.
    const int key = 0;
    struct Case {
        const char* name;
        PingDelegate first;
        PingDelegate second;
        Log raised;             // after subscribing first, then second
        Log afterRemoveSecond;  // after then removing second
    };
    const Case cases[] = {
        {"same method, same object", {&a, &Listener::OnPing}, {&a, &Listener::OnPing}, {"A"}, {}},
        {"same method, other object", {&a, &Listener::OnPing}, {&b, &Listener::OnPing}, {"A", "B"}, {"A"}},
        {"other method, same object",
         {&a, &Listener::OnPing},
         {&a, &Listener::OnPingAgain},
         {"A", "A'"},
         {"A"}},
        {"same free function", &FreePing, &FreePing, {"free"}, {}},
        {"same key", Logging<PingEvent>(&key, "first"), Logging<PingEvent>(&key, "second"), {"first"}, {}},
        {"same key, other tag",
         Logging<PingEvent>(&key, "first", 1),
         Logging<PingEvent>(&key, "second", 2),
         {"first", "second"},
         {"first"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Some cases end with the first handler still subscribed, which would otherwise show up in
        // the next case.
        bus.Clear();
        bus.AddListener(test.first);
        bus.AddListener(test.second);
        EXPECT_EQ(RaisePing(), test.raised);
        bus.RemoveListener(test.second);
        // Where both delegates are equal, removing the second takes out the first as well: "same
        // key" logs "first" and then nothing. With tags 1 and 2 they are separate, so "first"
        // remains.
        EXPECT_EQ(RaisePing(), test.afterRemoveSecond);
    }
}

TEST_F(EventMgrTest, CallsInSubscriptionOrderAndResubscribingMovesToTheEnd) {
    bus.AddListener(a.Ping());
    bus.AddListener(b.Ping());
    EXPECT_EQ(RaisePing(), (Log{"A", "B"}));

    // Removal gives up the place in the chain: A, B becomes B, and adding A again appends it to
    // give B, A.
    bus.RemoveListener(a.Ping());
    bus.AddListener(a.Ping());
    EXPECT_EQ(RaisePing(), (Log{"B", "A"}));
}

TEST_F(EventMgrTest, IgnoreExistReplacesTheChainAndDroppedHandlersStaySubscribed) {
    bus.AddListener(a.Ping());
    bus.AddListener(b.Ping());
    bus.AddListener(PongDelegate(&a, &Listener::OnPong));

    // The second argument true empties the chain of this event class before adding, so A, B
    // becomes C alone. The pong chain is checked at the end.
    bus.AddListener(c.Ping(), true);
    EXPECT_EQ(RaisePing(), (Log{"C"}));

    // A was dropped from the chain but is still recorded, so subscribing it again is ignored,
    // with or without igoreExist.
    bus.AddListener(a.Ping());
    bus.AddListener(a.Ping(), true);
    EXPECT_EQ(RaisePing(), (Log{"C"}));

    // Removing A erases the record that blocked it, although it was no longer in the chain; the
    // next subscription then lands behind C.
    bus.RemoveListener(a.Ping());
    bus.AddListener(a.Ping());
    EXPECT_EQ(RaisePing(), (Log{"C", "A"}));

    // Removing B, no longer in the chain, leaves the chain as it is; B may then subscribe again.
    bus.RemoveListener(b.Ping());
    EXPECT_EQ(RaisePing(), (Log{"C", "A"}));
    bus.AddListener(b.Ping());
    EXPECT_EQ(RaisePing(), (Log{"C", "A", "B"}));

    log.clear();
    bus.Raise(PongEvent{});
    EXPECT_EQ(log, (Log{"A:pong"})) << "other classes' chains are untouched";
}

TEST_F(EventMgrTest, IgnoreExistDoesNothingForAHandlerAlreadySubscribed) {
    bus.AddListener(a.Ping());
    bus.AddListener(b.Ping());
    // B is already recorded, so the call is ignored as a whole. Had the replacing been done first,
    // A would be gone.
    bus.AddListener(b.Ping(), true);
    EXPECT_EQ(RaisePing(), (Log{"A", "B"}));
}

TEST_F(EventMgrTest, RemovingAHandlerThatIsNotSubscribedChangesNothing) {
    const int key = 0;
    bus.RemoveListener(a.Ping());  // on an empty bus

    bus.AddListener(a.Ping());
    bus.AddListener(Logging<PingEvent>(&key, "keyed"));
    bus.RemoveListener(b.Ping());
    bus.RemoveListener(PingDelegate(&a, &Listener::OnPingAgain));
    // Subscriptions are kept per event class, so a pong removal cannot touch the ping handler with
    // the same key.
    bus.RemoveListener(Logging<PongEvent>(&key, "keyed"));  // same identity, other class
    EXPECT_EQ(RaisePing(), (Log{"A", "keyed"}));
}

TEST_F(EventMgrTest, OneIdentityCanSubscribeToSeveralClasses) {
    const int key = 0;
    bus.AddListener(Logging<PingEvent>(&key, "ping"));
    bus.AddListener(Logging<PongEvent>(&key, "pong"));
    bus.Raise(PingEvent{});
    bus.Raise(PongEvent{});
    EXPECT_EQ(log, (Log{"ping", "pong"}));

    // The empty text differs from "ping", yet the key and the event class match, and that is
    // enough to remove the handler.
    bus.RemoveListener(Logging<PingEvent>(&key, ""));
    log.clear();
    bus.Raise(PingEvent{});
    bus.Raise(PongEvent{});
    EXPECT_EQ(log, (Log{"pong"}));
}

TEST_F(EventMgrTest, RaiseWithoutSubscribersOrAfterClearDoesNothing) {
    EXPECT_EQ(RaisePing(), Log{});

    bus.AddListener(a.Ping());
    bus.AddListener(b.Ping());
    bus.AddListener(PongDelegate(&a, &Listener::OnPong));
    bus.Clear();
    EXPECT_EQ(RaisePing(), Log{});
    bus.Raise(PongEvent{});
    EXPECT_EQ(log, Log{});

    // Clear forgets the subscriptions themselves, so the same handler subscribes anew.
    bus.AddListener(a.Ping());
    EXPECT_EQ(RaisePing(), (Log{"A"}));
}

TEST_F(EventMgrTest, ChangesDuringARaiseTakeEffectOnTheNextRaise) {
    const int key = 0;
    // During the first raise the stored chain goes from changer, A, B to A, C, but the walk goes
    // on over the chain as it was at the start. So B is still called, and C has to wait for the
    // second raise.
    const PingDelegate changer = PingDelegate::Make(&key, [&](const PingEvent&) {
        log.push_back("changer");
        bus.RemoveListener(b.Ping());
        bus.AddListener(c.Ping());
        // The delegate is rebuilt from the key with an empty body because the lambda cannot name
        // the delegate that holds it; equality ignores the body.
        bus.RemoveListener(PingDelegate::Make(&key, [](const PingEvent&) {}));  // itself
    });
    bus.AddListener(changer);
    bus.AddListener(a.Ping());
    bus.AddListener(b.Ping());

    EXPECT_EQ(RaisePing(), (Log{"changer", "A", "B"}));
    EXPECT_EQ(RaisePing(), (Log{"A", "C"}));
}

TEST_F(EventMgrTest, ClearDuringARaiseFinishesThatRaise) {
    const int key = 0;
    // The bus is emptied while its first handler runs, and A behind it is still called; only the
    // next raise finds nothing.
    bus.AddListener(PingDelegate::Make(&key, [&](const PingEvent&) { bus.Clear(); }));
    bus.AddListener(a.Ping());
    EXPECT_EQ(RaisePing(), (Log{"A"}));
    EXPECT_EQ(RaisePing(), Log{});
}

TEST_F(EventMgrTest, AnExceptionFromAHandlerLeavesTheRaise) {
    const int key = 0;
    const PingDelegate thrower = PingDelegate::Make(&key, [&](const PingEvent&) {
        log.push_back("throw");
        throw std::runtime_error("handler failed");
    });
    bus.AddListener(a.Ping());
    bus.AddListener(thrower);
    bus.AddListener(b.Ping());

    // The exception passes through Raise to the caller and B is not reached. RaisePing cannot be
    // used here, as it would never return its log.
    EXPECT_THROW(bus.Raise(PingEvent{}), std::runtime_error);
    EXPECT_EQ(log, (Log{"A", "throw"}));

    bus.RemoveListener(thrower);
    EXPECT_EQ(RaisePing(), (Log{"A", "B"})) << "the subscriptions survive the exception";
}

TEST_F(EventMgrTest, RaiseCallsOnlyTheChainOfOneClass) {
    const int key = 0;
    // One key serves three classes, each with its own chain. A raise calls one chain and never
    // climbs to base classes, so "any" is not logged for a ping.
    bus.AddListener(Logging<GameEvent>(&key, "any"));
    bus.AddListener(Logging<PingEvent>(&key, "ping"));
    bus.AddListener(Logging<LoudPingEvent>(&key, "loud"));

    const PingEvent ping;
    const LoudPingEvent loud;
    struct Case {
        const char* name;
        std::function<void()> raise;
        Log called;
    };
    // An argument seen as GameEvent is dispatched by its run-time class, but a class named in the
    // template argument wins over it: Raise<GameEvent>(loud) reaches "any", not "loud".
    const Case cases[] = {
        {"run-time class of a derived event",
         [&] { bus.Raise(static_cast<const GameEvent&>(loud)); },
         {"loud"}},
        {"run-time class of a base event", [&] { bus.Raise(static_cast<const GameEvent&>(ping)); }, {"ping"}},
        {"class named at the call", [&] { bus.Raise<PingEvent>(loud); }, {"ping"}},
        {"class named at the call is the base", [&] { bus.Raise<GameEvent>(loud); }, {"any"}},
        {"class deduced from the argument", [&] { bus.Raise(loud); }, {"loud"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        test.raise();
        EXPECT_EQ(log, test.called);
    }
}

TEST_F(EventMgrTest, HandlersReceiveTheRaisedRecord) {
    const GameEvent* received = nullptr;
    ph::PropsType props{};
    float bannerHeight = 0;
    ph::ELevelType levelType{};
    bus.AddListener(EventMgr::EventDelegate<ph::ExchangePropsEvent>::Make(this, [&](const auto& e) {
        received = &e;
        props = e.propsType;
    }));
    bus.AddListener(EventMgr::EventDelegate<ph::UpdateBannerHeightEvent>::Make(
        this, [&](const auto& e) { bannerHeight = e.BannerHeight; }));
    bus.AddListener(EventMgr::EventDelegate<ph::EventConfigUpdate>::Make(
        this, [&](const auto& e) { levelType = e.levelType; }));

    // A named object rather than a temporary, so that its address can be compared: the handler
    // must see this very record and not a copy.
    const ph::ExchangePropsEvent exchange(ph::PropsType::Hourglasses);
    bus.Raise(static_cast<const GameEvent&>(exchange));
    bus.Raise(ph::UpdateBannerHeightEvent(168.5f));
    bus.Raise(ph::EventConfigUpdate(ph::ELevelType::Challenge));

    EXPECT_EQ(received, &exchange);
    EXPECT_EQ(props, ph::PropsType::Hourglasses);
    EXPECT_EQ(bannerHeight, 168.5f);
    EXPECT_EQ(levelType, ph::ELevelType::Challenge);
}

TEST(EventMgrInstanceTest, InstanceIsOneSharedBus) {
    Log log;
    Listener a{"A", log};
    EventMgr::Instance().AddListener(a.Ping());
    EventMgr::Instance().Raise(PingEvent{});
    // The shared bus outlives the local listener, so its handler has to be dropped before the test
    // ends. The raise that follows shows that each Instance() call reached the same bus.
    EventMgr::Instance().Clear();
    EventMgr::Instance().Raise(PingEvent{});
    EXPECT_EQ(log, (Log{"A"}));
}

}  // namespace
