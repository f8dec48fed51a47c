// The rotation file as found in the user folder: opened, asked for the start
// of a rung of several sizes, updated and saved. The start always lies inside
// the bank, and what is saved opens again cleanly.

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/question_rotation.hpp"
#include "fuzz_targets.hpp"
#include "platform/random/random.hpp"
#include "platform/storage/folders.hpp"

namespace sv::fuzz {
namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied before every input.
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("sv-fuzz-rotation-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

void Empty(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

int RotationFile(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    platform::EngineRandom::Seed(1);
    const fs::path& folder = Folder();
    Empty(folder);
    const fs::path file = folder / QuestionRotation::FILE_NAME;
    Expect(platform::folders::WriteFileAtomically(file, Text(data, size)), "the input can be written");
    {
        QuestionRotation rotation(file);
        rotation.Open();
        for (const int count : {1, 3, INT_MAX}) {
            for (const char* collection : {"history", "fuzz"}) {
                for (const int rung : {1, 5, 15}) {
                    const int start = rotation.StartID(collection, rung, count);
                    Expect(start >= 0 && start < count, "a rung starts inside its bank");
                    rotation.StoreNext(collection, rung, start == count - 1 ? 0 : start + 1);
                }
            }
        }
        rotation.Save();
    }
    QuestionRotation again(file);
    again.Open();
    Expect(!again.MovedAside().has_value(), "a saved rotation file opens cleanly");
    Empty(folder);
    return 0;
}

}  // namespace sv::fuzz
