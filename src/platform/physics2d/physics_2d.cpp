#include "platform/physics2d/physics_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/per_runtime_system.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/physics2d/trigger_handler.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace platform {

Physics2D& Physics2D::Current() {
    return PerRuntimeSystem<Physics2D>::For(
        Runtime::Current(), FramePhase::AfterRoutines,
        [](Runtime& runtime) { return std::shared_ptr<Physics2D>(new Physics2D(runtime)); },
        [](Physics2D& system) { system.EvaluateAll(); });
}

Physics2D::Physics2D(Runtime& runtime) : _runtime(&runtime) {}

bool Physics2D::Overlap(const Rect& a, const Rect& b) {
    if (a.Empty() || b.Empty()) return false;
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

bool Physics2D::SweepHits(const Rect& from, const Rect& to, const Rect& target) {
    if (to.Empty() || target.Empty()) return false;
    if (Overlap(from, target) || Overlap(to, target)) return true;
    // The moving box's centre against the target grown by the box's half size.
    const Vec2 half = to.Size() * 0.5f;
    const float minX = target.x - half.x, maxX = target.xMax() + half.x;
    const float minY = target.y - half.y, maxY = target.yMax() + half.y;
    const Vec2 p = from.Center();
    const Vec2 d = to.Center() - p;
    float t0 = 0.0f, t1 = 1.0f;
    auto slab = [&](float start, float dir, float lo, float hi) {
        if (std::fabs(dir) < 1e-12f) return start > lo && start < hi;
        float a = (lo - start) / dir, b = (hi - start) / dir;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        return t0 < t1;
    };
    return slab(p.x, d.x, minX, maxX) && slab(p.y, d.y, minY, maxY);
}

void Physics2D::Prune() {
    std::erase_if(_colliders, [](const WeakRef<BoxCollider2D>& c) { return !c.Alive(); });
    std::erase_if(_contacts, [](const Contact& c) { return !c.a.Alive() || !c.b.Alive(); });
}

void Physics2D::Add(BoxCollider2D& collider) {
    Prune();
    if (std::find(_colliders.begin(), _colliders.end(), WeakRef<BoxCollider2D>(collider)) == _colliders.end()) {
        _colliders.emplace_back(collider);
    }
    Evaluate(collider);  // it may start out inside another area
}

void Physics2D::Remove(BoxCollider2D& collider) {
    const WeakRef<BoxCollider2D> self(collider);
    std::erase(_colliders, self);
    // Exits go out after the contact is forgotten, so a handler sees the new state.
    std::vector<WeakRef<BoxCollider2D>> others;
    for (auto it = _contacts.begin(); it != _contacts.end();) {
        if (it->a == self || it->b == self) {
            others.push_back(it->a == self ? it->b : it->a);
            it = _contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& ref : others) {
        if (BoxCollider2D* other = ref.Get()) {
            Notify(collider, *other, false);
            Notify(*other, collider, false);
        }
    }
    collider._lastBounds.reset();
}

bool Physics2D::Touching(const BoxCollider2D& a, const BoxCollider2D& b) const {
    const WeakRef<BoxCollider2D> ra(const_cast<BoxCollider2D&>(a)), rb(const_cast<BoxCollider2D&>(b));
    return std::any_of(_contacts.begin(), _contacts.end(),
                       [&](const Contact& c) { return (c.a == ra && c.b == rb) || (c.a == rb && c.b == ra); });
}

void Physics2D::Notify(BoxCollider2D& self, BoxCollider2D& other, bool enter) {
    SceneObject& object = self.Object();
    // Every trigger handler on the collider's object, then the collider's own listeners.
    std::vector<WeakRef<Component>> handlers;
    for (const auto& c : object.Components()) {
        if (dynamic_cast<ITriggerHandler2D*>(c.get()) && c->IsActiveAndEnabled()) handlers.emplace_back(c.get());
    }
    const WeakRef<BoxCollider2D> otherRef(other);
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        BoxCollider2D* o = otherRef.Get();
        if (!c || !o) return;
        auto* handler = dynamic_cast<ITriggerHandler2D*>(c);
        World::Guarded(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D", object.Name(), [&] {
            if (enter) {
                handler->OnTriggerEnter2D(*o);
            } else {
                handler->OnTriggerExit2D(*o);
            }
        });
    }
    if (BoxCollider2D* o = otherRef.Get()) {
        World::Guarded(enter ? "trigger enter" : "trigger exit", object.Name(), [&] {
            (enter ? self.onTriggerEnter : self.onTriggerExit).Invoke(*o);
        });
    }
}

void Physics2D::Enter(BoxCollider2D& a, BoxCollider2D& b) {
    _contacts.push_back({WeakRef<BoxCollider2D>(a), WeakRef<BoxCollider2D>(b)});
    const WeakRef<BoxCollider2D> rb(b);
    Notify(a, b, true);
    if (BoxCollider2D* still = rb.Get()) Notify(*still, a, true);
}

void Physics2D::Exit(BoxCollider2D& a, BoxCollider2D& b) {
    const WeakRef<BoxCollider2D> ra(a), rb(b);
    std::erase_if(_contacts, [&](const Contact& c) { return (c.a == ra && c.b == rb) || (c.a == rb && c.b == ra); });
    Notify(a, b, false);
    if (BoxCollider2D* still = rb.Get()) Notify(*still, a, false);
}

void Physics2D::Evaluate(BoxCollider2D& collider) {
    if (!collider.IsActiveAndEnabled()) return;
    const WeakRef<BoxCollider2D> self(collider);
    const Rect now = collider.WorldBounds();
    const Rect from = collider._lastBounds.value_or(now);
    collider._lastBounds = now;

    // The others as they are now; a handler may switch areas on or off meanwhile.
    const std::vector<WeakRef<BoxCollider2D>> others = _colliders;
    for (const auto& ref : others) {
        BoxCollider2D* me = self.Get();
        if (!me || !me->IsActiveAndEnabled()) return;
        BoxCollider2D* other = ref.Get();
        if (!other || other == me || !other->IsActiveAndEnabled()) continue;
        const Rect theirs = other->WorldBounds();
        const bool overlapping = Overlap(now, theirs);
        const bool touching = Touching(*me, *other);
        if (touching && !overlapping) {
            // Left it, maybe after passing its far side in this very move.
            Exit(*me, *other);
        } else if (!touching && overlapping) {
            Enter(*me, *other);
        } else if (!touching && SweepHits(from, now, theirs)) {
            // Crossed it in one jump: it was entered and left on the way.
            Enter(*me, *other);
            if (BoxCollider2D* a = self.Get(); a && (other = ref.Get()) && Touching(*a, *other)) Exit(*a, *other);
        }
    }
}

void Physics2D::EvaluateAll() {
    Prune();
    const std::vector<WeakRef<BoxCollider2D>> all = _colliders;
    for (const auto& ref : all) {
        if (BoxCollider2D* c = ref.Get()) Evaluate(*c);
    }
}

}  // namespace platform
