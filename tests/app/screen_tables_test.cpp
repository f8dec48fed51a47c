// Every registered template builds in both orientations, carries the classes
// its row declares, and names its objects uniquely after the fields that
// point at them (the automation finds objects by these names).

#include "app/screen_table.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/gallery/gallery_dialogs.hpp"
#include "core/gui_holder.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/lifeline_buttons.hpp"

namespace sv::app {
namespace {

void CollectNames(const platform::SceneObject& object, std::multiset<std::string>& names) {
    names.insert(object.Name());
    for (const auto& child : object.Children()) CollectNames(*child, names);
}

bool Carries(const platform::SceneObject& object, std::string_view className) {
    for (const auto& c : object.Components()) {
        if (c->TypeName() == className) return true;
    }
    for (const auto& child : object.Children()) {
        if (Carries(*child, className)) return true;
    }
    return false;
}

// A field's object is named after the field: "_buttonsHolder" -> "ButtonsHolder".
std::string FieldObjectName(std::string_view field) {
    std::string name(field.substr(field[0] == '_' ? 1 : 0));
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

template <typename T>
void ExpectNamedAfter(const platform::WeakRef<T>& ref, std::string_view field, bool required) {
    if constexpr (std::is_base_of_v<platform::Component, T>) {
        if (T* c = ref.Get()) {
            EXPECT_EQ(c->Object().Name(), FieldObjectName(field)) << field;
            return;
        }
    } else {
        if (T* o = ref.Get()) {
            EXPECT_EQ(o->Name(), FieldObjectName(field)) << field;
            return;
        }
    }
    EXPECT_FALSE(required) << field << " is not set";
}

TEST(ScreenTables, EveryTemplateBuildsInBothOrientationsAsDeclared) {
    testing_support::TestRuntime rt;
    RegisterScreenTables(rt.Runtime());
    const platform::TemplateRegistry& templates = rt.Runtime().Templates();
    int checked = 0;
    for (const auto orientation : {platform::ScreenOrientation::Portrait, platform::ScreenOrientation::LandscapeLeft}) {
        rt.Runtime().GetScreen().SetOrientation(orientation);
        for (const SceneTable* table : AllTables()) {
            std::vector<std::pair<std::string, std::vector<platform::TemplateComponentInfo>>> rows;
            for (const TemplateRow& row : table->templates) rows.push_back({row.path, row.components});
            for (const DialogRow& row : table->dialogs) rows.push_back({row.Path(), {row.type}});
            for (const auto& [path, components] : rows) {
                SCOPED_TRACE(path +
                             (orientation == platform::ScreenOrientation::Portrait ? " portrait" : " landscape"));
                std::unique_ptr<platform::SceneObject> built = templates.Build(path);
                ASSERT_NE(built, nullptr);
                for (const auto& component : components) EXPECT_TRUE(Carries(*built, component.name)) << component.name;
                std::multiset<std::string> names;
                CollectNames(*built, names);
                for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << "two objects named " << name;
                if (auto* dialog = built->GetComponent<Dialog>()) {
                    EXPECT_NE(dialog->_canvasGroup.Get(), nullptr);
                    ExpectNamedAfter(dialog->_outsideClickArea, "_outsideClickArea", false);
                }
                if (auto* simple = built->GetComponent<SimpleDialog>()) {
                    ExpectNamedAfter(simple->_title, "_title", true);
                    ExpectNamedAfter(simple->_message, "_message", true);
                    ExpectNamedAfter(simple->_buttonsHolder, "_buttonsHolder", true);
                    ExpectNamedAfter(simple->_okButton, "_okButton", false);
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(ScreenTables, EveryViewBuildsInBothLayoutsInactiveWithItsClassAndUniqueNames) {
    testing_support::TestRuntime rt;
    RegisterScreenTables(rt.Runtime());
    for (const SceneTable* table : AllTables()) {
        for (const ViewRow& row : table->views) {
            for (const ScreenLayout* layout : {&PortraitLayout(), &LandscapeLayout()}) {
                SCOPED_TRACE(std::string(row.type.name) + (layout == &PortraitLayout() ? " portrait" : " landscape"));
                std::unique_ptr<platform::SceneObject> built = row.build(*layout);
                ASSERT_NE(built, nullptr);
                EXPECT_FALSE(built->ActiveSelf()) << "a view starts hidden until its manager shows it";
                EXPECT_TRUE(Carries(*built, row.type.name));
                std::multiset<std::string> names;
                CollectNames(*built, names);
                for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << "two objects named " << name;
            }
        }
    }
}

TEST(ScreenTables, EachDialogRowDecidesItsPlacementAndWhatBecomesOfItAfterClosing) {
    testing_support::TestRuntime rt;
    RegisterScreenTables(rt.Runtime());
    for (const SceneTable* table : AllTables()) {
        for (const DialogRow& row : table->dialogs) {
            SCOPED_TRACE(row.name);
            std::unique_ptr<platform::SceneObject> built = rt.Runtime().Templates().Build(row.Path());
            ASSERT_NE(built, nullptr);
            const Dialog* dialog = built->GetComponent<Dialog>();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->_dialogPosition, row.position);
            EXPECT_EQ(dialog->destroyAfterClose, row.destroyAfterClose);
            // Only side dialogs are kept: a kept centre dialog could not show twice.
            if (!row.destroyAfterClose) {
                EXPECT_NE(row.position, DialogPosition::center);
            }
        }
    }
}

// Class names come from the types; some are stored, so they are pinned here
// letter for letter (the same under every compiler).
template <typename T>
class Templated : public platform::Named<Templated<T>, platform::Component> {};
namespace deeper::still {
class Nested : public platform::Named<Nested, platform::Component> {};
}  // namespace deeper::still

TEST(ScreenTables, ClassNamesAreTheTypesOwnShortNames) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {SimpleDialog().TypeName(), "SimpleDialog"},
        {gallery::GalleryLeftDialog().TypeName(), "GalleryLeftDialog"},
        {Dialog().TypeName(), "Dialog"},
        {ViewsManager().TypeName(), "ViewsManager"},
        {GUIHolder().TypeName(), "GUIHolder"},
        {platform::Button().TypeName(), "Button"},
        {Templated<int>().TypeName(), "Templated"},
        {deeper::still::Nested().TypeName(), "Nested"},
        // The stored lifeline type names.
        {AudienceHelpLifeline().TypeName(), "AudienceHelpLifeline"},
        {CanMakeMistakeLifeline().TypeName(), "CanMakeMistakeLifeline"},
        {ChangeQuestionLifeline().TypeName(), "ChangeQuestionLifeline"},
        {FiftyFiftyLifeline().TypeName(), "FiftyFiftyLifeline"},
        {FriendHelpLifeline().TypeName(), "FriendHelpLifeline"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

}  // namespace
}  // namespace sv::app
