#include "content/xml_questions_data_loader.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "content/question.hpp"
#include "content_test_support.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace sv {
namespace {

namespace fs = std::filesystem;
using content_testing::FixtureData;
using content_testing::ReadText;
using content_testing::WriteText;
using platform::log::Level;

class QuestionBankTest : public ::testing::Test {
protected:
    testing_support::TestRuntime runtime{content_testing::DataAt(FixtureData())};

    fs::path RotationFile() const { return runtime.UserDir() / "available_indices.xml"; }

    void StoreRotation(const std::string& xml) { WriteText(RotationFile(), xml); }

    // The stored value of collection/qN, or nothing when the file, element or attribute is missing.
    std::optional<std::string> Stored(const std::string& collection, int questionNumber) const {
        pugi::xml_document doc;
        if (!doc.load_file(RotationFile().c_str())) return std::nullopt;
        std::string name = "q";
        name += std::to_string(questionNumber);
        const auto attribute = doc.child("IndicesData").child(collection.c_str()).attribute(name.c_str());
        if (!attribute) return std::nullopt;
        return std::string(attribute.value());
    }

    static std::string Text(const std::shared_ptr<Question>& q) { return q ? q->question : "<none>"; }

    // Texts of the next `count` questions of a rung.
    static std::vector<std::string> Serve(XMLQuestionsDataLoader& bank, int questionNumber, int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back(Text(bank.GetQuestion(questionNumber)));
        return texts;
    }
};

TEST_F(QuestionBankTest, BlocksFollowInIdOrderAndWrapFromTheLast) {
    StoreRotation(R"(<IndicesData><three q1="2"/></IndicesData>)");
    XMLQuestionsDataLoader bank("three");
    std::vector<std::string> stored;
    std::vector<std::string> served;
    for (int i = 0; i < 5; ++i) {
        served.push_back(Text(bank.GetQuestion(1)));
        stored.push_back(Stored("three", 1).value_or("<none>"));
    }
    EXPECT_EQ(served, (std::vector<std::string>{"Вопрос 2", "Вопрос 0", "Вопрос 1", "Вопрос 2", "Вопрос 0"}));
    EXPECT_EQ(stored, (std::vector<std::string>{"0", "1", "2", "0", "1"}));
}

TEST_F(QuestionBankTest, ABankOfOneBlockAlwaysServesItAndStoresZero) {
    XMLQuestionsDataLoader bank("single");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(bank.GetQuestion(1)), "Единственный вопрос");
        EXPECT_EQ(Stored("single", 1), "0");
    }
}

TEST_F(QuestionBankTest, AFreshInstallationCreatesTheFileWithARandomStart) {
    std::set<int> starts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        fs::remove(RotationFile());
        platform::EngineRandom::Seed(seed);
        platform::log::ScopedLogCapture log;
        XMLQuestionsDataLoader bank("history");
        const std::string served = Text(bank.GetQuestion(5));
        ASSERT_EQ(served.rfind("История 5.", 0), 0u) << served;
        const int start = served.back() - '0';
        starts.insert(start);
        // The pointer now names the block after the one served.
        EXPECT_EQ(Stored("history", 5), std::to_string(start == 3 ? 0 : start + 1));
        std::vector<std::string> infos;
        for (const auto& e : log.Entries()) {
            if (e.level == Level::Info) infos.push_back(e.text);
        }
        EXPECT_EQ(infos, (std::vector<std::string>{"Узел history добавлен", "Атрибуут q5 добавлен"}));
    }
    EXPECT_GT(starts.size(), 1u) << "the first block of a rung must be drawn at random";
}

TEST_F(QuestionBankTest, NewRungsAndCollectionsAreAppendedAndTheRestIsKept) {
    StoreRotation(R"(<?xml version="1.0"?><IndicesData><music q1="3" q2="0"/></IndicesData>)");
    XMLQuestionsDataLoader bank("history");
    ASSERT_TRUE(bank.GetQuestion(7));
    ASSERT_TRUE(bank.GetQuestion(5));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(RotationFile().c_str()));
    const auto root = doc.child("IndicesData");
    std::vector<std::string> elements;
    for (auto child : root.children()) elements.push_back(child.name());
    EXPECT_EQ(elements, (std::vector<std::string>{"music", "history"}));
    EXPECT_STREQ(root.child("music").attribute("q1").value(), "3");
    EXPECT_STREQ(root.child("music").attribute("q2").value(), "0");
    std::vector<std::string> attributes;
    for (auto a : root.child("history").attributes()) attributes.push_back(a.name());
    EXPECT_EQ(attributes, (std::vector<std::string>{"q7", "q5"}));
}

TEST_F(QuestionBankTest, ChangingTheQuestionGivesTheNextBlockAndTheNextGameGoesOn) {
    StoreRotation(R"(<IndicesData><history q7="1"/></IndicesData>)");
    {
        XMLQuestionsDataLoader game("history");
        EXPECT_EQ(Text(game.GetQuestion(7)), "История 7.1");
        EXPECT_EQ(Text(game.GetQuestion(7)), "История 7.2");  // the change-question lifeline
    }
    XMLQuestionsDataLoader nextGame("history");  // a new game scene, a new loader
    EXPECT_EQ(Text(nextGame.GetQuestion(7)), "История 7.3");
}

