#include "ui/menu/literature_game_cover.hpp"

#include "platform/fx/dissolve.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {

platform::Dissolve* LiteratureGameCover::TopPicture() const {
    platform::SceneObject* holder = slides.Get();
    if (!holder || holder->ChildCount() < 2) return nullptr;
    platform::SceneObject* top = holder->Child(holder->ChildCount() - 2);
    return top ? top->GetComponent<platform::Dissolve>() : nullptr;
}

platform::Routine LiteratureGameCover::PlaySlideShow() {
    // A step is passed only once its wait is over, so a routine made again
    // after the old one ended goes on with the same step; a wait passes its
    // step on only if nothing else moved it meanwhile (a pause finishes a
    // dissolve under way).
    for (;;) {
        switch (_step) {
            case Step::FirstWait:
                co_await platform::Wait(slideShowDuration);
                if (_step == Step::FirstWait) _step = Step::Switch;
                break;
            case Step::Switch:
                SwitchImages();
                _step = Step::Dissolving;
                break;
            case Step::Dissolving:
                co_await platform::Wait(slideSwitchAnimationDuration);
                if (_step == Step::Dissolving) _step = Step::MoveToBack;
                break;
            case Step::MoveToBack:
                MoveImageToBack();
                _step = Step::Showing;
                break;
            case Step::Showing:
                co_await platform::Wait(slideShowDuration);
                if (_step == Step::Showing) _step = Step::Switch;
                break;
        }
    }
}

void LiteratureGameCover::SwitchImages() {
    _dissolve.Kill();
    platform::Dissolve* top = TopPicture();
    if (!top) return;
    top->duration = slideSwitchAnimationDuration;
    top->SetFactor(0.0f);
    platform::WeakRef<platform::Dissolve> ref(*top);
    _dissolve = platform::Tween::To([ref] { platform::Dissolve* d = ref.Get(); return d ? d->Factor() : 1.0f; },
                                    [ref](float f) { if (platform::Dissolve* d = ref.Get()) d->SetFactor(f); },
                                    1.0f, slideSwitchAnimationDuration)
                    .SetEase(platform::Ease::Linear)
                    .SetLink(top->Object());
}

void LiteratureGameCover::MoveImageToBack() {
    _dissolve.Kill();
    platform::SceneObject* holder = slides.Get();
    if (!holder || holder->ChildCount() < 3) {
        // One picture under the frame: it comes back whole where it is.
        if (platform::Dissolve* top = TopPicture()) top->SetFactor(0.0f);
        return;
    }
    platform::SceneObject* top = holder->Child(holder->ChildCount() - 2);
    if (!top) return;
    top->SetAsFirstSibling();
    if (auto* picture = top->GetComponent<platform::Dissolve>()) picture->SetFactor(0.0f);
    DrawOnlyUncoveredPages();
}

void LiteratureGameCover::DrawOnlyUncoveredPages() {
    platform::SceneObject* holder = slides.Get();
    if (!holder || holder->ChildCount() < 2) return;
    const int pages = static_cast<int>(holder->ChildCount()) - 1;  // the frame is the last child
    for (int i = 0; i < pages; ++i) {
        platform::SceneObject* page = holder->Child(static_cast<std::size_t>(i));
        if (auto* picture = page ? page->GetComponent<platform::Dissolve>() : nullptr) picture->SetEnabled(i >= pages - 2);
    }
}

bool LiteratureGameCover::SlideShowRunning() const { return RoutinePlays(_playSlideShow); }

void LiteratureGameCover::StartAnimations() {
    ResumeOrStartRoutine(_playSlideShow, [this] { return PlaySlideShow(); });
}

void LiteratureGameCover::PauseAnimations() {
    PauseRoutine(_playSlideShow);
    // A page caught half-dissolved would stand there in shreds: it finishes
    // at once, goes to the back whole, and the slideshow goes on from there.
    if (_step == Step::Dissolving || _step == Step::MoveToBack) {
        MoveImageToBack();
        _step = Step::Showing;
    }
}

void LiteratureGameCover::StopAnimations() {
    PauseAnimations();
    StopRoutine(_playSlideShow);
    _playSlideShow = {};
}

void LiteratureGameCover::RestartAnimations() { StartAnimations(); }

void LiteratureGameCover::OnDestroy() {
    StopRoutine(_playSlideShow);
    _dissolve.Kill();
    GameCover::OnDestroy();
}

}  // namespace sv
