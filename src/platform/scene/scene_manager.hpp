#pragma once
// Scenes built by name and loaded by name. A load replaces the whole scene:
// the outgoing scene's teardown finishes before the incoming scene is built.
// A load asked for during a frame happens at the end of that frame.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/world.hpp"

namespace platform {

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : _world(world) {}

    void RegisterScene(std::string name, Builder builder);
    // The builder registered under name, or an empty one.
    Builder BuilderOf(std::string_view name) const;
    bool HasScene(std::string_view name) const;

    // Deferred to the end of the current frame.
    void LoadScene(std::string_view name);
    // At once (start-up, tests).
    bool LoadSceneNow(std::string_view name);
    // Runs a deferred load, if any; the frame loop calls it at the end of a frame.
    void ApplyPendingLoad();
    bool HasPendingLoad() const { return _pending.has_value(); }

    const std::string& ActiveSceneName() const { return _active; }
    int LoadCount() const { return _loadCount; }

private:
    World& _world;
    std::map<std::string, Builder, std::less<>> _builders;
    std::optional<std::string> _pending;
    std::string _active;
    int _loadCount = 0;
};

}  // namespace platform
