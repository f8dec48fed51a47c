#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "banks/bank_renumberer.hpp"
#include "banks/content_checker.hpp"

namespace banks {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(SV_FIXTURES_DIR) / "banks";

std::vector<std::string> Lines(const std::vector<Problem>& problems) {
    std::vector<std::string> lines;
    for (const Problem& p : problems) lines.push_back(p.Line());
    return lines;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class TempCopy {
public:
    explicit TempCopy(const fs::path& source)
        : _path(fs::temp_directory_path() / ("vantor-banks-" + std::to_string(::getpid()) + "-" +
                                            source.filename().string())) {
        fs::copy_file(source, _path, fs::copy_options::overwrite_existing);
    }
    ~TempCopy() {
        std::error_code ec;
        fs::remove(_path, ec);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

TEST(BankCheckTest, EachBrokenBankIsReportedLineByLine) {
    struct Case {
        const char* file;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"good.xml", {}},
        {"bad_count.xml", {"F: count is 4 but the bank holds 3 blocks"}},
        {"duplicate_id.xml", {"F: id 1: used twice, by blocks 1 and 2 in document order"}},
        {"missing_answer.xml",
         {"F: id 0: the answer c is missing or empty", "F: id 1: the answer a is missing or empty",
          "F: id 2: the block has no question and no answers"}},
        {"r_four.xml", {"F: id 1: the right answer r is \"4\", not 0 to 3"}},
        {"not_xml.xml", {"F: not well-formed XML: No document element found at byte 44"}},
        // Exactly at the limits in Cyrillic (twice as many bytes) passes; one character more does not.
        {"long_texts.xml",
         {"F: id 1: the question is 141 characters long; the screen fits at most 140",
          "F: id 1: the answer c is 41 characters long; the screen fits at most 40"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(ContentChecker::CheckBank(kFixtures / c.file, "F")), c.lines) << c.file;
    }
}

TEST(BankCheckTest, ADataFolderIsCrossCheckedWithItsRecords) {
    const fs::path dir = kFixtures / "data";
    const CheckReport report = ContentChecker::CheckDataDir(dir);
    const std::string d = dir.generic_string();
    const std::vector<std::string> expected = {
        d + "/questions/tiny/q2.xml: id 1: the same question as " + d +
            "/questions/tiny/q1.xml id 0: Сколько  лап у кошки?",
        d + "/questions/tiny/q3.xml: missing: every rung of tiny needs its bank",
        d + "/records/collections.json: gameThemes[0] «tiny»: totalQuestions is 5 but the banks hold 4 blocks",
        d + "/records/collections.json: gameThemes[1] «ghost»: id must be one of 0 to 1",
        d + "/questions/ghost/q1.xml: missing: every rung of ghost needs its bank",
        d + "/questions/ghost/q2.xml: missing: every rung of ghost needs its bank",
        d + "/questions/ghost/q3.xml: missing: every rung of ghost needs its bank",
        d + "/records/friends.json: friends[0] «Друг»: helpBefore must be a list of non-empty phrases",
        d + "/records/friends.json: friends[0] «Друг»: goodbyeFrom must be a list of non-empty phrases",
        d + "/quotes/quotes.xml: count \"3\" but the file holds 2 quotes",
        d + "/quotes/quotes.xml: id 1: the author a is missing or empty",
    };
    EXPECT_EQ(Lines(report.problems), expected);
    EXPECT_EQ(Lines(report.warnings), std::vector<std::string>{});
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.banks, 2);
    EXPECT_EQ(report.blocks, 4);
}

TEST(BankCheckTest, QuestionsAreComparedAcrossCollectionsAndQuotesAreMeasured) {
    const fs::path dir = kFixtures / "dupes";
    const CheckReport report = ContentChecker::CheckDataDir(dir);
    const std::string d = dir.generic_string();
    EXPECT_EQ(Lines(report.problems),
              (std::vector<std::string>{
                  d + "/questions/beta/q1.xml: id 0: the same question as " + d +
                      "/questions/alpha/q1.xml id 1: где растет ЕЛКА",
                  d + "/questions/beta/q1.xml: id 2: the same question as " + d +
                      "/questions/alpha/q1.xml id 1: Где растёт ёлка ?",
                  d + "/quotes/quotes.xml: id 2: the quote is 161 characters long; the screen fits at most 160",
                  d + "/quotes/quotes.xml: id 3: the same quote as id 0: знание, сила!",
              }));
    EXPECT_EQ(Lines(report.warnings),
              (std::vector<std::string>{
                  d + "/questions/beta/q1.xml: id 1: nearly the same question as " + d +
                      "/questions/alpha/q1.xml id 0 (5 of 5 words shared): Кто расписал потолок Сикстинской "
                      "капеллы? | Кто расписал потолок Сикстинской капеллы в Ватикане?",
              }));
    EXPECT_EQ(report.Summary(), "2 banks in 2 collections, 6 blocks, 4 quotes, 1 friends: 4 problems, 1 warnings");
}

TEST(BankCheckTest, TheShippedContentPasses) {
    const CheckReport report = ContentChecker::CheckDataDir(SV_SOURCE_DATA_DIR);
    EXPECT_EQ(Lines(report.problems), std::vector<std::string>{});
    EXPECT_GE(report.collections, 4);
    EXPECT_EQ(report.banks, report.collections * 15);
}

TEST(BankRenumberTest, IdsAndCountAreMendedAndNothingElseChanges) {
    TempCopy copy(kFixtures / "misnumbered.xml");
    const std::string before = Read(copy.Path());
    const RenumberResult result = BankRenumberer::RenumberFile(copy.Path());
    ASSERT_FALSE(result.error) << *result.error;
    EXPECT_EQ(result.changes, (std::vector<std::string>{"count \"2\" -> 4", "block 1: id \"5\" -> 1",
                                                        "block 2: id \"5\" -> 2", "block 3: id none -> 3"}));
    std::string expected = before;
    const auto replace = [&](const std::string& from, const std::string& to) {
        const auto at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        expected.replace(at, from.size(), to);
    };
    replace("count = '2'", "count = '4'");
    replace("<block id=\"5\">", "<block id=\"1\">");
    replace("<block   id='5' >", "<block   id='2' >");
    replace("<block><question q=\"Четвёртый\"", "<block id=\"3\"><question q=\"Четвёртый\"");
    EXPECT_EQ(Read(copy.Path()), expected);
    EXPECT_EQ(Lines(ContentChecker::CheckBank(copy.Path(), "F")), std::vector<std::string>{});
}

TEST(BankRenumberTest, ARightBankIsLeftUntouched) {
    TempCopy copy(kFixtures / "good.xml");
    const auto written = fs::last_write_time(copy.Path());
    const RenumberResult result = BankRenumberer::RenumberFile(copy.Path());
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(result.Changed());
    EXPECT_EQ(fs::last_write_time(copy.Path()), written);
    EXPECT_EQ(Read(copy.Path()), Read(kFixtures / "good.xml"));
}

TEST(BankRenumberTest, SomethingThatIsNotABankIsRefusedUnchanged) {
    for (const char* file : {"not_xml.xml"}) {
        TempCopy copy(kFixtures / file);
        const RenumberResult result = BankRenumberer::RenumberFile(copy.Path());
        EXPECT_TRUE(result.error) << file;
        EXPECT_EQ(Read(copy.Path()), Read(kFixtures / file));
    }
    std::string text = "<quotes count=\"1\"><block id=\"7\"/></quotes>";
    EXPECT_TRUE(BankRenumberer::RenumberText(text).error);
    EXPECT_EQ(text, "<quotes count=\"1\"><block id=\"7\"/></quotes>");
}

// The built program: exit codes and output.
struct ToolRun {
    int status;
    std::string output;
};

ToolRun RunTool(const std::string& arguments) {
    const fs::path tool = fs::path(SV_BINARY_DIR) / "vantor-banks";
    const std::string command = tool.string() + " " + arguments + " 2>&1";
    ToolRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BankToolTest, CheckAndRenumberFromTheCommandLine) {
    ASSERT_TRUE(fs::exists(fs::path(SV_BINARY_DIR) / "vantor-banks")) << "build the vantor-banks target first";
    // The shipped content: no problem line; near-duplicates, if any, only as warnings.
    const ToolRun shipped = RunTool(std::string("check ") + SV_SOURCE_DATA_DIR);
    EXPECT_EQ(shipped.status, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("no problems"), std::string::npos) << shipped.output;
    std::istringstream shippedLines(shipped.output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(shippedLines, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("warning: ", 0), 0u) << lines[i];

    const ToolRun broken = RunTool("check " + (kFixtures / "data").string());
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.output.find("q2.xml: id 1: the same question as"), std::string::npos) << broken.output;

    // Warnings are printed and do not fail the check; a problem beside them does.
    const std::string nearOnly = (kFixtures / "near_only").string();
    const ToolRun warned = RunTool("check " + nearOnly);
    EXPECT_EQ(warned.status, 0) << warned.output;
    EXPECT_EQ(warned.output, "warning: " + nearOnly +
                                 "/questions/alpha/q1.xml: id 1: nearly the same question as " + nearOnly +
                                 "/questions/alpha/q1.xml id 0 (5 of 6 words shared): Какой химический элемент "
                                 "обозначают символом W? | Какой химический элемент обозначают символом Fe?\n"
                                 "1 banks in 1 collections, 2 blocks, 1 quotes, 1 friends: no problems, 1 warnings\n");
    const ToolRun both = RunTool("check " + (kFixtures / "dupes").string());
    EXPECT_EQ(both.status, 1) << both.output;
    EXPECT_NE(both.output.find("\nwarning: "), std::string::npos) << both.output;

    TempCopy copy(kFixtures / "bad_count.xml");
    const ToolRun renumbered = RunTool("renumber " + copy.Path().string());
    EXPECT_EQ(renumbered.status, 0);
    EXPECT_EQ(renumbered.output, copy.Path().string() + ": count \"4\" -> 3\n");
    const ToolRun again = RunTool("renumber " + copy.Path().string());
    EXPECT_EQ(again.output, copy.Path().string() + ": ids and count are right; left untouched\n");

    EXPECT_EQ(RunTool("renumber " + (kFixtures / "not_xml.xml").string()).status, 1);
    EXPECT_EQ(RunTool("frobnicate").status, 2);
}

}  // namespace
}  // namespace banks
