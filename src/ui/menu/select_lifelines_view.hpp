#pragma once
// The menu's choice of three lifelines of five, then of the difficulty. The
// five lifelines stand in their home sockets; a tap flies one (0.8 s) into
// the first free chosen socket and stores its lifeline type name under that
// socket's key, a tap on a chosen one flies it home. Once all three chosen
// sockets are filled the difficulty selector becomes usable; the difficulty
// it names is stored and the game scene loads.
//
// A tap on a lifeline still in flight is ignored: it lands where it was
// going first. With the settings' remember switch on, the first showing in a
// menu scene puts the lifelines stored from the last choice straight into
// their sockets.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "platform/tween/sequence.hpp"
#include "ui/common/view.hpp"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {

class DragSelect;
class EventBus;
class LifelineElement;
class SoundManager;
struct OptionSelectedSignal;

class SelectLifelinesView : public platform::Named<SelectLifelinesView, View> {
public:
    // The tutorial opens this long after the view shows, until it has been closed once.
    static constexpr double kTutorialDelay = 0.5;

    static constexpr int LIFELINES_COUNT = 5;
    static constexpr int LIFELINES_COUNT_TO_SELECT = 3;
    static constexpr int NEXT_SOCKET_FULL = -1;
    static constexpr float kFlightSeconds = 0.8f;

    // Set by the template.
    platform::WeakRef<platform::Button> _backButton;
    std::array<platform::WeakRef<platform::SceneObject>, LIFELINES_COUNT> _lifelinesSockets;
    std::array<platform::WeakRef<platform::SceneObject>, LIFELINES_COUNT_TO_SELECT> _selectedLifelinesSockets;
    std::array<std::string, LIFELINES_COUNT> _lifelinesTemplates;  // template paths, by lifeline index
    platform::WeakRef<platform::SceneObject> animationLayout;     // a flying lifeline's parent
    platform::WeakRef<DragSelect> _dragSelect;                    // the difficulty selector
    platform::WeakRef<platform::Text> _hintText;                  // says what to do next

    void Init() override;
    void Show() override;
    void Hide() override;

    // A tap on lifeline lifelineId.
    void SelectLifeline(int lifelineId);

    // What the view holds now.
    platform::SceneObject* LifelineObject(int lifelineId) const;
    // The chosen socket the lifeline sits in (or flies to), or -1.
    int SocketOf(int lifelineId) const;
    int NextSocket() const { return _nextSocket; }
    bool Flying(int lifelineId) const;

protected:
    void OnDestroy() override;

private:
    platform::Routine ShowTutorialLater();
    void OnGameHardnessSelected(const OptionSelectedSignal& signal);
    void moveLifelineToSocket(int lifelineId, platform::SceneObject& socket);
    void PutIntoSocket(int lifelineId, int socket);
    void RestoreRemembered();
    void UpdateNextSocket();
    void PublishSelectionState();
    void ShowSelectionState();
    void ShowWheelBeside();
    int ChosenCount() const;

    EventBus* _eventBus = nullptr;
    SoundManager* _soundManager = nullptr;
    std::array<platform::WeakRef<platform::SceneObject>, LIFELINES_COUNT> _lifelines;
    std::array<platform::WeakRef<LifelineElement>, LIFELINES_COUNT_TO_SELECT> _selectedLifelines;
    std::map<int, int> _selectedLifelinesIds;  // lifeline index -> chosen socket
    int _nextSocket = 0;
    std::array<platform::Sequence, LIFELINES_COUNT> _flights;
    bool _shownOnce = false;
    Subscriptions _subscriptions;
    Subscriptions _backButtonListeners;
};

}  // namespace sv
