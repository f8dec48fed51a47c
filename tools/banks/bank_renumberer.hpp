#pragma once
// Mends a bank whose ids or count break the rule: the ids become 0, 1, 2 ...
// in document order and the count the number of blocks. Only those attribute
// values change; every other byte of the file (order, layout, comments) stays
// as it was. A bank already right is not written at all.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace banks {

struct RenumberResult {
    std::optional<std::string> error;  // the file could not be read, parsed or written
    std::vector<std::string> changes;  // "count 12 -> 13", "block 5: id 6 -> 5" ...
    bool Changed() const { return !changes.empty(); }
};

class BankRenumberer {
public:
    // Rewrites the text of a bank; nothing when it is not a bank at all.
    static RenumberResult RenumberText(std::string& text);
    // Rewrites the file in place (through a temporary file) when it needs it.
    static RenumberResult RenumberFile(const std::filesystem::path& file);
};

}  // namespace banks
