#pragma once
// The trigger contacts of one runtime: the enabled box areas, the pairs that
// touch, and the evaluation that turns movement into enter and exit calls.
// Made on first use; a frame hook evaluates every area after the frame's
// updates, tweens and routines have moved things.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/rect.hpp"
#include "platform/scene/handle.hpp"

namespace platform {

class Runtime;
class BoxCollider2D;

class Physics2D {
public:
    static Physics2D& Current();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    void Add(BoxCollider2D& collider);
    // Ends the collider's contacts (exits to both sides) and forgets it.
    void Remove(BoxCollider2D& collider);

    // Evaluates one collider against all others (it has moved).
    void Evaluate(BoxCollider2D& collider);
    // Evaluates every collider (the frame hook).
    void EvaluateAll();

    bool Touching(const BoxCollider2D& a, const BoxCollider2D& b) const;
    std::size_t ContactCount() const { return _contacts.size(); }

    // Whether a box moving straight from `from` to `to` meets `target` on the way.
    static bool SweepHits(const Rect& from, const Rect& to, const Rect& target);
    static bool Overlap(const Rect& a, const Rect& b);

private:
    explicit Physics2D(Runtime& runtime);
    struct Contact {
        WeakRef<BoxCollider2D> a, b;
    };
    void Enter(BoxCollider2D& a, BoxCollider2D& b);
    void Exit(BoxCollider2D& a, BoxCollider2D& b);
    static void Notify(BoxCollider2D& self, BoxCollider2D& other, bool enter);
    void Prune();

    Runtime* _runtime;  // non-owning: the runtime's frame hook owns this object
    std::vector<WeakRef<BoxCollider2D>> _colliders;
    std::vector<Contact> _contacts;
};

}  // namespace platform
