#include "ui/game/drag_select_element.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "ui/game/drag_select_option.hpp"

namespace sv {

using platform::RectGeometry;
using platform::Vec2;

void DragSelectElement::Awake() {
    _image = Object().GetComponent<platform::Image>();
    _boxCollider2D = Object().GetComponent<platform::BoxCollider2D>();
}

void DragSelectElement::OnEnable() {
    if (!_baseTaken) {
        baseLayout = Object().Parent();
        basePosition = RectGeometry::CanvasPosition(Object());
        _restAnchor = Object().Transform().anchoredPosition;
        _baseTaken = true;
    }
    Object().Transform().localScale = {1.0f, 1.0f};
    // A token shrunk by the last choice comes back whole, and catchable again if it is usable.
    if (_usable && !_move.IsActive() && !_hint.IsActive()) SetCatchable(true);
    if (DragSelectOption* option = selectedOption.Get()) option->SetAsCommon();
}

void DragSelectElement::EnableUIElement() {
    _usable = true;
    if (platform::Image* image = _image.Get()) image->sprite = elementEnabledSprite;
    SetCatchable(true);
    PongAnim();
}

void DragSelectElement::DisableUIElement() {
    _usable = false;
    if (platform::Image* image = _image.Get()) image->sprite = elementDisabledSprite;
    SetCatchable(false);
}

void DragSelectElement::PongAnim() {
    // A hint still running ends first, so hints in a row never drift the token.
    _hint.Complete();
    const Vec2 at = Object().Transform().anchoredPosition;
    platform::WeakRef<DragSelectElement> self(*this);
    _hint = platform::Tween::PunchAnchorPos(Object(), {at.x + kHintPunch, at.y}, kHintSeconds, kHintVibrato,
                                            kHintElasticity, false)
                .SetEase(platform::Ease::InExpo)
                .SetDelay(kHintDelay)
                .SetLink(Object())
                .OnStart([self] { if (DragSelectElement* e = self.Get()) e->SetCatchable(false); })
                .OnComplete([self] {
                    if (DragSelectElement* e = self.Get(); e && e->_usable) e->SetCatchable(true);
                });
}

bool DragSelectElement::Catchable() const {
    const platform::Image* image = _image.Get();
    return image && image->raycastTarget;
}

void DragSelectElement::SetCatchable(bool on) {
    if (platform::BoxCollider2D* area = _boxCollider2D.Get()) area->SetEnabled(on);
    if (platform::Image* image = _image.Get()) image->raycastTarget = on;
}

void DragSelectElement::OnBeginDrag(const platform::PointerEventData&) { BeginDrag(); }

bool DragSelectElement::BeginDrag() {
    if (!Catchable() || _dragging) return false;
    // A hint still waiting for its start gives way: it would punch the held token.
    _hint.Kill();
    _dragging = true;
    basePosition = RectGeometry::CanvasPosition(Object());
    if (platform::SceneObject* layer = animationLayout.Get()) RectGeometry::SetParentKeepingPosition(Object(), *layer);
    onBeginDrag.Invoke();
    return true;
}

void DragSelectElement::OnDrag(const platform::PointerEventData& e) {
    if (!_dragging) return;
    MoveTo(RectGeometry::ScreenToCanvas(Object(), e.position));
}

void DragSelectElement::MoveTo(Vec2 point) {
    point.x = std::clamp(point.x, basePosition.x - bounds.x, basePosition.x + bounds.x);
    point.y = std::clamp(point.y, basePosition.y - bounds.y, basePosition.y + bounds.y);
    platform::BoxCollider2D* area = _boxCollider2D.Get();
    if (!area || !area->Enabled()) {
        RectGeometry::SetCanvasPosition(Object(), point);
        return;
    }
    // The token travels the way in steps no longer than its area, the trigger
    // areas hearing of each at once: the targets it passes are entered and
    // left in the order it meets them, so a fast drag that ends over a target
    // ends with the token over it.
    const Vec2 from = RectGeometry::CanvasPosition(Object());
    const Vec2 way = point - from;
    const Vec2 box = area->LocalBox().Size();
    const float step = std::max(1.0f, std::min(box.x, box.y));
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    const int steps = std::clamp(static_cast<int>(std::ceil(length / step)), 1, kMaxMoveSteps);
    for (int i = 1; i <= steps; ++i) {
        RectGeometry::SetCanvasPosition(Object(), from + way * (static_cast<float>(i) / static_cast<float>(steps)));
        // A target's reaction may have switched the area off: the rest of the way is a plain move.
        area = _boxCollider2D.Get();
        if (!area || !area->Enabled()) continue;
        _moving = true;
        area->Moved();
        Settle();
    }
}

void DragSelectElement::OnEndDrag(const platform::PointerEventData&) { Drop(); }

void DragSelectElement::Drop() {
    if (!_dragging) return;
    _dragging = false;
    platform::WeakRef<DragSelectElement> self(*this);
    if (overOption) {
        // Chosen: the token shrinks away, and it takes no second drag meanwhile.
        if (platform::Image* image = _image.Get()) image->raycastTarget = false;
        _move = platform::Tween::Scale(Object(), 0.0f, kMoveSeconds)
                    .SetEase(platform::Ease::InBack)
                    .SetLink(Object())
                    .OnComplete([self] {
                        DragSelectElement* e = self.Get();
                        if (!e) return;
                        const DragSelectOption* option = e->selectedOption.Get();
                        const std::string value = option ? option->GetReturnValue() : std::string();
                        e->PutBack();
                        e->onOptionSelected.Invoke(value);
                    });
        return;
    }
    _move = platform::Tween::To([self] {
                                    DragSelectElement* e = self.Get();
                                    return e ? RectGeometry::CanvasPosition(e->Object()) : Vec2{};
                                },
                                [self](Vec2 p) {
                                    if (DragSelectElement* e = self.Get()) RectGeometry::SetCanvasPosition(e->Object(), p);
                                },
                                basePosition, kMoveSeconds)
                .SetEase(platform::Ease::OutExpo)
                .SetLink(Object())
                .OnStart([self] { if (DragSelectElement* e = self.Get()) e->SetCatchable(false); })
                .OnComplete([self] {
                    DragSelectElement* e = self.Get();
                    if (!e) return;
                    e->PutBack();
                    if (e->_usable) e->SetCatchable(true);
                });
}

void DragSelectElement::PutBack() {
    platform::SceneObject* home = baseLayout.Get();
    if (!home) {
        RectGeometry::SetCanvasPosition(Object(), basePosition);
        return;
    }
    if (Object().Parent() != home) RectGeometry::SetParentKeepingPosition(Object(), *home);
    // Its own place in its home, which is basePosition unless the home has
    // moved meanwhile (a page scrolled under it).
    Object().Transform().anchoredPosition = _restAnchor;
}

void DragSelectElement::OnTriggerEnter2D(platform::BoxCollider2D& other) {
    if (auto* option = other.Object().GetComponent<DragSelectOption>()) Contact(*option, true);
}

void DragSelectElement::OnTriggerExit2D(platform::BoxCollider2D& other) {
    if (auto* option = other.Object().GetComponent<DragSelectOption>()) Contact(*option, false);
}

void DragSelectElement::Contact(DragSelectOption& option, bool enter) {
    if (_moving) {
        _contacts.push_back({enter, &option});
        return;
    }
    if (enter) {
        overOption = true;
        selectedOption = &option;
        option.Selected();
    } else {
        overOption = false;
        option.Deselected();
    }
}

void DragSelectElement::Settle() {
    _moving = false;
    // One step's contacts come in the order of the areas, not of the way:
    // the targets it left (or crossed) go first, then the one it is over now.
    std::vector<PendingContact> contacts = std::move(_contacts);
    _contacts.clear();
    auto endsOver = [&contacts](const PendingContact& c) {
        for (auto it = contacts.rbegin(); it != contacts.rend(); ++it) {
            if (it->option == c.option) return it->enter;
        }
        return false;
    };
    std::vector<PendingContact> ordered;
    for (const PendingContact& c : contacts) {
        if (!endsOver(c)) ordered.push_back(c);
    }
    for (const PendingContact& c : contacts) {
        if (endsOver(c)) ordered.push_back(c);
    }
    contacts = std::move(ordered);
    for (const PendingContact& c : contacts) {
        if (DragSelectOption* option = c.option.Get()) Contact(*option, c.enter);
    }
}

}  // namespace sv
