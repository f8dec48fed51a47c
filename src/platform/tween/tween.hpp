#pragma once
// Tweens of an object's placement and of any value, in a fluent style:
//
//   Tween::AnchorPos(dialog, {0, 0}, 0.8f).SetEase(Ease::OutExpo).OnComplete([this] { Shown(); });
//   _spin = Tween::Rotate(label, -360.0f, 2.3f, RotateMode::FastBeyond360)
//               .SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
//
// A tween plays from the value it finds when it starts (the first frame
// after it is made, or after its delay) to the end value, with out-quad
// easing unless told otherwise. Tweens of an object are bound to it: once
// the object is destroyed the tween dies quietly.

#include <concepts>
#include <functional>

#include "platform/scene/scene_object.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform {

enum class RotateMode {
    Fast,           // the short way round, never more than 180 degrees
    FastBeyond360,  // straight to the angle given, however many turns that is
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

    // The object's anchored position (canvas units).
    static Tween AnchorPos(SceneObject& target, Vec2 to, float duration);
    static Tween AnchorPosX(SceneObject& target, float to, float duration);
    static Tween AnchorPosY(SceneObject& target, float to, float duration);
    // The object's local position (world units, for objects outside a canvas).
    static Tween LocalPos(SceneObject& target, Vec2 to, float duration);
    // Local scale.
    static Tween Scale(SceneObject& target, Vec2 to, float duration);
    static Tween Scale(SceneObject& target, float to, float duration) { return Scale(target, Vec2{to, to}, duration); }
    // Rotation about the view axis, in degrees counter-clockwise.
    static Tween Rotate(SceneObject& target, float angle, float duration, RotateMode mode = RotateMode::Fast);

    // Any value through a getter and a setter. Bind it to an object with
    // SetLink when the setter touches one.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
    // Opacity of anything with Alpha() and SetAlpha(float): a CanvasGroup,
    // fading its whole subtree (a dialog in and out). Bound to that component
    // and its object: the tween ends quietly once either is gone, and
    // TweenSystem::KillTweensOf(object) takes it too.
    template <typename T>
        requires requires(T& t) {
            { t.Alpha() } -> std::convertible_to<float>;
            t.SetAlpha(0.0f);
        }
    static Tween Fade(T& target, float to, float duration) {
        WeakRef<T> ref(target);
        Tween t = To([ref] { T* c = ref.Get(); return c ? static_cast<float>(c->Alpha()) : 0.0f; },
                     [ref](float a) { if (T* c = ref.Get()) c->SetAlpha(a); }, to, duration);
        t.BindTarget(target);
        return t;
    }

    // Punches: knocked by the offset and back to the start (see punch_tweener.hpp).
    static Tween PunchAnchorPos(SceneObject& target, Vec2 punch, float duration, int vibrato = 10,
                                float elasticity = 1.0f, bool snapping = false);
    static Tween PunchLocalPos(SceneObject& target, Vec2 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchScale(SceneObject& target, Vec2 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

private:
    using TweenHandle<Tween>::TweenHandle;
    static Tween Adopt(std::shared_ptr<detail::TweenCore> core, float duration, SceneObject* target);
    void BindTarget(Component& component);
};

}  // namespace platform
