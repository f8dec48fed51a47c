// Drives the gallery (`--gallery`) through the automation protocol: the
// elements it lists, presses and drags that take the mouse's road, keys
// that a dimming layer stops, and screenshots that are real pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "program_run.hpp"
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path FreshDir() {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / ("sv-gallery-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

using GalleryRun = e2e::ProgramRun;

GalleryRun Gallery(const std::string& flags, const std::vector<std::string>& commands, const fs::path& work) {
    return e2e::RunProgram("--gallery " + flags, commands, work);
}

const json* Element(const json& uiAnswer, const std::string& name) {
    for (const json& e : uiAnswer["elements"]) {
        if (e["name"] == name) return &e;
    }
    return nullptr;
}

// Width and height from a PNG's header; zero when it is not a PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!in || !std::equal(sig, sig + 8, h)) return {0, 0};
    auto be = [&](int at) { return std::uint32_t(h[at]) << 24 | std::uint32_t(h[at + 1]) << 16 | h[at + 2] << 8 | h[at + 3]; };
    return {be(16), be(20)};
}

class GalleryE2E : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(work); }
    fs::path work = FreshDir();
};

TEST_F(GalleryE2E, ListsNamedElementsWithRectsInWindowPoints) {
    GalleryRun run = Gallery("--headless", {"scene", "ui", "quit"}, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 3u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["scene"], "Gallery");
    const json& ui = run.answers[1];
    struct Want {
        const char* name;
        const char* kind;
        bool interactable;
    };
    for (const Want& w : {Want{"GalleryButton", "button", true}, Want{"GalleryDisabledButton", "button", false},
                          Want{"GalleryToggle", "toggle", true}, Want{"GallerySlider", "slider", true},
                          Want{"GalleryScroll", "drag", true}, Want{"GalleryTitle", "text", false}}) {
        const json* e = Element(ui, w.name);
        ASSERT_NE(e, nullptr) << w.name;
        EXPECT_EQ((*e)["kind"], w.kind) << w.name;
        EXPECT_EQ((*e)["interactable"], w.interactable) << w.name;
        const auto& r = (*e)["rect"];
        ASSERT_EQ(r.size(), 4u);
        EXPECT_GE(r[0].get<double>(), 0.0) << w.name;
        EXPECT_GE(r[1].get<double>(), 0.0) << w.name;
        EXPECT_GT(r[2].get<double>(), 0.0) << w.name;
        EXPECT_LE(r[0].get<double>() + r[2].get<double>(), 1080.0) << w.name;
        EXPECT_LE(r[1].get<double>() + r[3].get<double>(), 1920.0) << w.name;
    }
    EXPECT_EQ((*Element(ui, "GalleryButton"))["text"], "Нажми");
    EXPECT_EQ((*Element(ui, "GalleryButton"))["id"],
              "GalleryCanvas/GalleryScroll/GalleryPage/ControlsSection/ButtonsRow/GalleryButton");
    // Only what is on screen is listed: the page's last section is far below.
    EXPECT_EQ(Element(ui, "ShrinkButton"), nullptr);
}

TEST_F(GalleryE2E, ClicksAndKeysReachOnlyWhatAMouseCould) {
    GalleryRun run = Gallery("--headless",
                      {"click name=GalleryButton", "key A", "click name=GalleryToggle", "click name=GalleryDisabledButton",
                       "click name=CoveredButton", "key C", "click name=FadedButton", "ui", "quit"},
                      work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 9u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["ok"], true);
    EXPECT_EQ(run.answers[1]["pressed"], "GalleryCanvas/GalleryScroll/GalleryPage/ControlsSection/ButtonsRow/GalleryButton");
    EXPECT_EQ(run.answers[2]["ok"], true);
    EXPECT_EQ(run.answers[3]["ok"], false);
    EXPECT_NE(run.answers[3]["error"].get<std::string>().find("not interactable"), std::string::npos);
    // The dimming layer takes the press, and the key finds nothing it may press.
    EXPECT_EQ(run.answers[4]["ok"], false);
    EXPECT_NE(run.answers[4]["error"].get<std::string>().find("DimLayer"), std::string::npos) << run.answers[4];
    EXPECT_TRUE(run.answers[5]["pressed"].is_null()) << run.answers[5];
    // A faded group still takes presses.
    EXPECT_EQ(run.answers[6]["ok"], true);

    const json& ui = run.answers[7];
    EXPECT_EQ((*Element(ui, "GalleryButtonCount"))["text"], "Нажатий: 2");  // the click and the key
    EXPECT_EQ((*Element(ui, "GalleryToggleState"))["text"], "Включено");
    EXPECT_EQ((*Element(ui, "CoveredButton"))["text"], "Под слоем");
    EXPECT_EQ((*Element(ui, "FadedButton"))["text"], "Нажата");
}

