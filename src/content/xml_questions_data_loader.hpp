#pragma once
// The question bank of one collection: a bank file per rung, read afresh on
// every question, and the rotation file that says which block of the rung
// comes next.
//
// Bank file (data/questions/<collection>/q<N>.xml):
//   <level count="3">
//     <block id="0">
//       <question q="..."/>
//       <answers a="..." b="..." c="..." d="..." r="2"/>   r: 0 for a ... 3 for d
//     </block>
//     ...
//   </level>
// The first child element of a block carries the question, the last one the
// answers (a block with one child carries all of it there).
//
// The first question of a rung is a random block; after that the blocks
// follow in id order, wrapping from the last back to 0, across games and
// runs. A block that cannot be played (no children, a missing or empty
// text, no right answer 0 to 3) is skipped with a log line naming the file
// and the id, and the next good block is served instead. A count that claims
// more ids than the file holds blocks for is said once per file, and only
// the blocks held are walked.
//
// When nothing can be served (no valid collection name, a missing or
// malformed bank, a rung without a single good block) GetQuestion returns
// an empty pointer and LoadErrorText says why, naming the file; the game
// scene then goes back to the menu with that message.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "content/load_error.hpp"
#include "content/loader.hpp"
#include "content/question.hpp"
#include "content/question_bank.hpp"

namespace sv {

class XMLQuestionsDataLoader : public IQuestionsDataLoader {
public:
    // The collection to serve, as stored by the menu. A name that is not a
    // plain collection name (or none at all) is refused here, with a log
    // line: it would go into a resource path and an XML element name.
    explicit XMLQuestionsDataLoader(std::string gameTheme);

    // The loader reads on demand, so it never reports itself loaded.
    bool IsLoaded() const override { return _isLoaded; }
    void Load() override {}
    bool IsLoadingInstant() const override { return true; }
    std::string LoadErrorText() const override;

    // A new question for rung questionNumber (from 1), or an empty pointer
    // when the rung has nothing to serve (see LoadErrorText).
    std::shared_ptr<Question> GetQuestion(int questionNumber) override;

    // Reads the bank of the rung. False (with the reason kept) when it cannot.
    bool LoadFile(int questionNumber);

    // Writes a rotation file holding only its empty root.
    void CreateDefaultXML(const std::string& filePath);
    // Kept for old callers: the rotation adds its nodes itself.
    void AddNode() {}

    const std::string& GameTheme() const { return _gameTheme; }

private:
    void Fail(std::string file, std::string entry, std::string rule);
    std::string BankFileName(int questionNumber) const;

    QuestionBank _bank;  // the bank last read
    bool _isLoaded = false;
    std::string _gameTheme;

    bool _nameAccepted = false;
    std::string _bankFile;  // the bank last read, as named in error lines
    std::optional<LoadError> _loadError;
    std::set<std::string> _countReported;  // banks whose count was found wrong
};

}  // namespace sv
