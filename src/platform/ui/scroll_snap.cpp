#include "platform/ui/scroll_snap.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {
namespace {
// The velocity of a release is measured over the drag's last tenth of a second.
constexpr double kVelocityWindow = 0.1;

double Now() { return Runtime::HasCurrent() ? Runtime::Current().Time() : 0.0; }
}  // namespace

float ScrollSnap::Step() const {
    if (panelStep > 0.0f) return panelStep;
    const float width = RectGeometry::Size(Object()).x;
    return width > 0.0f ? width : 1.0f;
}

int ScrollSnap::NumberOfPanels() const {
    const SceneObject* row = content.Get();
    if (!row) return 0;
    int count = 0;
    for (const auto& child : row->Children()) {
        if (!child->PendingDestroy()) ++count;
    }
    return count;
}

SceneObject* ScrollSnap::Panel(int index) const {
    const SceneObject* row = content.Get();
    if (!row || index < 0) return nullptr;
    for (const auto& child : row->Children()) {
        if (child->PendingDestroy()) continue;
        if (index-- == 0) return child.get();
    }
    return nullptr;
}

int ScrollSnap::Nearest() const {
    const int count = NumberOfPanels();
    if (count == 0) return 0;
    return std::clamp(static_cast<int>(std::lround(_position)), 0, count - 1);
}

SceneObject& ScrollSnap::AddToBack(std::unique_ptr<SceneObject> panel) {
    SceneObject* row = content.Get();
    if (!row) row = &Object();  // without a row the panels go straight under the carousel
    if (!content) content = row;
    SceneObject& added = row->AddChild(std::move(panel));
    added.Transform().Anchor({0.5f, 0.5f});
    if (!_moved) {
        // Until the row has been moved, it rests on the starting panel.
        _centered = _selected = std::clamp(startingPanel, 0, NumberOfPanels() - 1);
        _position = static_cast<float>(_centered);
    }
    Layout();
    return added;
}

void ScrollSnap::RemoveFromBack() {
    const int count = NumberOfPanels();
    if (count == 0) return;
    SceneObject::Destroy(*Panel(count - 1));
    const int last = std::max(0, count - 2);
    if (_centered > last || _position > static_cast<float>(last)) {
        _snap.Kill();
        SetPosition(static_cast<float>(last));
        FinishSnap(last);
    }
    Layout();
}

void ScrollSnap::AddTransitionEffect(std::unique_ptr<ScrollSnapTransitionEffect> effect) {
    if (!effect) return;
    _effects.push_back(std::move(effect));
    ApplyEffects();
}

void ScrollSnap::Start() {
    if (NumberOfPanels() > 0 && !_moved) {
        _centered = _selected = std::clamp(startingPanel, 0, NumberOfPanels() - 1);
        _position = static_cast<float>(_centered);
    }
    Layout();
}

void ScrollSnap::Layout() {
    SceneObject* row = content.Get();
    if (!row) return;
    const float step = Step();
    if (row != &Object()) {
        row->Transform().anchorMin.x = row->Transform().anchorMax.x = 0.5f;
        row->Transform().anchoredPosition.x = -_position * step;
    }
    const float shift = row == &Object() ? -_position * step : 0.0f;
    int index = 0;
    for (const auto& child : row->Children()) {
        if (child->PendingDestroy()) continue;
        child->Transform().anchoredPosition.x = static_cast<float>(index) * step + shift;
        ++index;
    }
    ApplyEffects();
}

void ScrollSnap::ApplyEffects() {
    if (_effects.empty()) return;
    const int count = NumberOfPanels();
    for (int i = 0; i < count; ++i) {
        SceneObject* panel = Panel(i);
        if (!panel) continue;
        const float distance = static_cast<float>(i) - _position;
        for (const auto& effect : _effects) effect->OnTransition(*panel, effect->Evaluate(distance));
    }
}

void ScrollSnap::SetPosition(float position) {
    _position = position;
    Layout();
    const int nearest = Nearest();
    if (nearest != _selected) {
        _selected = nearest;
        onPanelChanged.Invoke(nearest);
    }
}

