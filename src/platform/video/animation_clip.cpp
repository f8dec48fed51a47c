#include "platform/video/animation_clip.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {
namespace {

SceneObject* Find(SceneObject& root, const std::string& path) {
    SceneObject* at = &root;
    std::size_t start = 0;
    while (at && start < path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->FindChild(name);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

void Set(SceneObject& o, ClipProperty property, float value) {
    RectTransform& t = o.Transform();
    switch (property) {
        case ClipProperty::AnchorX: t.anchoredPosition.x = value; break;
        case ClipProperty::AnchorY: t.anchoredPosition.y = value; break;
        case ClipProperty::Scale: t.localScale = {value, value}; break;
        case ClipProperty::Rotation: t.localRotation = value; break;
        case ClipProperty::Alpha: {
            const float a = std::clamp(value, 0.0f, 1.0f);
            if (auto* group = o.GetComponent<CanvasGroup>()) {
                group->alpha = a;
            } else if (auto* g = o.GetComponent<Graphic>()) {
                g->color.a = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
            }
            break;
        }
        case ClipProperty::Active: o.SetActive(value >= 0.5f); break;
    }
}

}  // namespace

float ClipTrack::Sample(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    // Shown or hidden changes at its key, it does not fade between keys.
    if (property == ClipProperty::Active) return (next - 1)->value;
    const ClipKey& b = *next;
    const ClipKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float p = span > 0.0f ? EaseValue(b.ease, (time - a.time) / span) : 1.0f;
    return a.value + (b.value - a.value) * p;
}

AnimationClip& AnimationClip::Key(const std::string& path, ClipProperty property, float time, float value, Ease ease) {
    auto track = std::find_if(_tracks.begin(), _tracks.end(),
                              [&](const ClipTrack& t) { return t.path == path && t.property == property; });
    if (track == _tracks.end()) {
        _tracks.push_back({path, property, {}});
        track = _tracks.end() - 1;
    }
    const ClipKey key{std::max(0.0f, time), value, ease};
    auto at = std::upper_bound(track->keys.begin(), track->keys.end(), key.time,
                               [](float t, const ClipKey& k) { return t < k.time; });
    track->keys.insert(at, key);
    return *this;
}

float AnimationClip::Length() const {
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const ClipTrack& t : _tracks) {
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    return last;
}

void AnimationClip::Apply(SceneObject& root, float time, std::vector<std::string>* missing) const {
    for (const ClipTrack& track : _tracks) {
        SceneObject* target = Find(root, track.path);
        if (!target) {
            if (missing) missing->push_back(track.path);
            continue;
        }
        Set(*target, track.property, track.Sample(time));
    }
}

}  // namespace platform
