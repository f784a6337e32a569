/*
 * The function-local static is constructed once, even if several threads make the first call, and
 * its constructor runs both Init calls before any accessor returns.
 */
#include "game/content/Data.h"

namespace game {

struct Data::Tables {
    DataTypes::SheetLang lang;
    DataTypes::SheetVolumes volumes;

    Tables() {
        lang.Init();
        volumes.Init();
    }
};

Data::Tables& Data::Get() {
    static Tables tables;
    return tables;
}

DataTypes::SheetLang& Data::lang() {
    return Get().lang;
}
DataTypes::SheetVolumes& Data::volumes() {
    return Get().volumes;
}

} // namespace game
