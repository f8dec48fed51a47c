// The gallery's fireproof-sum selector through the automation protocol, as a
// player would use it: the token dragged by the mouse's road onto the top
// right target names rung 14, let go on its own cell it names nothing, and
// the arrows and Return carry it onto a target too.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "program_run.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using GalleryRun = e2e::ProgramRun;

// One headless run of the gallery over the commands, in a fresh user folder.
GalleryRun Gallery(const std::vector<std::string>& commands, const fs::path& work) {
    return e2e::RunProgram("--gallery --headless", commands, work);
}

const json* Element(const json& uiAnswer, const std::string& name) {
    for (const json& e : uiAnswer["elements"]) {
        if (e["name"] == name) return &e;
    }
    return nullptr;
}

std::string Centre(const json& element) {
    const json& r = element["rect"];
    return std::to_string(r[0].get<double>() + r[2].get<double>() / 2) + " " +
           std::to_string(r[1].get<double>() + r[3].get<double>() / 2);
}

class DragSelectE2E : public ::testing::Test {
protected:
    void SetUp() override {
        // The selector is the page's last section: scroll to the end and let the page settle.
        for (int i = 0; i < 30; ++i) scroll.push_back("drag name=GalleryScroll 540 175");
        scroll.push_back("wait 2");
    }
    void TearDown() override { fs::remove_all(work); }

    std::vector<std::string> Then(std::vector<std::string> more) const {
        std::vector<std::string> commands = scroll;
        commands.insert(commands.end(), more.begin(), more.end());
        commands.push_back("quit");
        return commands;
    }
    std::string StatusAfter(const GalleryRun& run) const {
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        if (run.answers.size() < 2) return {};
        const json* status = Element(run.answers[run.answers.size() - 2], "DragSelectStatus");
        return status ? (*status)["text"].get<std::string>() : std::string();
    }

    fs::path work = fs::temp_directory_path() / ("sv-drag-select-" + std::to_string(std::random_device{}()));
    std::vector<std::string> scroll;
};

TEST_F(DragSelectE2E, TheTokenDraggedOntoATargetNamesItsRungAndLetGoAtHomeNamesNothing) {
    fs::create_directories(work);
    // Headless runs are frame for frame the same: the first finds the places, the second drags.
    const GalleryRun look = Gallery(Then({"ui"}), work);
    ASSERT_EQ(look.exitCode, 0) << look.stderrText;
    const json& ui = look.answers[look.answers.size() - 2];
    const json* token = Element(ui, "DragSelectElement");
    const json* top = Element(ui, "DragSelectOption14");
    ASSERT_NE(token, nullptr) << "the selector is not in sight";
    ASSERT_NE(top, nullptr);
    EXPECT_EQ((*token)["kind"], "drag");
    EXPECT_EQ((*Element(ui, "DragSelectStatus"))["text"], "Фишка ждёт");

    const GalleryRun drag = Gallery(Then({"drag name=DragSelectElement " + Centre(*top), "wait 0.6", "ui"}), work);
    EXPECT_EQ(StatusAfter(drag), "Несгораемая ступень: 14");

    // A few points off its home: it glides back and nothing is chosen.
    const json& r = (*token)["rect"];
    const std::string nearHome = std::to_string(r[0].get<double>() + r[2].get<double>() / 2 + 20) + " " +
                                 std::to_string(r[1].get<double>() + r[3].get<double>() / 2);
    const GalleryRun miss = Gallery(Then({"drag name=DragSelectElement " + nearHome, "wait 0.6", "ui"}), work);
    EXPECT_EQ(StatusAfter(miss), "Фишка ждёт");
}

TEST_F(DragSelectE2E, TheArrowsAndReturnChooseATargetToo) {
    fs::create_directories(work);
    // Right from home reaches rung 8, then one rung a press: six more to 14.
    std::vector<std::string> keys(7, "key Right");
    keys.insert(keys.end(), {"key Return", "wait 0.6", "ui"});
    EXPECT_EQ(StatusAfter(Gallery(Then(keys), work)), "Несгораемая ступень: 14");
}

}  // namespace
