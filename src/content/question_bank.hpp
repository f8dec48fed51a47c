#pragma once
// One rung's bank file read into memory: its blocks indexed by id, and the
// walk that finds the next block that can be played.
//
// The ids run 0 .. Count()-1: the count the file declares, or the number of
// its blocks when it declares no positive number. A block is found by its id
// written as plain decimal text ("7", not "07"); the first block of an id
// wins. The count may claim more ids than the file holds blocks for: the walk
// goes over the blocks held, never over every id the count allows.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "content/question.hpp"

namespace sv {

class QuestionBank {
public:
    // Parses a bank's text; file names it in messages. False, with the reason
    // in Problem(), when the text is not well-formed XML with a level root.
    bool Read(std::string file, std::string_view text);

    const std::string& File() const { return _file; }
    const std::string& Problem() const { return _problem; }
    int Count() const { return _count; }
    int BlocksHeld() const { return static_cast<int>(_blocks.size()); }

    // What is wrong with the count when it claims ids the file holds no block
    // for ("is 100000, but ..."); empty when every id has a block.
    const std::string& CountProblem() const { return _countProblem; }

    struct Pick {
        std::shared_ptr<Question> question;  // empty when no block can be played
        int id = -1;
    };
    // The first block that can be played from id start on, in id order and
    // wrapping round from the last. Each block held is tried once; every one
    // skipped gets a warning naming the file and the id.
    Pick FirstPlayableFrom(int start) const;

    struct BlockResult {
        std::shared_ptr<Question> question;
        std::string problem;  // why the block cannot be played
    };
    static BlockResult ReadBlock(const pugi::xml_node& block);

private:
    std::string _file;
    pugi::xml_document _document;
    std::vector<std::pair<int, pugi::xml_node>> _blocks;  // by id, ascending
    int _count = 0;
    std::string _declaredCount;
    std::string _countProblem;
    std::string _problem;
};

}  // namespace sv
