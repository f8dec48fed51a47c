#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/template_registry.hpp"
#include "platform/scene/world.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Component;
using platform::SceneObject;
using platform::WeakRef;

// Records every lifecycle step into a shared journal.
class Probe : public Component {
public:
    explicit Probe(std::vector<std::string>* journal, std::string tag = "p") : _journal(journal), _tag(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        ++updates;
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* step) { _journal->push_back(_tag + ":" + step); }
    std::vector<std::string>* _journal;
    std::string _tag;
};

class Thrower : public Component {
protected:
    void Start() override { throw std::runtime_error("boom"); }
};

struct SceneObjectTest : ::testing::Test {
    std::vector<std::string> journal;  // outlives the scene, whose teardown still writes to it
    testing_support::TestRuntime rt;
};

TEST_F(SceneObjectTest, StepsRunInOrderAndStartWaitsForTheFrame) {
    SceneObject& o = rt.World().CreateObject("A");
    o.AddComponent<Probe>(&journal);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
    rt.RunFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable", "p:start", "p:update", "p:update"}));
}

TEST_F(SceneObjectTest, InactiveObjectAwakesOnlyWhenActivated) {
    SceneObject& parent = rt.World().CreateObject("Parent");
    parent.SetActive(false);
    SceneObject& child = parent.CreateChild("Child");
    auto& probe = child.AddComponent<Probe>(&journal);
    rt.RunFrames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "p:disable");
    EXPECT_FALSE(probe.IsActiveAndEnabled());
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
    SceneObject& parent = rt.World().CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    parent.AddComponent<Probe>(&journal, "parent");
    child.AddComponent<Probe>(&journal, "child");
    WeakRef<SceneObject> parentRef(parent), childRef(child);
    rt.RunFrames(1);
    journal.clear();

    SceneObject::Destroy(parent);
    EXPECT_TRUE(parentRef.Alive()) << "destroy waits for the end of the frame";
    rt.RunFrames(1);
    EXPECT_FALSE(parentRef.Alive());
    EXPECT_FALSE(childRef.Alive());
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:update", "child:update", "parent:disable", "parent:destroy",
                                                 "child:disable", "child:destroy"}));
}

TEST_F(SceneObjectTest, WeakRefToAComponentGoesWithItsObject) {
    SceneObject& o = rt.World().CreateObject("A");
    WeakRef<Probe> ref(o.AddComponent<Probe>(&journal));
    ASSERT_NE(ref.Get(), nullptr);
    SceneObject::Destroy(o);
    rt.RunFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
    // A new object in the same slot is not mistaken for the old one.
    rt.World().CreateObject("B").AddComponent<Probe>(&journal);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(SceneObjectTest, AnExceptionInAStepIsLoggedWithTheObjectNameAndTheGameGoesOn) {
    platform::log::ScopedLogCapture log;
    rt.World().CreateObject("Faulty").AddComponent<Thrower>();
    auto& probe = rt.World().CreateObject("Healthy").AddComponent<Probe>(&journal);
    rt.RunFrames(2);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "'Faulty'"));
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "boom"));
    EXPECT_EQ(probe.updates, 2);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheObjectAliveAndFollowsTheNewParentsActivity) {
    SceneObject& a = rt.World().CreateObject("A");
    SceneObject& b = rt.World().CreateObject("B");
    b.SetActive(false);
    SceneObject& c = a.CreateChild("C");
    auto& probe = c.AddComponent<Probe>(&journal);
    c.SetParent(b);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 0u);
    EXPECT_FALSE(probe.IsActiveAndEnabled());
    b.SetActive(true);
    EXPECT_TRUE(probe.IsActiveAndEnabled());
}

