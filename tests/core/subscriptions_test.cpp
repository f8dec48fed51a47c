#include "core/subscriptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "support/test_runtime.hpp"

namespace sv {
namespace {

struct Ping {
    int n;
};
struct Pong {};

struct Listener {
    std::vector<std::string> heard;
    void OnPing(const Ping& p) { heard.push_back("ping " + std::to_string(p.n)); }
    void OnPingAgain(const Ping&) { heard.push_back("again"); }
    void OnPong(const Pong&) { heard.push_back("pong"); }
};

TEST(Subscriptions, ClearRemovesExactlyWhatWasRecordedAndNothingOfOthers) {
    EventBus bus;
    Listener mine, other;
    Subscriptions subscriptions;
    subscriptions.Subscribe<Ping>(bus, &mine, &Listener::OnPing, 0);
    subscriptions.Subscribe<Ping>(bus, &mine, &Listener::OnPingAgain, 5);
    subscriptions.Subscribe<Pong>(bus, &mine, &Listener::OnPong);
    // Someone else holds the same handler of the same signal: it must survive.
    bus.Subscribe<Ping>(&other, &Listener::OnPing, 0);
    bus.Subscribe<Ping>(&mine, &Listener::OnPing, 0);  // and a second, unrecorded one of mine

    bus.Invoke(Ping{1});
    EXPECT_EQ(mine.heard, (std::vector<std::string>{"again", "ping 1", "ping 1"}));  // priority 5 first

    subscriptions.Clear();
    subscriptions.Clear();  // nothing more to remove
    mine.heard.clear();
    other.heard.clear();
    bus.Invoke(Ping{2});
    bus.Invoke(Pong{});
    EXPECT_EQ(mine.heard, (std::vector<std::string>{"ping 2"})) << "only the unrecorded subscription is left";
    EXPECT_EQ(other.heard, (std::vector<std::string>{"ping 2"}));
    EXPECT_TRUE(subscriptions.Empty());
}

TEST(Subscriptions, ListenersLeaveTheirControlsAndAGoneControlIsSkipped) {
    testing_support::TestRuntime rt;
    auto& kept = rt.World().CreateObject("Kept").AddComponent<platform::Button>();
    auto& gone = rt.World().CreateObject("Gone").AddComponent<platform::Button>();
    int clicks = 0, othersClicks = 0;
    kept.onClick.AddListener([&] { ++othersClicks; }, platform::Token(&othersClicks));
    {
        Subscriptions subscriptions;
        subscriptions.Listen(kept, &platform::Button::onClick, [&] { ++clicks; });
        subscriptions.Listen(gone, &platform::Button::onClick, [&] { ++clicks; });
        kept.Press();
        EXPECT_EQ(clicks, 1);
        platform::SceneObject::Destroy(gone.Object());
        rt.RunFrames(1);  // the button is gone before the listeners are removed
    }                     // leaving the scope clears them
    kept.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(othersClicks, 2) << "another listener of the same control stays";
}

}  // namespace
}  // namespace sv
