#include "platform/tween/tween.hpp"

#include <cmath>

#include "platform/tween/punch_tweener.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tweener.hpp"

namespace platform {
namespace {

std::int64_t ToMicros(float seconds) {
    return seconds > 0.0f ? static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6 + 0.5) : 0;
}

// Getter and setter of one field of an object's RectTransform, through a weak handle.
template <typename T>
struct Field {
    WeakRef<SceneObject> ref;
    T RectTransform::*field;
    std::function<T()> Getter() const {
        return [r = ref, f = field] {
            SceneObject* o = r.Get();
            return o ? o->Transform().*f : T{};
        };
    }
    std::function<void(T)> Setter() const {
        return [r = ref, f = field](T v) {
            if (SceneObject* o = r.Get()) o->Transform().*f = v;
        };
    }
};

}  // namespace

Tween Tween::Adopt(std::shared_ptr<detail::TweenCore> core, float duration, SceneObject* target) {
    core->duration = ToMicros(duration);
    if (target) {
        core->target.object = WeakRef<SceneObject>(*target);
        core->target.set = true;
    }
    TweenSystem::Current().Adopt(core);
    return Tween(core);
}

void Tween::BindTarget(Component& component) {
    if (auto* c = Settable()) {
        c->target.component = WeakRef<Component>(component);
        // The component's object too: killing an object's tweens (a dialog's)
        // takes the fades of its groups with them.
        c->target.object = WeakRef<SceneObject>(component.Object());
        c->target.set = true;
    }
}

Tween Tween::AnchorPos(SceneObject& target, Vec2 to, float duration) {
    const Field<Vec2> f{WeakRef<SceneObject>(target), &RectTransform::anchoredPosition};
    return Adopt(std::make_shared<detail::Tweener<Vec2>>(f.Getter(), f.Setter(), to), duration, &target);
}

Tween Tween::AnchorPosX(SceneObject& target, float to, float duration) {
    WeakRef<SceneObject> ref(target);
    auto get = [ref] { SceneObject* o = ref.Get(); return o ? o->Transform().anchoredPosition.x : 0.0f; };
    auto set = [ref](float v) { if (SceneObject* o = ref.Get()) o->Transform().anchoredPosition.x = v; };
    return Adopt(std::make_shared<detail::Tweener<float>>(get, set, to), duration, &target);
}

Tween Tween::AnchorPosY(SceneObject& target, float to, float duration) {
    WeakRef<SceneObject> ref(target);
    auto get = [ref] { SceneObject* o = ref.Get(); return o ? o->Transform().anchoredPosition.y : 0.0f; };
    auto set = [ref](float v) { if (SceneObject* o = ref.Get()) o->Transform().anchoredPosition.y = v; };
    return Adopt(std::make_shared<detail::Tweener<float>>(get, set, to), duration, &target);
}

Tween Tween::LocalPos(SceneObject& target, Vec2 to, float duration) {
    const Field<Vec2> f{WeakRef<SceneObject>(target), &RectTransform::localPosition};
    return Adopt(std::make_shared<detail::Tweener<Vec2>>(f.Getter(), f.Setter(), to), duration, &target);
}

Tween Tween::Scale(SceneObject& target, Vec2 to, float duration) {
    const Field<Vec2> f{WeakRef<SceneObject>(target), &RectTransform::localScale};
    return Adopt(std::make_shared<detail::Tweener<Vec2>>(f.Getter(), f.Setter(), to), duration, &target);
}

Tween Tween::Rotate(SceneObject& target, float angle, float duration, RotateMode mode) {
    const Field<float> f{WeakRef<SceneObject>(target), &RectTransform::localRotation};
    auto core = std::make_shared<detail::Tweener<float>>(f.Getter(), f.Setter(), angle);
    if (mode == RotateMode::Fast) {
        // The short way round from wherever the object stands.
        core->SetEndAdjust([](float start, float end) {
            float delta = std::fmod(end - start, 360.0f);
            if (delta > 180.0f) delta -= 360.0f;
            if (delta <= -180.0f) delta += 360.0f;
            return start + delta;
        });
    }
    return Adopt(core, duration, &target);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Adopt(std::make_shared<detail::Tweener<float>>(std::move(getter), std::move(setter), to), duration, nullptr);
}

Tween Tween::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration) {
    return Adopt(std::make_shared<detail::Tweener<Vec2>>(std::move(getter), std::move(setter), to), duration, nullptr);
}

Tween Tween::PunchAnchorPos(SceneObject& target, Vec2 punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    const Field<Vec2> f{WeakRef<SceneObject>(target), &RectTransform::anchoredPosition};
    return Adopt(std::make_shared<detail::PunchTweener>(f.Getter(), f.Setter(), punch, vibrato, elasticity, snapping),
                 duration, &target);
}

Tween Tween::PunchLocalPos(SceneObject& target, Vec2 punch, float duration, int vibrato, float elasticity,
                           bool snapping) {
    const Field<Vec2> f{WeakRef<SceneObject>(target), &RectTransform::localPosition};
    return Adopt(std::make_shared<detail::PunchTweener>(f.Getter(), f.Setter(), punch, vibrato, elasticity, snapping),
                 duration, &target);
}

Tween Tween::PunchScale(SceneObject& target, Vec2 punch, float duration, int vibrato, float elasticity) {
    const Field<Vec2> f{WeakRef<SceneObject>(target), &RectTransform::localScale};
    return Adopt(std::make_shared<detail::PunchTweener>(f.Getter(), f.Setter(), punch, vibrato, elasticity, false),
                 duration, &target);
}

}  // namespace platform