TEST_F(GalleryE2E, DragsMoveTheSliderAndScrollThePage) {
    GalleryRun before = Gallery("--headless", {"ui", "quit"}, work);
    ASSERT_EQ(before.answers.size(), 2u) << before.stderrText;
    const json& slider = *Element(before.answers[0], "GallerySlider");
    const double right = slider["rect"][0].get<double>() + slider["rect"][2].get<double>() + 40;
    const double y = slider["rect"][1].get<double>() + slider["rect"][3].get<double>() / 2;
    const double buttonY = (*Element(before.answers[0], "GalleryButton"))["rect"][1].get<double>();

    GalleryRun run = Gallery("--headless",
                      {"drag name=GallerySlider " + std::to_string(right) + " " + std::to_string(y), "ui",
                       "drag name=GalleryScroll 540 940", "ui", "quit"},
                      work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 5u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["ok"], true) << run.answers[0];
    EXPECT_EQ((*Element(run.answers[1], "GallerySliderValue"))["text"], "Громкость: 100%");
    EXPECT_EQ(run.answers[2]["ok"], true) << run.answers[2];
    // Dragged up by 1045 - 940 points: the page follows the pointer (and may
    // glide on a little after the release), the header stays.
    const json* button = Element(run.answers[3], "GalleryButton");
    ASSERT_NE(button, nullptr);
    const double moved = buttonY - (*button)["rect"][1].get<double>();
    EXPECT_GE(moved, 104.0);
    EXPECT_LT(moved, 160.0);
    EXPECT_EQ((*Element(run.answers[3], "GalleryTitle"))["rect"], (*Element(before.answers[0], "GalleryTitle"))["rect"]);
}

