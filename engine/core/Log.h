#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The diagnostic log: messages go to stderr and to an optional sink (tests read it).
class Log {
public:
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void SetSink(std::function<void(const std::string&)> sink);
    static const std::vector<std::string>& Recent();
    static void ClearRecent();
    static void SetQuiet(bool quiet);
};

} // namespace engine
