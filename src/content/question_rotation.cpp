#include "content/question_rotation.hpp"

#include <string>
#include <utility>
#include <system_error>

#include "content/int_text.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"
#include "platform/storage/folders.hpp"

namespace sv {
namespace {

// Straight into a string, with no stream between.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

std::string ToText(const pugi::xml_document& document) {
    StringWriter writer;
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return std::move(writer.text);
}

bool WriteDocument(const std::filesystem::path& file, const pugi::xml_document& document) {
    std::string error;
    if (!platform::folders::WriteFileAtomically(file, ToText(document), &error)) {
        platform::log::Error("Cannot save the question rotation: " + error);
        return false;
    }
    return true;
}

}  // namespace

bool QuestionRotation::CreateDefault(const std::filesystem::path& file) {
    pugi::xml_document document;
    document.append_child(std::string(ROOT_NAME).c_str());
    return WriteDocument(file, document);
}

void QuestionRotation::StartAfresh() {
    _document.reset();
    _document.append_child(std::string(ROOT_NAME).c_str());
}

void QuestionRotation::Open() {
    _canSave = true;
    std::error_code ec;
    // Read first and ask why only when that fails: this runs on every question.
    std::string readError;
    const std::optional<std::string> text = platform::Resources::ReadFile(_file, &readError);
    if (!text && !std::filesystem::exists(_file, ec)) {
        CreateDefault(_file);
        StartAfresh();
        return;
    }
    std::string why;
    const pugi::xml_parse_result parsed =
        text ? _document.load_buffer(text->data(), text->size()) : pugi::xml_parse_result{};
    if (!text) {
        why = "it cannot be read: " + readError;
    } else if (!parsed) {
        why = std::string("not well-formed XML (") + parsed.description() + " at byte " +
              std::to_string(parsed.offset) + ")";
    } else if (std::string_view(_document.document_element().name()) != ROOT_NAME) {
        why = "its root is not " + std::string(ROOT_NAME);
    } else {
        return;
    }
    // Keep the damaged file for whoever wants to look at it, and go on with a
    // fresh state: the rungs start again at random blocks.
    const std::filesystem::path aside = platform::folders::DamagedAsidePath(_file);
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        // Never overwrite what we could not keep; play on without saving.
        platform::log::Error("The question rotation " + _file.string() + " is damaged (" + why +
                             ") and cannot be moved aside (" + ec.message() + "); it is left as it is");
        _canSave = false;
    } else {
        _movedAside = aside;
        platform::log::Error("The question rotation " + _file.string() + " is damaged (" + why + "); moved it to " +
                             aside.string() + " and started afresh");
        CreateDefault(_file);
    }
    StartAfresh();
}

std::string QuestionRotation::AttributeName(int questionNumber) {
    std::string name = "q";
    name += std::to_string(questionNumber);
    return name;
}

pugi::xml_node QuestionRotation::CollectionNode(std::string_view collection) {
    pugi::xml_node root = _document.document_element();
    const std::string name(collection);
    pugi::xml_node node = root.child(name.c_str());
    if (!node) {
        node = root.append_child(name.c_str());
        platform::log::Info("Узел " + name + " добавлен");
    }
    return node;
}

int QuestionRotation::StartID(std::string_view collection, int questionNumber, int count) {
    pugi::xml_node node = CollectionNode(collection);
    const std::string name = AttributeName(questionNumber);
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    if (!attribute) {
        attribute = node.append_attribute(name.c_str());
        attribute.set_value(platform::EngineRandom::Range(0, count));
        platform::log::Info("Атрибуут q" + std::to_string(questionNumber) + " добавлен");
    }
    const auto stored = int_text::Parse(attribute.value());
    if (!stored) {
        platform::log::Warning("The question rotation holds " + name + "=\"" + attribute.value() + "\" for " +
                               std::string(collection) + ", not a block id; starting at block 0");
        return 0;
    }
    // A bank may have lost blocks since the id was stored. No sum here: a
    // count near the largest int would overflow it.
    const int wrapped = *stored % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

void QuestionRotation::StoreNext(std::string_view collection, int questionNumber, int next) {
    pugi::xml_node node = CollectionNode(collection);
    const std::string name = AttributeName(questionNumber);
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    if (!attribute) attribute = node.append_attribute(name.c_str());
    attribute.set_value(next);
}

bool QuestionRotation::Save() {
    if (!_canSave) return false;
    return WriteDocument(_file, _document);
}

}  // namespace sv
