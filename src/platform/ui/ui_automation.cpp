#include "platform/ui/ui_automation.hpp"

#include <memory>

#include "platform/runtime/runtime.hpp"
#include "platform/automation/automation.hpp"
#include "platform/automation/command_args.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kDragMicros = 300'000;

bool WithinPath(const std::string& path, const std::string& prefix) {
    if (prefix.empty() || path.size() < prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return false;
    return path.size() == prefix.size() || path[prefix.size()] == '/';
}

Json Element(const UiElement& e) {
    Json j;
    j["id"] = e.id;
    j["name"] = e.name;
    j["kind"] = e.kind;
    j["text"] = e.text;
    j["rect"] = Json::array({e.rect.x, e.rect.y, e.rect.width, e.rect.height});
    j["interactable"] = e.interactable;
    return j;
}

// Waits until the queue has handled every event up to `serial`.
std::function<bool()> HandledBy(UiSystem& ui, std::uint64_t serial) {
    return [&ui, serial] { return ui.Input().Handled() >= serial; };
}

}  // namespace

void RegisterUiCommands(Automation& automation, UiSystem& ui, Runtime& runtime) {
    automation.Register("ui", [&ui](const Automation::Command&) -> Automation::Result {
        Json list = Json::array();
        for (const UiElement& e : ui.Elements()) list.push_back(Element(e));
        return Automation::Ok({{"elements", list}});
    });

    automation.Register("click", [&ui](const Automation::Command& c) -> Automation::Result {
        if (c.rest.empty()) return Automation::Fail("click needs a selector: name=NAME, text=TEXT or id=PATH");
        std::string error;
        auto target = ui.Find(c.rest, true, error);
        if (!target) return Automation::Fail(error);
        ui.Input().Push(InputEvent::PointerDown(target->center));
        ui.Input().Push(InputEvent::PointerUp(target->center));
        auto done = HandledBy(ui, ui.Input().Pushed());
        const std::string id = target->id, selector = c.rest;
        return Automation::Pending{[&ui, done, id, selector]() -> std::optional<Json> {
            if (!done()) return std::nullopt;
            const std::string& reached = ui.LastPressPath();
            // Like a mouse, the press went to whatever lies on top.
            if (!WithinPath(reached, id))
                return Automation::Fail(selector + " is covered by " + (reached.empty() ? "nothing clickable" : reached) +
                                        "; the press went there");
            return Automation::Ok({{"id", id}});
        }};
    });

    automation.Register("drag", [&ui, &runtime](const Automation::Command& c) -> Automation::Result {
        const auto parsed = command_args::Drag(c);
        if (const auto* failure = std::get_if<std::string>(&parsed)) return Automation::Fail(*failure);
        const auto& request = std::get<command_args::DragRequest>(parsed);
        const std::string& selector = request.selector;
        std::string error;
        auto target = ui.Find(selector, false, error);
        if (!target) return Automation::Fail(error);
        const float ppp = ui.PixelsPerPoint();
        const Vec2 from = target->center, to{request.x * ppp, request.y * ppp};
        struct State {
            std::int64_t start = -1;
            bool released = false;
            std::uint64_t serial = 0;
        };
        auto state = std::make_shared<State>();
        const std::string id = target->id;
        return Automation::Pending{[&ui, &runtime, state, from, to, id, ppp]() -> std::optional<Json> {
            if (state->start < 0) {
                state->start = runtime.NowMicros();
                ui.Input().Push(InputEvent::PointerDown(from));
                return std::nullopt;
            }
            if (!state->released) {
                const double t = static_cast<double>(runtime.NowMicros() - state->start) / kDragMicros;
                if (t < 1.0) {
                    const float f = static_cast<float>(t);
                    ui.Input().Push(InputEvent::PointerMove(from + (to - from) * f));
                    return std::nullopt;
                }
                ui.Input().Push(InputEvent::PointerMove(to));
                ui.Input().Push(InputEvent::PointerUp(to));
                state->released = true;
                state->serial = ui.Input().Pushed();
                return std::nullopt;
            }
            if (ui.Input().Handled() < state->serial) return std::nullopt;
            return Automation::Ok({{"id", id},
                                   {"from", Json::array({from.x / ppp, from.y / ppp})},
                                   {"to", Json::array({to.x / ppp, to.y / ppp})}});
        }};
    });

    automation.Register("key", [&ui](const Automation::Command& c) -> Automation::Result {
        if (c.args.size() != 1) return Automation::Fail("key needs one key name (Escape, Return, Space, Tab, Shift+Tab, A-D, L, 1-4, F11, arrows)");
        auto key = KeyFromName(c.args[0]);
        if (!key) return Automation::Fail("unknown key '" + c.args[0] + "'");
        ui.Input().Push(InputEvent::KeyDown(*key));
        auto done = HandledBy(ui, ui.Input().Pushed());
        const std::string name(KeyName(*key));
        return Automation::Pending{[&ui, done, name]() -> std::optional<Json> {
            if (!done()) return std::nullopt;
            const std::string& pressed = ui.LastKeyPath();
            return Automation::Ok({{"key", name}, {"pressed", pressed.empty() ? Json(nullptr) : Json(pressed)}});
        }};
    });

    automation.Register("screenshot", [&ui](const Automation::Command& c) -> Automation::Result {
        if (c.rest.empty()) return Automation::Fail("screenshot needs a file name");
        if (!ui.GetRenderer()) return Automation::Fail("this run draws nothing: there is no renderer");
        const std::filesystem::path file = c.rest;
        const int w = ui.GetRenderer()->Width(), h = ui.GetRenderer()->Height();
        if (!ui.DrawsEveryFrame()) {
            std::string error;
            if (!ui.SaveScreenshot(file, error)) return Automation::Fail(error);
            return Automation::Ok({{"file", file.string()}, {"width", w}, {"height", h}});
        }
        ui.RequestScreenshot(file);
        return Automation::Pending{[&ui, file, w, h]() -> std::optional<Json> {
            auto result = ui.TakeScreenshotResult();
            if (!result) return std::nullopt;
            if (!result->first) return Automation::Fail(result->second);
            return Automation::Ok({{"file", file.string()}, {"width", w}, {"height", h}});
        }};
    });
}

}  // namespace platform
