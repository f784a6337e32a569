#pragma once

#include <string>
#include <vector>

namespace engine {

// The mixer: opened once; when no audio device exists (headless runs use SDL's dummy driver)
// sources still keep their play state and the record of what was played.
class AudioSystem {
public:
    enum class Group { Effects, Music };

    static bool Open();
    static void Close();
    static bool IsOpen();

    static void SetGroupVolume(Group group, float volume); // 0 to 1
    static float GroupVolume(Group group);

    // Object names of the effects started since the run began, in order.
    static const std::vector<std::string>& PlayedEffects();
    static void RecordEffect(const std::string& name);
    static void ClearRecord();
};

} // namespace engine
