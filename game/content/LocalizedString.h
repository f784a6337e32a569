#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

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
    // Shows a text that is no key as it is written, whatever keys the table has (a title the
    // player gave).
    void ShowAsWritten(const std::string& text);
    // Starts the label if it has not started yet and renders it if the language changed. A
    // window calls it as it opens, so that a label shown for the first time never shows its key.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    bool renderedOnce = false; // a player without a language code still gets a first rendering
    bool asWritten = false;
    // What LocalizeNow last wrote: a key handed over before the start survives it, while a new
    // text written into the label (a copied tile) still becomes the key.
    std::optional<std::string> shownText;
};

} // namespace game
