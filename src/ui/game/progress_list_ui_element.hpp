#pragma once
// One rung of the ladder in the progress list: its number, its sum and a
// marker beside them (the rung being played, or one already climbed). A
// fireproof rung shows both labels in the fireproof colour and, so that the
// colour is not the only sign, a shield and a framed row; the rung being
// played is lit as well as marked.

#include "platform/render/color.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {

class ProgressListUIElement : public platform::Named<ProgressListUIElement, platform::Component> {
public:
    // Set by the template.
    platform::WeakRef<platform::Text> _questionNumberText;
    platform::WeakRef<platform::Text> _questionSummText;
    platform::WeakRef<platform::Image> _questionNumberPoint;
    platform::Sprite _questionPointCurrent;
    platform::Sprite _questionPointPassed;
    platform::Color _standardSummColor{};
    platform::Color _fireproofSummColor{};
    // The signs beside the colours: the fireproof shield and frame, the lit row.
    platform::WeakRef<platform::SceneObject> _fireproofMark;
    platform::WeakRef<platform::SceneObject> _fireproofPlate;
    platform::WeakRef<platform::SceneObject> _currentPlate;

    void Init() { ResetElement(); }
    // Both labels in the standard colour, no marker, no fireproof sign.
    void ResetElement();
    void ResetQuestionNumberPoint();
    void FireproofSumm();
    // The last rung: looks like a fireproof one.
    void FinalfSumm();
    void Current();
    void Passed();

    bool IsFireproof() const { return _fireproof; }

private:
    void SetColor(platform::Color color);
    void SetFireproofSigns(bool shown);
    void SetMarker(const platform::Sprite& sprite, bool lit);

    bool _fireproof = false;
};

}  // namespace sv
