// The game-over view's tree and the trial dialog's template in both
// orientations: every field points at an object named after it (the
// automation and the tests find them by these names), and no name is used
// twice.

#include "ui/game/game_over_templates.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/screen_table.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/wallet_displays.hpp"
#include "ui/game/game_collection_trying_attempts_element.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/game/quote_element.hpp"
#include "ui/game/try_collection_dialog.hpp"

namespace sv {
namespace {

void CollectNames(const platform::SceneObject& object, std::multiset<std::string>& names) {
    names.insert(object.Name());
    for (const auto& child : object.Children()) CollectNames(*child, names);
}

void ExpectUniqueNames(const platform::SceneObject& root) {
    std::multiset<std::string> names;
    CollectNames(root, names);
    for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << "two objects named " << name;
}

// "_buttonsHolder" -> "ButtonsHolder", "tryButton" -> "TryButton".
std::string FieldObjectName(std::string_view field) {
    std::string name(field.substr(field[0] == '_' ? 1 : 0));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

template <typename T>
void ExpectNamedAfter(const platform::WeakRef<T>& ref, std::string_view field) {
    T* target = ref.Get();
    ASSERT_NE(target, nullptr) << field << " is not set";
    if constexpr (std::is_same_v<T, platform::SceneObject>) {
        EXPECT_EQ(target->Name(), FieldObjectName(field));
    } else {
        EXPECT_EQ(target->Object().Name(), FieldObjectName(field));
    }
}

TEST(GameOverTemplates, FieldsPointAtObjectsNamedAfterThemInBothOrientations) {
    testing_support::TestRuntime rt;
    for (const ScreenLayout* layout : {&app::PortraitLayout(), &app::LandscapeLayout()}) {
        SCOPED_TRACE(layout == &app::PortraitLayout() ? "portrait" : "landscape");
        const std::unique_ptr<platform::SceneObject> view = BuildGameOverView(*layout);
        EXPECT_FALSE(view->ActiveSelf());
        ExpectUniqueNames(*view);
        const auto* over = view->GetComponent<GameOverView>();
        ASSERT_NE(over, nullptr);
        ExpectNamedAfter(over->_buttonsHolder, "_buttonsHolder");
        ExpectNamedAfter(over->tryButton, "tryButton");
        ExpectNamedAfter(over->_gameCollectionTryingAttemptsElement, "_gameCollectionTryingAttemptsElement");
        ExpectNamedAfter(over->_prizeText, "_prizeText");
        ExpectNamedAfter(over->_quoteElement, "_quoteElement");
        ExpectNamedAfter(over->_tryAgainButton, "_tryAgainButton");
        ExpectNamedAfter(over->_exitToMenuButton, "_exitToMenuButton");
        ExpectNamedAfter(over->_waitButton, "_waitButton");
        ExpectNamedAfter(over->_quoteElement.Get()->_qouteText, "_qouteText");
        ExpectNamedAfter(over->_quoteElement.Get()->_quoteAuthorText, "_quoteAuthorText");
        ExpectNamedAfter(over->_gameCollectionTryingAttemptsElement.Get()->_tryingAttemptsText, "_tryingAttemptsText");
        const auto* wallet = view->GetComponentInChildren<MoneyPanelElement>(true);
        ASSERT_NE(wallet, nullptr);
        ExpectNamedAfter(wallet->_moneyValue, "_moneyValue");
        // The wallet carries no button: vantiks come only from games.
        EXPECT_EQ(wallet->Object().GetComponentInChildren<platform::Button>(true), nullptr);

        const std::unique_ptr<platform::SceneObject> dialog = BuildTryCollectionDialog(*layout);
        const auto* trial = dialog->GetComponent<TryCollectionDialog>();
        ASSERT_NE(trial, nullptr);
        ExpectNamedAfter(trial->_messageNoInternet, "_messageNoInternet");
        ExpectNamedAfter(trial->_buttonLoading, "_buttonLoading");
        ExpectNamedAfter(trial->_buttonYes, "_buttonYes");
        ExpectNamedAfter(trial->_buttonNo, "_buttonNo");
    }
}

}  // namespace
}  // namespace sv