void ScrollSnap::FinishSnap(int target) {
    const int previous = _centered;
    _centered = target;
    if (target != previous) onPanelCentered.Invoke(target, previous);
}

void ScrollSnap::SnapTo(int target) {
    _snap.Kill();
    const float to = static_cast<float>(target);
    if (std::fabs(_position - to) < 1e-4f || snapDuration <= 0.0f) {
        SetPosition(to);
        FinishSnap(target);
        return;
    }
    WeakRef<ScrollSnap> self(this);
    _snap = Tween::To([self] { ScrollSnap* s = self.Get(); return s ? s->_position : 0.0f; },
                      [self](float p) { if (ScrollSnap* s = self.Get()) s->SetPosition(p); }, to, snapDuration)
                .SetEase(snapEase)
                .SetLink(*this)
                .OnComplete([self, target] { if (ScrollSnap* s = self.Get()) s->FinishSnap(target); });
}

void ScrollSnap::GoToPanel(int index, bool animate) {
    const int count = NumberOfPanels();
    if (count == 0) return;
    _moved = true;
    const int target = std::clamp(index, 0, count - 1);
    if (animate) {
        SnapTo(target);
        return;
    }
    _snap.Kill();
    SetPosition(static_cast<float>(target));
    FinishSnap(target);
}

float ScrollSnap::DragUnits(const PointerEventData& e) const {
    const Vec2 now = RectGeometry::ScreenToLocal(Object(), e.position);
    const Vec2 before = RectGeometry::ScreenToLocal(Object(), e.position - e.delta);
    return now.x - before.x;
}

bool ScrollSnap::AcceptsDrag(Vec2 firstMove) const { return std::fabs(firstMove.x) >= std::fabs(firstMove.y); }

void ScrollSnap::OnBeginDrag(const PointerEventData&) {
    if (NumberOfPanels() == 0) return;
    _snap.Kill();  // a drag catches the row where it is
    _dragging = true;
    _moved = true;
    _dragStartPanel = Nearest();
    _dragTotal = 0.0f;
    _samples.clear();
    _samples.push_back({Now(), 0.0f});
}

void ScrollSnap::OnDrag(const PointerEventData& e) {
    if (!_dragging) return;
    const float dx = DragUnits(e);
    _dragTotal += dx;
    const double now = Now();
    if (!_samples.empty() && _samples.back().time == now) {
        _samples.back().x = _dragTotal;  // several moves in one frame count as one
    } else {
        _samples.push_back({now, _dragTotal});
    }
    // Keep only what the velocity needs: the samples of the window and the one before it.
    while (_samples.size() > 2 && _samples[1].time <= now - kVelocityWindow) _samples.erase(_samples.begin());

    // Moving the pointer left brings the next panels in.
    const float last = static_cast<float>(std::max(0, NumberOfPanels() - 1));
    SetPosition(std::clamp(_position - dx / Step(), -overscroll, last + overscroll));
}

void ScrollSnap::OnEndDrag(const PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    const double now = Now();
    // The reference is the last sample at least one window old (or the drag's start).
    DragSample ref = _samples.front();
    for (const DragSample& s : _samples) {
        if (s.time <= now - kVelocityWindow) ref = s;
    }
    const double frame = Runtime::HasCurrent() ? static_cast<double>(Runtime::Current().FrameMicros()) / 1e6 : 1.0 / 60;
    const double span = std::max(now - ref.time, frame);
    const float velocity = static_cast<float>((_dragTotal - ref.x) / span);

    int target = Nearest();
    if (std::fabs(velocity) >= swipeVelocity && target == _dragStartPanel) {
        target += velocity < 0.0f ? 1 : -1;
    }
    SnapTo(std::clamp(target, 0, std::max(0, NumberOfPanels() - 1)));
}

void ScrollSnap::OnDisable() {
    if (_dragging) {
        _dragging = false;
        GoToPanel(Nearest(), false);
    }
}

void ScrollSnap::OnDestroy() { _snap.Kill(); }

}  // namespace platform
