#pragma once
// The engine log: error, warning and info lines to standard error.
// Tests can capture the lines with ScopedLogCapture.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Error, Warning, Info };

void Error(std::string_view line);
void Warning(std::string_view line);
void Info(std::string_view line);
void Write(Level level, std::string_view line);

// Receives every line instead of standard error while installed.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);  // returns the previous sink (empty = standard error)

struct Entry {
    Level level;
    std::string text;
};

// Collects the log lines written during its lifetime (tests).
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(Level level, std::string_view fragment) const;
    int Count(Level level) const;

private:
    std::vector<Entry> _entries;
    Sink _previous;
};

}  // namespace platform::log
