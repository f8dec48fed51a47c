#pragma once
// A small stage for the gameplay services: a whole engine on a virtual clock,
// a fresh registry with its bus, recorders of the signals that go by and
// scripted content loaders.

#include <memory>
#include <string>
#include <vector>

#include "content/level_data.hpp"
#include "content/loader.hpp"
#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/type_name.hpp"
#include "support/test_runtime.hpp"

namespace gameplay_test {

// The order in which the recorded signals went by, by class name.
struct Journal {
    std::vector<std::string> entries;

    std::size_t IndexOf(std::string_view name, std::size_t from = 0) const {
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i] == name) return i;
        }
        return entries.size();
    }
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : entries) n += e == name ? 1 : 0;
        return n;
    }
};

// Records every signal of one class published on the bus while it lives, or
// until it is detached (before its bus goes); what it heard stays readable.
template <typename Sig>
class Recorder {
public:
    explicit Recorder(sv::EventBus& bus, Journal* journal = nullptr, int priority = 0)
        : _bus(&bus), _journal(journal) {
        _bus->Subscribe<Sig>(this, &Recorder::On, priority);
    }
    ~Recorder() { Detach(); }
    void Detach() {
        if (_bus) _bus->Unsubscribe<Sig>(this, &Recorder::On);
        _bus = nullptr;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void On(const Sig& signal) {
        signals.push_back(signal);
        times.push_back(platform::Runtime::Current().NowMicros());
        if (_journal) _journal->entries.emplace_back(platform::ShortTypeName<Sig>());
    }

    std::size_t Count() const { return signals.size(); }
    const Sig& Last() const { return signals.back(); }

    std::vector<Sig> signals;
    std::vector<std::int64_t> times;  // when each went by, on the virtual clock

private:
    sv::EventBus* _bus;  // null once detached
    Journal* _journal;
};

// The level of the shipped record: 15 rungs, fireproof rungs 5 and 10.
inline std::shared_ptr<sv::LevelData> MakeLevel(int questions = 15, std::vector<int> fireproof = {5, 10},
                                                bool timed = true) {
    std::vector<int> tree{100,   200,   300,   500,    1000,   2000,   4000,   8000,
                          16000, 32000, 64000, 125000, 250000, 500000, 1000000};
    tree.resize(static_cast<std::size_t>(questions));
    std::vector<int> numbers;
    for (int i = 1; i <= questions; ++i) numbers.push_back(i);
    return std::make_shared<sv::LevelData>(questions, numbers, tree, std::move(fireproof), timed, 30);
}

inline int SumOfRung(int rung) { return MakeLevel()->MoneyTree()[static_cast<std::size_t>(rung - 1)]; }

// A question whose texts name the rung; answer "right" is the right one and
// lands wherever the engine's generator puts it.
inline std::shared_ptr<sv::Question> MakeQuestion(int rung, int serial = 0) {
    const std::string q = "rung " + std::to_string(rung) + " #" + std::to_string(serial);
    return std::make_shared<sv::Question>(q, sv::Answer("right", true, false), sv::Answer("wrong1", false, false),
                                          sv::Answer("wrong2", false, false), sv::Answer("wrong3", false, false));
}

// A question bank that serves a fresh question per call and remembers them.
class FakeQuestionsLoader : public sv::IQuestionsDataLoader {
public:
    bool IsLoaded() const override { return false; }
    void Load() override {}
    bool IsLoadingInstant() const override { return true; }
    std::string LoadErrorText() const override { return failAtRung ? "no good block" : ""; }

    std::shared_ptr<sv::Question> GetQuestion(int questionNumber) override {
        asked.push_back(questionNumber);
        if (failAtRung && questionNumber == failAtRung) return nullptr;
        served.push_back(MakeQuestion(questionNumber, static_cast<int>(served.size())));
        return served.back();
    }

    std::vector<int> asked;
    std::vector<std::shared_ptr<sv::Question>> served;
    int failAtRung = 0;  // this rung has nothing to serve
};

// A level loader that is loaded once the test says so.
class FakeLevelLoader : public sv::ILevelLoader {
public:
    bool IsLoaded() const override { return loaded; }
    void Load() override {}
    bool IsLoadingInstant() const override { return true; }
    std::shared_ptr<sv::LevelData> GetLevelData() override {
        ++calls;
        return level;
    }

    bool loaded = true;
    std::shared_ptr<sv::LevelData> level = MakeLevel();
    int calls = 0;
};

// An engine, a fresh registry and the scene's bus in it.
class Stage {
public:
    Stage() {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
    }
    ~Stage() { sv::ServiceLocator::Initialize(); }  // nothing may reach this bus afterwards

    platform::KeyValueStore& Prefs() { return rt.Prefs(); }
    platform::World& World() { return rt.World(); }
    void Advance(double seconds) { rt.Advance(seconds); }
    std::int64_t Now() { return rt.Runtime().NowMicros(); }

    // The bus outlives the engine: components unsubscribe when the scene goes.
    sv::EventBus bus;
    testing_support::TestRuntime rt;
};

}  // namespace gameplay_test
