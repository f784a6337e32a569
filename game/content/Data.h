#pragma once

#include "game/content/SheetLang.h"
#include "game/content/SheetVolumes.h"

namespace game {

// The built-in tables, made together on first use and kept for the whole run.
class Data {
public:
    static DataTypes::SheetLang& lang();
    static DataTypes::SheetVolumes& volumes();

private:
    struct Tables;
    static Tables& Get();
};

} // namespace game