TEST_F(QuestionBankTest, AnswersAreShuffledAndTheRightOneIsFollowed) {
    XMLQuestionsDataLoader bank("three");
    bool someOrderChanged = false;
    for (int i = 0; i < 30; ++i) {
        const auto q = bank.GetQuestion(1);
        ASSERT_TRUE(q);
        int rights = 0;
        for (const Answer& a : q->answers) rights += a.isRight ? 1 : 0;
        EXPECT_EQ(rights, 1);
        const std::string right = q->answers[static_cast<std::size_t>(q->GetRightAnswerID())].answerText;
        EXPECT_EQ(right, "верно " + q->question.substr(q->question.size() - 1)) << q->question;
        // In the file the right answer of block n sits at a, b or d; after the
        // shuffle it must land elsewhere now and then.
        const int fileIndex[] = {0, 1, 3};
        if (q->GetRightAnswerID() != fileIndex[q->question.back() - '0']) someOrderChanged = true;
    }
    EXPECT_TRUE(someOrderChanged);
}

TEST_F(QuestionBankTest, AStoredIdBeyondTheBankIsWrappedIntoIt) {
    struct Case {
        const char* stored;
        const char* served;
        const char* next;
    };
    const Case cases[] = {
        {"7", "Вопрос 1", "2"},   // the bank shrank from 8 blocks to 3
        {"3", "Вопрос 0", "1"},
        {"-1", "Вопрос 2", "0"},
        {"abc", "Вопрос 0", "1"},  // not a number at all
    };
    for (const auto& c : cases) {
        StoreRotation(std::string(R"(<IndicesData><three q1=")") + c.stored + R"("/></IndicesData>)");
        XMLQuestionsDataLoader bank("three");
        EXPECT_EQ(Text(bank.GetQuestion(1)), c.served) << c.stored;
        EXPECT_EQ(Stored("three", 1), c.next) << c.stored;
    }
}

TEST_F(QuestionBankTest, ADamagedRotationFileIsKeptAsideAndRebuilt) {
    const std::string damaged[] = {
        "не XML вовсе <<<",
        "",
        R"(<IndicesData><three q1="1"></IndicesData>)",
        R"(<SomethingElse><three q1="1"/></SomethingElse>)",
    };
    for (const std::string& content : damaged) {
        for (const auto& entry : fs::directory_iterator(runtime.UserDir())) fs::remove(entry.path());
        StoreRotation(content);
        platform::log::ScopedLogCapture log;
        XMLQuestionsDataLoader bank("three");
        EXPECT_TRUE(bank.GetQuestion(1)) << content;
        EXPECT_TRUE(log.Contains(Level::Error, "is damaged")) << content;
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(runtime.UserDir())) {
            if (entry.path().filename().string().rfind("available_indices.xml.damaged-", 0) == 0) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(ReadText(aside[0]), content);
        EXPECT_TRUE(Stored("three", 1).has_value()) << content;
    }
}

TEST_F(QuestionBankTest, BrokenBlocksAreSkippedWithALineNamingFileAndId) {
    StoreRotation(R"(<IndicesData><broken q1="1"/></IndicesData>)");
    XMLQuestionsDataLoader bank("broken");
    {
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(Text(bank.GetQuestion(1)), "Хороший 4");
        for (const char* id : {"id 1:", "id 2:", "id 3:"}) {
            EXPECT_TRUE(log.Contains(Level::Warning, std::string("questions/broken/q1.xml: ") + id)) << id;
        }
        EXPECT_EQ(log.Count(Level::Warning), 3);
        EXPECT_EQ(Stored("broken", 1), "5");
    }
    // Block 5's right answer is not a number: skipped, and the rung wraps to 0.
    EXPECT_EQ(Text(bank.GetQuestion(1)), "Хороший 0");
    EXPECT_EQ(Stored("broken", 1), "1");
    EXPECT_EQ(Serve(bank, 1, 2), (std::vector<std::string>{"Хороший 4", "Хороший 0"}));
}

TEST_F(QuestionBankTest, ACountThatIsNotANumberCountsTheBlocks) {
    StoreRotation(R"(<IndicesData><broken q3="2"/></IndicesData>)");
    XMLQuestionsDataLoader bank("broken");
    EXPECT_EQ(Serve(bank, 3, 4), (std::vector<std::string>{"Счёт 2", "Счёт 0", "Счёт 1", "Счёт 2"}));
}

TEST_F(QuestionBankTest, ACountBeyondTheBlocksHeldWalksOnlyTheBlocksAndSaysSoOnce) {
    // Three good blocks, whatever the count claims; the stored id may lie far
    // beyond them, up to the largest id the count allows.
    struct Case {
        const char* count;
        const char* stored;
        const char* served;
        const char* next;
    };
    const Case cases[] = {
        {"100000", "1", "Блок 1", "2"},
        {"100000", "5", "Блок 0", "1"},  // no block from id 5 on: wraps round
        {"2000000000", "1999999999", "Блок 0", "1"},
        {"2147483647", "2147483646", "Блок 0", "1"},
        {"2147483647", "2", "Блок 2", "3"},
    };
    for (const auto& c : cases) {
        testing_support::TempDir data;
        std::string bank = std::string(R"(<level count=")") + c.count + R"(">)";
        for (int id = 0; id < 3; ++id) {
            const std::string n = std::to_string(id);
            bank += R"(<block id=")" + n + R"("><q q="Блок )" + n + R"("/><a a="А" b="Б" c="В" d="Г" r="0"/></block>)";
        }
        WriteText(data.Path() / "questions" / "huge" / "q1.xml", bank + "</level>");
        testing_support::TestRuntime huge{content_testing::DataAt(data.Path())};
        WriteText(huge.UserDir() / "available_indices.xml",
                  std::string(R"(<IndicesData><huge q1=")") + c.stored + R"("/></IndicesData>)");
        XMLQuestionsDataLoader loader("huge");
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(Text(loader.GetQuestion(1)), c.served) << c.count << " " << c.stored;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((huge.UserDir() / "available_indices.xml").c_str()));
        EXPECT_STREQ(doc.child("IndicesData").child("huge").attribute("q1").value(), c.next) << c.count;
        EXPECT_TRUE(loader.GetQuestion(1)) << c.count;  // the same file read again says nothing new
        EXPECT_EQ(log.Count(Level::Warning), 1) << c.count << " " << c.stored;
        const std::string line = "questions/huge/q1.xml: count: is \"" + std::string(c.count) + "\", but";
        EXPECT_TRUE(log.Contains(Level::Warning, line)) << c.count;
    }
}

TEST_F(QuestionBankTest, ARungWithNothingToServeGivesNoQuestionAndSaysWhy) {
    struct Case {
        int questionNumber;
        const char* reason;
    };
    const Case cases[] = {
        {2, "questions/broken/q2.xml: no block of the 2 can be played"},
        {4, "questions/broken/q4.xml: not well-formed XML"},
        {9, "questions/broken/q9: the bank of rung 9 is missing"},
    };
    for (const auto& c : cases) {
        XMLQuestionsDataLoader bank("broken");
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(bank.GetQuestion(c.questionNumber), nullptr) << c.questionNumber;
        EXPECT_EQ(bank.LoadErrorText().rfind(c.reason, 0), 0u) << bank.LoadErrorText();
        EXPECT_TRUE(log.Contains(Level::Error, c.reason)) << c.questionNumber;
    }
    // A later good rung clears the reason.
    XMLQuestionsDataLoader bank("broken");
    EXPECT_EQ(bank.GetQuestion(2), nullptr);
    EXPECT_TRUE(bank.GetQuestion(1));
    EXPECT_EQ(bank.LoadErrorText(), "");
}

TEST_F(QuestionBankTest, OnlyPlainCollectionNamesAreAccepted) {
    const std::string refused[] = {"", "../three", "three/../single", "1three", "-three", "has space",
                                   "<three>", "история", "three\n"};
    for (const std::string& name : refused) {
        platform::log::ScopedLogCapture log;
        XMLQuestionsDataLoader bank(name);
        EXPECT_TRUE(log.Contains(Level::Error, "selectedGameCollection_")) << name;
        EXPECT_EQ(bank.GetQuestion(1), nullptr) << name;
        EXPECT_NE(bank.LoadErrorText(), "") << name;
        EXPECT_FALSE(fs::exists(RotationFile())) << name;
    }
}

TEST_F(QuestionBankTest, TheRotationFileIsReplacedWholeOnEveryQuestion) {
    XMLQuestionsDataLoader bank("three");
    ASSERT_TRUE(bank.GetQuestion(1));
    struct stat before {};
    ASSERT_EQ(::stat(RotationFile().c_str(), &before), 0);
    ASSERT_TRUE(bank.GetQuestion(1));
    struct stat after {};
    ASSERT_EQ(::stat(RotationFile().c_str(), &after), 0);
    // Renamed over, not rewritten in place: a killed game leaves the old file or the new one.
    EXPECT_NE(before.st_ino, after.st_ino);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(runtime.UserDir())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, (std::vector<std::string>{"available_indices.xml"}));
}

TEST_F(QuestionBankTest, CreateDefaultXMLWritesTheEmptyRoot) {
    XMLQuestionsDataLoader bank("three");
    bank.CreateDefaultXML(RotationFile().string());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(RotationFile().c_str()));
    EXPECT_STREQ(doc.document_element().name(), "IndicesData");
    EXPECT_FALSE(doc.document_element().first_child());
    EXPECT_FALSE(bank.IsLoaded());  // the bank reads on demand and never reports
}

}  // namespace
}  // namespace sv
