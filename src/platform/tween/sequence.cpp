#include "platform/tween/sequence.hpp"

#include "platform/log/log.hpp"
#include "platform/tween/sequence_core.hpp"
#include "platform/tween/tween_system.hpp"

namespace platform {
namespace {
std::int64_t ToMicros(float seconds) {
    return seconds > 0.0f ? static_cast<std::int64_t>(static_cast<double>(seconds) * 1e6 + 0.5) : 0;
}
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->killed ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}
// The tween to place, or nothing (with a warning) when its handle is dead.
std::shared_ptr<detail::TweenCore> Placeable(const TweenHandleBase& tween) {
    auto core = tween.Core();
    if (!core) log::Warning("Sequence: a tween that is gone cannot be placed");
    return core;
}
}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenSystem::Current().Adopt(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const TweenHandleBase& tween) {
    auto* s = AsSequence(Core());
    if (auto t = Placeable(tween); s && t) s->Append(std::move(t));
    return *this;
}

Sequence& Sequence::Join(const TweenHandleBase& tween) {
    auto* s = AsSequence(Core());
    if (auto t = Placeable(tween); s && t) s->Join(std::move(t));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandleBase& tween) {
    auto* s = AsSequence(Core());
    if (auto t = Placeable(tween); s && t) s->Insert(ToMicros(atSeconds), std::move(t));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(Core())) s->AppendInterval(ToMicros(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(Core())) s->PrependInterval(ToMicros(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (auto* s = AsSequence(Core())) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (auto* s = AsSequence(Core())) s->InsertCallback(ToMicros(atSeconds), std::move(callback));
    return *this;
}

}  // namespace platform
