#pragma once
// The question's plate: the question number on its badge and the question's
// text. It has no behaviour; the game view writes both labels.

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Text;
}

namespace sv {

class QuestionWidget : public platform::Named<QuestionWidget, platform::Component> {
public:
    // Authored in the template, for the game view to take.
    platform::WeakRef<platform::Text> _questionNumberText;
    platform::WeakRef<platform::Text> _questionText;
};

}  // namespace sv
