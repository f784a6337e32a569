/*
 * Each update rebuilds the text from the platform's app version and the Android build number; an
 * object without a text label is left alone.
 */
#include "game/boot/VersionID.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/boot/GameVersion.h"

namespace game {

std::string VersionID::Text(const std::string& appVersion) {
    return appVersion + "." + GameVersion::Android_BuildNumber;
}

void VersionID::Update() {
    if (auto* label = gameObject->GetComponent<engine::Text>())
        label->text = Text(engine::Platform::AppVersion());
}

} // namespace game
