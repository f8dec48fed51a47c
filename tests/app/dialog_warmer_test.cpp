// A centre dialog warmed while its scene stands still opens without
// rasterising anything: its labels and plates (its buttons' looks while it
// opens included) were made ahead at the sizes it opens at, and kept past
// the renderer's letting go of unused pictures. Without the
// warmer the same first open rasterises them, so the count shows the work.

#include "app/dialog_warmer.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "app/gallery/gallery_dialogs.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "app/screen_table.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/dialog_manager.hpp"

namespace sv::app {
namespace {

struct Case {
    int width, height;
    bool warmed;
};

class DialogWarmerTest : public ::testing::TestWithParam<Case> {};

TEST_P(DialogWarmerTest, FirstOpenOfAWarmedCentreDialogRasterisesNothing) {
    const Case& c = GetParam();
    testing_support::TestRuntimeOptions screen;
    screen.width = c.width;
    screen.height = c.height;
    testing_support::TestRuntime rt(std::move(screen));
    gallery::RegisterGalleryScene(rt.Runtime());
    platform::HeadlessRenderer renderer(c.width, c.height, rt.Runtime().DataDir());
    platform::UiSystem ui(rt.Runtime(), &renderer, platform::UiSystem::Options{.drawEveryFrame = true});
    std::optional<DialogWarmer> warmer;
    if (c.warmed) warmer.emplace(rt.Runtime(), ui, DialogWarmer::Tables{{gallery::kGalleryScene, &GalleryScreens()}});
    ASSERT_TRUE(rt.Runtime().LoadSceneNow(gallery::kGalleryScene));

    // The page stands still until the warmer is done and the plates made on
    // the renderer's own thread have come in (the count stops moving), and
    // longer than the renderer keeps a picture nothing draws.
    auto rasters = [&renderer] {
        return renderer.Stats().spriteRasterisations + renderer.Stats().textRasterisations;
    };
    int still = 0;
    for (int frame = 0; frame < 2000 && (still < 60 || frame < 420); ++frame) {
        const auto before = rasters();
        rt.RunFrames(1);
        still = (rasters() == before && (!warmer || warmer->Done())) ? still + 1 : 0;
    }
    if (warmer) {
        ASSERT_TRUE(warmer->Done());
    }

    const auto before = rasters();
    auto* dialog = DialogManager::ShowDialog<gallery::GalleryCenterDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    rt.RunFrames(60);  // its whole opening
    ASSERT_TRUE(dialog->IsOpen());
    if (c.warmed) {
        EXPECT_EQ(rasters(), before);
    } else {
        EXPECT_GT(rasters(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, DialogWarmerTest,
                         ::testing::Values(Case{540, 960, true}, Case{960, 540, true}, Case{540, 960, false}));

}  // namespace
}  // namespace sv::app