TEST_F(GalleryE2E, ScreenshotsAreRealPicturesInBothKindsOfRun) {
    const fs::path headlessShot = work / "headless.png", windowShot = work / "window.png";
    GalleryRun headless = Gallery("--headless", {"screenshot " + headlessShot.string(), "quit"}, work);
    ASSERT_EQ(headless.exitCode, 0) << headless.stderrText;
    ASSERT_EQ(headless.answers.size(), 2u) << headless.stderrText;
    EXPECT_EQ(headless.answers[0]["width"], 1080);
    EXPECT_EQ(PngSize(headlessShot), std::make_pair(1080u, 1920u));
    // A flat frame compresses to almost nothing; the gallery's text and art do not.
    EXPECT_GT(fs::file_size(headlessShot), 50'000u);

    GalleryRun window = Gallery("--window 360x640",
                         {"ui", "click name=GalleryButton", "screenshot " + windowShot.string(), "quit"}, work);
    ASSERT_EQ(window.exitCode, 0) << window.stderrText;
    ASSERT_EQ(window.answers.size(), 4u) << window.stderrText;
    const json* button = Element(window.answers[0], "GalleryButton");
    ASSERT_NE(button, nullptr);
    EXPECT_LE((*button)["rect"][0].get<double>() + (*button)["rect"][2].get<double>(), 360.0);
    EXPECT_EQ(window.answers[1]["ok"], true) << window.answers[1];
    EXPECT_EQ(window.answers[2]["ok"], true) << window.answers[2];
    EXPECT_EQ(PngSize(windowShot), std::make_pair(360u, 640u));

    GalleryRun bad = Gallery("--headless", {"screenshot " + (work / "no" / "dir" / "x.png").string(), "quit"}, work);
    ASSERT_EQ(bad.answers.size(), 2u) << bad.stderrText;
    EXPECT_EQ(bad.answers[0]["ok"], false);
}

TEST_F(GalleryE2E, TheMissingPictureIsLoggedOnceHoweverOftenItIsDrawn) {
    std::vector<std::string> commands;
    for (int i = 0; i < 4; ++i) commands.push_back("drag name=GalleryScroll 540 300");
    for (int i = 0; i < 3; ++i) {
        std::string name = "s";
        name += std::to_string(i);
        name += ".png";
        commands.push_back("screenshot " + (work / name).string());
    }
    commands.push_back("quit");
    GalleryRun run = Gallery("--headless", commands, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::size_t count = 0;
    for (std::size_t at = 0; (at = run.stderrText.find("sprite 'gallery/no_such_picture'", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 1u) << run.stderrText;
}

// Off screen, the frame follows the screen when a scene turns it: a player
// who chose landscape gets 1920x1080 screenshots, not a letterboxed portrait.
TEST_F(GalleryE2E, AHeadlessRunTurnedToLandscapeDrawsALandscapeFrame) {
    fs::create_directories(work / "user");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((work / "user" / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);"
                           "INSERT INTO prefs VALUES('settingsScreenOrientation', 1, NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const fs::path shot = work / "landscape.png";
    GalleryRun run = e2e::RunProgram("--headless", {"screenshot " + shot.string(), "quit"}, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 2u) << run.stderrText;
    EXPECT_EQ(run.answers[0]["width"], 1920);
    EXPECT_EQ(PngSize(shot), std::make_pair(1920u, 1080u));
}

}  // namespace

namespace {

// Whether some listed element carries this text.
bool Shows(const json& uiAnswer, const std::string& text) {
    for (const json& e : uiAnswer["elements"]) {
        if (e["text"] == text) return true;
    }
    return false;
}

TEST_F(GalleryE2E, ADialogOfEachPlacementOpensWithItsTitleAndButtonsAndEscapeClosesIt) {
    const std::pair<const char*, const char*> dialogs[] = {
        {"OpenCenterDialog", "Диалог в центре"}, {"OpenLeftDialog", "Диалог слева"}, {"OpenRightDialog", "Диалог справа"}};
    std::vector<std::string> commands;
    for (const auto& [button, title] : dialogs) {
        for (const char* c : {"click name=", "wait 1", "ui", "key Tab", "key Escape", "wait 1.5", "ui"}) {
            commands.push_back(std::string(c) + (std::string(c) == "click name=" ? button : ""));
        }
    }
    commands.push_back("quit");
    GalleryRun run = Gallery("--headless", commands, work);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), commands.size()) << run.stderrText;
    for (std::size_t i = 0; i < std::size(dialogs); ++i) {
        SCOPED_TRACE(dialogs[i].second);
        const std::size_t at = i * 7;
        EXPECT_EQ(run.answers[at]["ok"], true) << run.answers[at];
        const json& open = run.answers[at + 2];
        EXPECT_TRUE(Shows(open, dialogs[i].second));
        const json* close = Element(open, "CloseButton");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ((*close)["text"], "Закрыть");
        EXPECT_EQ((*close)["interactable"], true);
        // Tab lands in the dialog: the page beneath is out of reach.
        EXPECT_NE(run.answers[at + 3]["pressed"].get<std::string>().find("/CloseButton"), std::string::npos)
            << run.answers[at + 3];
        EXPECT_NE(run.answers[at + 4]["pressed"].get<std::string>().find("OutsideClickArea"), std::string::npos)
            << run.answers[at + 4];
        EXPECT_FALSE(Shows(run.answers[at + 6], dialogs[i].second)) << "Escape closed it";
    }
    EXPECT_EQ(run.stderrText.find("error"), std::string::npos) << run.stderrText;
}

}  // namespace
