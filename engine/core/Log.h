#pragma once

#include <string>
#include <vector>

namespace engine {

// The diagnostic log: messages go to stderr; the latest are kept for tests to read.
class Log {
public:
    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static const std::vector<std::string>& Recent();
    static void ClearRecent();
    // Whether messages also go to stderr (they do unless told otherwise): a fuzz target that
    // loads thousands of damaged files a second keeps its output for what it finds.
    static void SetEcho(bool echo);
};

} // namespace engine
