#pragma once
// The user folder (the player's settings and progress) and the data folder
// (the content shipped with the game).

#include <filesystem>
#include <optional>
#include <string>

namespace platform::folders {

// SDL's per-user preference path for "sorvel-vantor", or nothing if SDL has none.
std::optional<std::filesystem::path> DefaultUserDir();

// Creates the folder if needed and checks that a file can be written there.
// Returns an error text when it cannot.
std::optional<std::string> PrepareUserDir(const std::filesystem::path& dir);

// data/ beside the binary (a build), then the share folder of the prefix the
// binary is installed in (bin/../share/sorvel-vantor). Nothing when neither
// holds the game's data.
std::optional<std::filesystem::path> FindDataDir(const std::filesystem::path& executableDir);

// The folder of the running executable.
std::filesystem::path ExecutableDir();

// Writes a whole file through a temporary file renamed over the old one, so a
// killed process never leaves it half-written. No fsync.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

// Removes the temporary files WriteFileAtomically left in folder when a game
// was killed while writing: "<file>.tmp-<process id>" of a process that no
// longer runs. Those of this process or of a running one (another game on
// the same folder) stay. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Where a damaged file is moved aside: "<file>.damaged-<UTC time>", with
// "-1", "-2"… added when that name is taken. The file is never deleted.
std::filesystem::path DamagedAsidePath(const std::filesystem::path& file);

// Moves a damaged SQLite database aside with its "-wal" and "-shm" companions
// (named as DamagedAsidePath says) and returns where the main file went. When
// the main file cannot be moved, ec says why and nothing is moved.
std::filesystem::path MoveDatabaseAside(const std::filesystem::path& file, std::error_code& ec);

}  // namespace platform::folders
