#include "game/menus/LevelSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/LevelNames.h"
#include "game/content/LocalizedString.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetScale(engine::GameObject* object, float scale) {
    if (object) object->localScale = {scale, scale};
}

} // namespace

std::string LevelSlot::TimeText(int seconds) {
    char text[16];
    // The minutes wrap at an hour: 3725 seconds give 62 % 60 = 2 and 3725 % 60 = 5, so "02:05".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60 % 60, seconds % 60);
    return text;
}

void LevelSlot::SetParams(std::shared_ptr<engine::Picture> sprite, int w, int h, int c) {
    if (preview) {
        preview->sprite = std::move(sprite);
        // Undoes the zero alpha left by NewLevel, SetStars or DropPicture. The object's active
        // state is left alone, so the picture of a new level stays hidden.
        preview->color = engine::Color::White();
    }
    SetText(size, std::to_string(w) + "x" + std::to_string(h));
    SetText(colors, std::to_string(c));
}

bool LevelSlot::HasPicture() const {
    return preview && preview->sprite;
}

void LevelSlot::DropPicture() {
    if (!preview) return;
    preview->sprite = nullptr;
    preview->color = engine::Color::Clear();
}

void LevelSlot::NewLevel(bool _completePrev) {
    if (preview) {
        preview->color = {1, 1, 1, 0};
        preview->gameObject->SetActive(false);
    }
    SetText(title, "");
    Show(mistakes ? mistakes->gameObject : nullptr, false);
    Show(time ? time->gameObject : nullptr, false);
    Show(solvedLevel, false);
    Show(newLevel, true);
    for (engine::GameObject* star : stars)
        Show(star, false);
    completePrev = _completePrev;
    Show(completeprevbg, completePrev);
    Show(unknown, true);
    Show(completeprev, false);
}

void LevelSlot::SetStars(int s, int m, int t) {
    if (preview) {
        preview->gameObject->SetActive(true);
        if (!preview->sprite) preview->color = {1, 1, 1, 0};
    }
    SetText(title, LevelNames::TitleKey(vol, lvl));
    SetText(mistakes, std::to_string(m));
    SetText(time, TimeText(t));
    Show(mistakes ? mistakes->gameObject : nullptr, true);
    Show(time ? time->gameObject : nullptr, true);
    Show(solvedLevel, true);
    Show(newLevel, false);
    // Star i is lit when i < s: with s = 2 the first two show and a third is hidden.
    for (size_t i = 0; i < stars.size(); ++i)
        Show(stars[i], static_cast<int>(i) < s);
    Show(unknown, false);
    Show(completeprev, false);
    Show(completeprevbg, false);
}

void LevelSlot::ShowAsCurrentGame() {
    Show(solvedMark, false);
    Show(currentMark, true);
}

void LevelSlot::ShowTitleAsWritten(const std::string& text) {
    if (!title) return;
    if (auto* localized = title->gameObject->GetComponent<LocalizedString>())
        localized->ShowAsWritten(text);
    else
        title->text = text;
}

void LevelSlot::ShowAsAddTile(std::shared_ptr<engine::Picture> picture,
                              const std::string& captionKey) {
    NewLevel(false);
    Show(newLevel, false);
    Show(unknown, false);
    for (engine::Text* figure : {size, colors})
        Show(figure ? figure->gameObject : nullptr, false);
    if (preview) {
        preview->gameObject->SetActive(true);
        preview->sprite = std::move(picture);
        preview->color = engine::Color::White();
    }
    SetText(title, captionKey);
}

void LevelSlot::AnimateQuestion() {
    // A second press restarts the animation; were the first still running, both would write the
    // same scales.
    StopAllSequences();
    StartSequence(Question());
}

engine::Sequence LevelSlot::Question() {
    questionPlaying = true;
    float tau = 0;
    Show(completeprev, true);
    while (tau < 1) {
        // The factor 2 with the cap at 1 gives a plateau: a rises from 0 to 1 by tau = 1/6, where
        // the sine is 0.5, holds until 5/6 and falls back. On the plateau unknown has scale 0 and
        // completeprev 0.5.
        const float a = std::min(2 * std::sin(3.14159265f * tau), 1.0f);
        SetScale(unknown, 1 - a);
        SetScale(completeprev, a * 0.5f);
        tau += engine::Time::DeltaTime() / 2;
        co_await engine::NextFixedStep();
    }
    Show(completeprev, false);
    questionPlaying = false;
}

} // namespace game
