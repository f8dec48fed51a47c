#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "banks/duplicate_finder.hpp"
#include "banks/text_fold.hpp"

namespace banks {
namespace {

TEST(TextFoldTest, LengthsAreCharactersNotBytes) {
    EXPECT_EQ(CodePoints(""), 0u);
    EXPECT_EQ(CodePoints("Ёж"), 2u);
    EXPECT_EQ(CodePoints("«Гёте» — 1749"), 13u);
    EXPECT_EQ(CodePoints("\xF0\x9F\x8E\xB2"), 1u);  // one character outside the basic plane
    EXPECT_EQ(CodePoints("a\xFF\xD0"), 3u);         // a stray byte and a cut sequence count one each
}

TEST(TextFoldTest, WordsAreFoldedAndSplitAtEverythingButLetters) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"Сколько лап у КОШКИ?", {"сколько", "лап", "у", "кошки"}},
        {"Ёжик и ёлка", {"ежик", "и", "елка"}},
        {"«Евгений Онегин» — роман; в стихах!", {"евгений", "онегин", "роман", "в", "стихах"}},
        {"Сент-Экзюпери, д'Артаньян", {"сент", "экзюпери", "д", "артаньян"}},
        {"  В 1812   году\tи\nпозже ", {"в", "1812", "году", "и", "позже"}},
        {"Заме\xCC\x81тный му\xCC\x81ка", {"заметный", "мука"}},  // stress marks dropped
        {"Gödel, ÉCOLE, ΣΟΦΙΑ", {"gödel", "école", "σοφια"}},
        {"2 × 2 … ?!", {"2", "2"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FoldedWords(c.text), c.words) << c.text;
}

// What the finder says about a pair: "same", "nearly (k of n)" or "none".
std::string Verdict(const std::string& earlier, const std::string& later) {
    DuplicateFinder finder;
    finder.Add("a.xml", 0, earlier);
    finder.Add("b.xml", 1, later);
    const DuplicateFindings found = finder.Find();
    if (found.same.empty() && found.nearly.empty()) return "none";
    if (found.same.size() == 1 && found.nearly.empty()) return "same";
    if (found.nearly.size() == 1 && found.same.empty()) {
        const std::string& text = found.nearly.front().text;
        const auto open = text.find('(');
        const auto close = text.find(" words shared)");
        if (open != std::string::npos && close != std::string::npos) {
            return "nearly " + text.substr(open, close - open) + ")";
        }
    }
    std::string lines = "unexpected:";
    for (const Problem& p : found.same) lines += " [" + p.Line() + "]";
    for (const Problem& p : found.nearly) lines += " [" + p.Line() + "]";
    return lines;
}

TEST(DuplicateFinderTest, SameAndNearlyTheSameQuestions) {
    struct Case {
        const char* earlier;
        const char* later;
        const char* verdict;
    };
    const Case cases[] = {
        // The same text in other capitals, ё/е, punctuation and blanks.
        {"Сколько лап у кошки?", "сколько  ЛАП у кошки", "same"},
        {"Где растёт ёлка?", "Где растет елка?", "same"},
        {"Кто написал «Евгения Онегина»?", "Кто написал \"Евгения Онегина\" ?", "same"},
        {"Кто такой Сент-Экзюпери?", "Кто такой Сент Экзюпери?", "same"},
        // The same words in another order are not the same text, but nearly.
        {"Кошка ловит мышь?", "Мышь ловит кошка?", "nearly (3 of 3)"},
        // One question within the other, with words added.
        {"Кто расписал потолок Сикстинской капеллы в Ватикане?", "Кто расписал потолок Сикстинской капеллы?",
         "nearly (5 of 5)"},
        {"Столица Франции?", "Какой город — столица Франции?", "nearly (2 of 2)"},
        // At the share and just under it: 4 of 5 and 8 of 10 are 80 %; 3 of 5 and 7 of 10 are not.
        {"Какой из этих инструментов ударный?", "Какой из этих инструментов духовой?", "nearly (4 of 5)"},
        {"Кто написал роман «Война и мир»?", "Кто написал роман «Анна Каренина»?", "none"},
        {"В каком городе в 1924 году прошли первые зимние Олимпийские игры?",
         "В каком городе в 1896 году прошли первые Олимпийские игры современности?", "nearly (8 of 10)"},
        {"Раз два три четыре пять шесть семь восемь девять десять",
         "Раз два три четыре пять шесть семь одиннадцать двенадцать тринадцать", "none"},
        // Repeated words count once; a question of one word matches nothing.
        {"Кто там живёт?", "Кто, кто, кто там?", "nearly (2 of 2)"},
        {"Почему?", "Почему небо синее?", "none"},
        {"Почему?", "Почему?", "same"},
        {"Что такое ямб?", "Сколько стоит билет?", "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(Verdict(c.earlier, c.later), c.verdict) << c.earlier << " / " << c.later;
}

TEST(DuplicateFinderTest, EachLaterQuestionNamesTheEarlierByFileAndId) {
    DuplicateFinder finder;
    finder.Add("questions/history/q1.xml", 2, "Кто первым из людей полетел в космос?");
    finder.Add("questions/history/q4.xml", 7, "Какая кость — самая длинная в теле человека?");
    finder.Add("questions/vantor/q3.xml", 9, "Кто первым из людей полетел в космос?");
    finder.Add("questions/vantor/q5.xml", 1, "КТО первым из людей полетел в космос");
    finder.Add("questions/vantor/q6.xml", 11, "Какая кость — самая маленькая в теле человека?");
    const DuplicateFindings found = finder.Find();
    std::vector<std::string> same;
    for (const Problem& p : found.same) same.push_back(p.Line());
    EXPECT_EQ(same, (std::vector<std::string>{
                        "questions/vantor/q3.xml: id 9: the same question as questions/history/q1.xml id 2: "
                        "Кто первым из людей полетел в космос?",
                        "questions/vantor/q5.xml: id 1: the same question as questions/history/q1.xml id 2: "
                        "КТО первым из людей полетел в космос",
                    }));
    // The copies are not also called nearly the same as each other.
    std::vector<std::string> nearly;
    for (const Problem& p : found.nearly) nearly.push_back(p.Line());
    EXPECT_EQ(nearly, (std::vector<std::string>{
                          "questions/vantor/q6.xml: id 11: nearly the same question as questions/history/q4.xml "
                          "id 7 (6 of 7 words shared): Какая кость — самая маленькая в теле человека? | "
                          "Какая кость — самая длинная в теле человека?",
                      }));
}

// The indexed search must find exactly the pairs a comparison of every pair
// finds. Questions drawn from a small vocabulary with a few very common
// words share words often, at every size from one word to twelve.
TEST(DuplicateFinderTest, TheIndexedSearchFindsWhatComparingEveryPairFinds) {
    const std::vector<std::string> common = {"кто", "в", "каком", "году", "какой"};
    std::vector<std::string> vocabulary = common;
    for (int i = 0; i < 40; ++i) vocabulary.push_back("слово" + std::to_string(i));
    std::mt19937 random(12345);
    const auto draw = [&](std::uint32_t n) { return static_cast<std::size_t>(random() % n); };
    std::vector<std::vector<std::string>> questions;
    for (int i = 0; i < 700; ++i) {
        std::vector<std::string> words;
        const std::size_t size = 1 + draw(12);
        for (std::size_t k = 0; k < size; ++k) {
            words.push_back(draw(3) == 0 ? common[draw(static_cast<std::uint32_t>(common.size()))]
                                         : vocabulary[draw(static_cast<std::uint32_t>(vocabulary.size()))]);
        }
        questions.push_back(std::move(words));
    }

    DuplicateFinder finder;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        std::string text;
        for (const std::string& word : questions[i]) text += (text.empty() ? "" : " ") + word;
        texts.push_back(text);
        finder.Add("f", static_cast<int>(i), text + "?");
    }
    std::vector<std::set<std::string>> sets;
    for (const auto& words : questions) sets.emplace_back(words.begin(), words.end());
    std::set<std::pair<int, int>> expected;  // later, earlier
    for (std::size_t b = 0; b < questions.size(); ++b) {
        const std::set<std::string>& wb = sets[b];
        for (std::size_t a = 0; a < b; ++a) {
            if (texts[a] == texts[b]) continue;
            const std::set<std::string>& wa = sets[a];
            const auto shared = static_cast<std::size_t>(
                std::count_if(wa.begin(), wa.end(), [&](const std::string& w) { return wb.contains(w); }));
            if (shared >= 2 && shared * 100 >= 80 * std::min(wa.size(), wb.size())) {
                expected.emplace(static_cast<int>(b), static_cast<int>(a));
            }
        }
    }
    std::set<std::pair<int, int>> found;
    for (const Problem& p : finder.Find().nearly) {
        const std::string prefix = "nearly the same question as f id ";
        ASSERT_EQ(p.text.rfind(prefix, 0), 0u) << p.text;
        found.emplace(*p.id, std::stoi(p.text.substr(prefix.size())));
    }
    EXPECT_GT(expected.size(), 50u);  // the draw must give the search something to find
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace banks
