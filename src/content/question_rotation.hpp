#pragma once
// The rotation state of every question bank: available_indices.xml in the
// user folder. For each collection one element named after it; on it one
// attribute per rung, "q1", "q2" ..., holding the id of the block to serve
// next. Elements and attributes are appended in order of first use.
//
//   <IndicesData>
//     <history q5="3" q1="0" />
//   </IndicesData>
//
// The file is read and rewritten whole on every question. It is written to a
// temporary file renamed over the old one, so a killed game never leaves it
// half-written. A file that is not our well-formed XML is moved aside (kept
// as available_indices.xml.damaged-<time>) and the state starts afresh.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace sv {

class QuestionRotation {
public:
    static constexpr std::string_view FILE_NAME = "available_indices.xml";
    static constexpr std::string_view ROOT_NAME = "IndicesData";

    explicit QuestionRotation(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

    // Reads the file: creates it when it is missing, and moves a damaged one
    // aside and starts with an empty state.
    void Open();

    // The stored block id of the rung, wrapped into 0 .. count-1 (a bank may
    // have shrunk since it was stored). A collection or rung seen for the
    // first time gets a random start. count must be at least 1.
    int StartID(std::string_view collection, int questionNumber, int count);

    // Remembers the block to serve next time.
    void StoreNext(std::string_view collection, int questionNumber, int next);

    // Writes the whole state back. False (and logged) when it cannot.
    bool Save();

    // Writes a state holding only the empty root.
    static bool CreateDefault(const std::filesystem::path& file);

    // Where the last damaged file was moved, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return _movedAside; }

private:
    pugi::xml_node CollectionNode(std::string_view collection);
    void StartAfresh();
    static std::string AttributeName(int questionNumber);

    std::filesystem::path _file;
    pugi::xml_document _document;
    bool _canSave = true;  // false when a damaged file could not be moved aside
    std::optional<std::filesystem::path> _movedAside;
};

}  // namespace sv