TEST_F(SceneObjectTest, AnObjectIsNeverMovedUnderItselfOrItsOwnChild) {
    platform::log::ScopedLogCapture log;
    SceneObject& a = rt.World().CreateObject("A");
    SceneObject& b = a.CreateChild("B");
    SceneObject& c = b.CreateChild("C");
    b.SetParent(c);
    b.SetParent(b);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 1u);
    EXPECT_EQ(log.Count(platform::log::Level::Error), 2);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "one of its own children"));
}

TEST_F(SceneObjectTest, SiblingIndexMovesWithinTheParent) {
    SceneObject& p = rt.World().CreateObject("P");
    SceneObject& first = p.CreateChild("1");
    p.CreateChild("2");
    SceneObject& third = p.CreateChild("3");
    third.SetAsFirstSibling();
    EXPECT_EQ(p.Child(0), &third);
    EXPECT_EQ(first.SiblingIndex(), 1);
    first.SetAsLastSibling();
    EXPECT_EQ(p.Child(2), &first);
}

TEST_F(SceneObjectTest, TemplatesAreFoundByPathAndByComponentAndCopiedFresh) {
    auto& templates = rt.Runtime().Templates();
    templates.Register<Probe>("Prefabs/UI/Probe", [this] {
        auto root = std::make_unique<SceneObject>("Probe Copy");
        root->AddComponent<Probe>(&journal);
        root->CreateChild("Label");
        return root;
    });
    templates.Register<>("Prefabs/UI/Empty", [] { return std::make_unique<SceneObject>("Empty"); });

    const auto* info = templates.FirstWithComponent<Probe>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->path, "Prefabs/UI/Probe");
    EXPECT_EQ(info->components.at(0).name, "Probe");
    EXPECT_EQ(journal.size(), 0u) << "metadata needs no build";

    SceneObject& parent = rt.World().CreateObject("Parent");
    SceneObject* one = templates.Instantiate("Prefabs/UI/Probe", parent);
    SceneObject* two = templates.Instantiate("Prefabs/UI/Probe", parent);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_NE(one->FindChild("Label"), two->FindChild("Label"));
    EXPECT_EQ(journal, (std::vector<std::string>{"p:awake", "p:enable", "p:awake", "p:enable"}));

    platform::log::ScopedLogCapture log;
    EXPECT_EQ(templates.Instantiate("Prefabs/UI/Missing", parent), nullptr);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "Prefabs/UI/Missing"));
}

TEST_F(SceneObjectTest, SceneLoadTearsTheOldSceneDownBeforeBuildingTheNewOne) {
    auto& scenes = rt.Runtime().Scenes();
    scenes.RegisterScene("One", [this](platform::World& w) {
        journal.push_back("build One");
        w.CreateObject("O").AddComponent<Probe>(&journal, "one");
    });
    scenes.RegisterScene("Two", [this](platform::World& w) {
        journal.push_back("build Two");
        w.CreateObject("First").AddComponent<Probe>(&journal, "first");
        w.CreateObject("Second").AddComponent<Probe>(&journal, "second");
        journal.push_back("built Two");
    });
    SceneObject* survivor = nullptr;
    ASSERT_TRUE(rt.Runtime().LoadSceneNow("One"));
    survivor = &rt.World().CreateObject("Survivor");
    survivor->AddComponent<Probe>(&journal, "survivor");
    rt.World().DontDestroyOnLoad(*survivor);
    WeakRef<SceneObject> survivorRef(survivor);
    rt.RunFrames(1);
    journal.clear();

    scenes.LoadScene("Two");  // deferred to the end of the frame
    EXPECT_EQ(scenes.ActiveSceneName(), "One");
    rt.RunFrames(1);
    EXPECT_EQ(scenes.ActiveSceneName(), "Two");
    EXPECT_TRUE(survivorRef.Alive());
    const std::vector<std::string> expected{"one:update",   "survivor:update", "one:disable",  "one:destroy",
                                            "build Two",    "built Two",       "first:awake",  "first:enable",
                                            "second:awake", "second:enable",   "first:start",  "second:start"};
    EXPECT_EQ(journal, expected);
}

}  // namespace
