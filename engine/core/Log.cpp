#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
std::vector<std::string>& RecentMessages() {
    static std::vector<std::string> recent;
    return recent;
}
bool quietLog = false;

void Write(const char* level, const std::string& message) {
    constexpr size_t kKeep = 200;
    auto& recent = RecentMessages();
    if (recent.size() >= kKeep) recent.erase(recent.begin());
    recent.push_back(message);
    if (!quietLog) std::fprintf(stderr, "[%s] %s\n", level, message.c_str());
    if (Sink()) Sink()(message);
}
} // namespace

void Log::Info(const std::string& message) {
    Write("info", message);
}
void Log::Warning(const std::string& message) {
    Write("warn", message);
}
void Log::SetSink(std::function<void(const std::string&)> sink) {
    Sink() = std::move(sink);
}
const std::vector<std::string>& Log::Recent() {
    return RecentMessages();
}
void Log::ClearRecent() {
    RecentMessages().clear();
}
void Log::SetQuiet(bool quiet) {
    quietLog = quiet;
}

} // namespace engine
