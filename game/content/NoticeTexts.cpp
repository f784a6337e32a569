#include "game/content/NoticeTexts.h"

#include "game/content/Localization.h"
#include "game/profile/Player.h"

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
    "será substituído, por isso seu progresso não pode ser salvo.\n"
    "damagedaside\t"
    "Your saved game could not be read. It has been kept aside, and the game starts afresh.\t"
    "セーブデータを読み込めませんでした。データは別に保管し、ゲームを最初から始めます。\t"
    "No se pudo leer tu partida guardada. Se ha guardado aparte y el juego empieza de nuevo.\t"
    "无法读取你的存档。该存档已另行保存，游戏将重新开始。\t"
    "Votre partie sauvegardée n'a pas pu être lue. Elle a été mise de côté et le jeu repart de "
    "zéro.\t"
    "Dein Spielstand konnte nicht gelesen werden. Er wurde beiseitegelegt, und das Spiel beginnt "
    "von vorn.\t"
    "Não foi possível ler seu jogo salvo. Ele foi guardado à parte e o jogo começa do zero.\n"
    "notafile\t"
    "Something that is not a saved game stands in its place in the game's folder. It is left as "
    "it is, so your progress cannot be saved.\t"
    "ゲームのフォルダーで、セーブデータの場所にセーブデータではないものがあります。そのまま残すため"
    "、"
    "進行状況を保存できません。\t"
    "En la carpeta del juego hay algo que no es una partida guardada en el lugar de esta. Se deja "
    "tal cual, así que tu progreso no se puede guardar.\t"
    "游戏文件夹中存档的位置上有一个不是存档的东西。它将原样保留，因此无法保存你的进度。\t"
    "Dans le dossier du jeu, quelque chose qui n'est pas une sauvegarde occupe la place de votre "
    "partie. Il est laissé tel quel ; votre progression ne peut donc pas être enregistrée.\t"
    "Im Ordner des Spiels liegt an der Stelle deines Spielstands etwas, das kein Spielstand ist. "
    "Es bleibt unverändert, daher kann dein Fortschritt nicht gespeichert werden.\t"
    "Na pasta do jogo há algo que não é um jogo salvo no lugar dele. Isso é mantido como está, "
    "por isso seu progresso não pode ser salvo.\n"
    "levelbroken\t"
    "This puzzle cannot be opened: its picture is missing or damaged.\t"
    "このパズルは開けません。絵のファイルが見つからないか、壊れています。\t"
    "No se puede abrir este rompecabezas: falta su imagen o está dañada.\t"
    "无法打开这个谜题：它的图片缺失或已损坏。\t"
    "Ce puzzle ne peut pas être ouvert : son image est absente ou endommagée.\t"
    "Dieses Rätsel lässt sich nicht öffnen: Sein Bild fehlt oder ist beschädigt.\t"
    "Não é possível abrir este quebra-cabeça: a imagem dele está faltando ou danificada.\n";

} // namespace

const DataTypes::SheetLang& NoticeTexts() {
    static const DataTypes::SheetLang table = [] {
        DataTypes::SheetLang texts;
        texts.Init(rows);
        return texts;
    }();
    return table;
}

std::string NoticeText(std::string_view key) {
    const std::string* code =
        Player::player && Player::player->lang ? &*Player::player->lang : nullptr;
    return LocalizeIn(NoticeTexts(), key, code, false);
}

} // namespace game
