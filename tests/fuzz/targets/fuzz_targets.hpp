#pragma once
// The entry functions of the fuzz targets. Each takes one input as bytes, as
// libFuzzer hands it over, and returns 0. The same functions replay the kept
// inputs in the ordinary test run.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sv::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

int Banks(const std::uint8_t* data, std::size_t size);
int Quotes(const std::uint8_t* data, std::size_t size);
int RotationFile(const std::uint8_t* data, std::size_t size);
int JsonRecords(const std::uint8_t* data, std::size_t size);
int RichText(const std::uint8_t* data, std::size_t size);
int AutomationCommands(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  // also the folder of its kept inputs
    Entry entry;
};

inline constexpr Target kTargets[] = {
    {"banks", Banks},
    {"quotes", Quotes},
    {"rotation_file", RotationFile},
    {"json_records", JsonRecords},
    {"rich_text", RichText},
    {"automation_commands", AutomationCommands},
};

// Sends the log nowhere: the targets write many lines no one reads.
void SilenceLog();

// An input that breaks a promise of the code under test ends the run, so
// libFuzzer keeps it as a finding.
[[noreturn]] void Broken(const char* what);
inline void Expect(bool holds, const char* what) {
    if (!holds) Broken(what);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace sv::fuzz
