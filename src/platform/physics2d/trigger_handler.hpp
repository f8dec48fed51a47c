#pragma once
// Components that want to hear of trigger contacts implement this; every
// such component on a collider's object hears of that collider's contacts.

namespace platform {

class BoxCollider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    // `other` is the collider on the other side of the contact.
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

}  // namespace platform
