#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool echo = true;

std::vector<std::string>& RecentMessages() {
    static std::vector<std::string> recent;
    return recent;
}

void Write(const char* level, const std::string& message) {
    constexpr size_t kKeep = 200;
    auto& recent = RecentMessages();
    if (recent.size() >= kKeep) recent.erase(recent.begin());
    recent.push_back(message);
    if (echo) std::fprintf(stderr, "[%s] %s\n", level, message.c_str());
}
} // namespace

void Log::Info(const std::string& message) {
    Write("info", message);
}
void Log::Warning(const std::string& message) {
    Write("warn", message);
}
const std::vector<std::string>& Log::Recent() {
    return RecentMessages();
}
void Log::ClearRecent() {
    RecentMessages().clear();
}
void Log::SetEcho(bool on) {
    echo = on;
}

} // namespace engine
