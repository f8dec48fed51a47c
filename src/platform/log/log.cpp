#include "platform/log/log.hpp"

#include <cstdio>

namespace platform::log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

const char* Prefix(Level level) {
    switch (level) {
        case Level::Error: return "error: ";
        case Level::Warning: return "warning: ";
        case Level::Info: return "";
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Error(std::string_view line) { Write(Level::Error, line); }
void Warning(std::string_view line) { Write(Level::Warning, line); }
void Info(std::string_view line) { Write(Level::Info, line); }

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

ScopedLogCapture::ScopedLogCapture() {
    _previous = SetSink([this](Level level, std::string_view line) {
        _entries.push_back({level, std::string(line)});
    });
}

ScopedLogCapture::~ScopedLogCapture() { SetSink(std::move(_previous)); }

bool ScopedLogCapture::Contains(Level level, std::string_view fragment) const {
    for (const auto& e : _entries) {
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int ScopedLogCapture::Count(Level level) const {
    int n = 0;
    for (const auto& e : _entries) n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace platform::log
