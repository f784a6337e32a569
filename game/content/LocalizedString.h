#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>

// Shows a text label in the player's language. The label's layout text is the key; the label
// is rendered in its first frame and again whenever the player's language changes.
class LocalizedString : public engine::Cloneable<LocalizedString> {
public:
    std::optional<std::string> langID; // the language last rendered; none before the first
    std::string key;

    // The text of the key in the active player's language. A key that no row has gives the key
    // itself, or "" when returnEmpty is set; a row without a translation gives "".
    static std::string Localize(std::string_view key, bool returnEmpty);

    void LocalizeNow();
    void UpdateFromKey(const std::string& theKey);

    void Start() override;
    void Update() override;

private:
    bool rendered = false; // a player without a language code still gets a first rendering
    bool keyGiven = false; // a key handed over before the start is not replaced by the label
};
