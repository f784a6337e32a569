#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace app {

// The state of the running game as JSON, in the game's own field names, for tests.
namespace StateDump {

nlohmann::json Collect();
bool Write(const std::string& path);

} // namespace StateDump

} // namespace app
