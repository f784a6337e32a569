/*
 * Holds the two save-problem messages as one tab-separated text and parses it into a table on
 * first use. SaveProblems::Text looks a row up by its key, so a key renamed here must be renamed
 * there too. Columns count by position: neighbouring literals are joined into one, so a tab
 * dropped at the end of a language would run two texts together and shift the languages after it.
 */
#include "game/profile/SaveProblemTexts.h"

#include <string_view>

namespace game {

namespace {

// One row a text, in the localisation table's format: key, then en jp es ch fr de pt.
constexpr std::string_view rows =
    "savefailed\t"
    "Your progress could not be saved: the disk is full or not writable.\t"
    "進行状況を保存できませんでした。ディスクがいっぱいか、書き込みできません。\t"
    "No se pudo guardar tu progreso: el disco está lleno o no se puede escribir en él.\t"
    "无法保存你的进度：磁盘已满或无法写入。\t"
    "Votre progression n'a pas pu être enregistrée : le disque est plein ou protégé en "
    "écriture.\t"
    "Dein Fortschritt konnte nicht gespeichert werden: Der Speicher ist voll oder "
    "schreibgeschützt.\t"
    "Não foi possível salvar seu progresso: o disco está cheio ou protegido contra gravação.\n"
    "damagedkept\t"
    "A damaged save file could not be moved aside. It is kept as it is and will not be written "
    "over, so your progress cannot be saved.\t"
    "破損したセーブファイルを移動できませんでした。ファイルはそのまま残り、上書きされないため、"
    "進行状況を保存できません。\t"
    "No se pudo apartar un archivo de guardado dañado. Se conserva tal cual y no se "
    "sobrescribirá, así que tu progreso no se puede guardar.\t"
    "无法移走一个损坏的存档文件。该文件将原样保留且不会被覆盖，因此无法保存你的进度。\t"
    "Un fichier de sauvegarde endommagé n'a pas pu être mis de côté. Il est conservé tel quel "
    "et ne sera pas écrasé ; votre progression ne peut donc pas être enregistrée.\t"
    "Eine beschädigte Speicherdatei konnte nicht beiseitegelegt werden. Sie bleibt unverändert "
    "und wird nicht überschrieben, daher kann dein Fortschritt nicht gespeichert werden.\t"
    "Não foi possível mover um arquivo de salvamento danificado. Ele é mantido como está e não "
    "será substituído, por isso seu progresso não pode ser salvo.\n";

} // namespace

const DataTypes::SheetLang& SaveProblemTexts() {
    // Built once, on the first call, and alive until the program ends, so callers may hold the
    // reference. The lambda fills the table before it becomes const.
    static const DataTypes::SheetLang table = [] {
        DataTypes::SheetLang texts;
        texts.Init(rows);
        return texts;
    }();
    return table;
}

} // namespace game
