#pragma once
// A view that only notes what happens to it, standing in for a screen. Its
// class name is given, so it can stand for any view class of the game.

#include <functional>
#include <string>
#include <utility>

#include "ui/common/view.hpp"

namespace gameplay_test {

class ProbeView : public sv::View {
public:
    explicit ProbeView(std::string className) : _className(std::move(className)) {}

    std::string_view TypeName() const override { return _className; }
    void Init() override { ++inits; }
    void Show() override {
        ++shows;
        if (onShow) onShow();
        View::Show();
    }
    void Hide() override {
        ++hides;
        View::Hide();
    }

    int inits = 0;
    int shows = 0;
    int hides = 0;
    std::function<void()> onShow;  // runs when the view is asked to show

private:
    std::string _className;
};

}  // namespace gameplay_test
