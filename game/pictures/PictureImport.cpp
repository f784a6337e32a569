#include "game/pictures/PictureImport.h"

#include "engine/assets/Assets.h"
#include "engine/assets/PictureFile.h"
#include "game/pictures/KeptPictures.h"
#include "game/pictures/PictureTitle.h"

namespace game {
namespace {

PictureImport::Problem ProblemOf(PuzzleMaker::Failure failure) {
    switch (failure) {
    case PuzzleMaker::Failure::NothingLeft:
        return PictureImport::Problem::NothingLeft;
    case PuzzleMaker::Failure::OneColor:
        return PictureImport::Problem::OneColor;
    case PuzzleMaker::Failure::NoOneSolution:
        return PictureImport::Problem::NoOneSolution;
    case PuzzleMaker::Failure::None:
        break;
    }
    return PictureImport::Problem::None;
}

} // namespace

PictureImport::PictureImport(std::string path, const std::string& name)
    : path(std::move(path)), title(PictureTitle::FromFileName(name)) {}

PictureImport::~PictureImport() = default;

bool PictureImport::Step() {
    if (problem != Problem::None) return false;
    if (!read) {
        read = true;
        auto image = engine::PictureFile::Load(path, engine::Assets::maxPictureSide, readError);
        if (!image) {
            problem = Problem::Unreadable;
            return false;
        }
        maker = std::make_unique<PuzzleMaker>(
            PicturePixels{image->width, image->height, std::move(image->rgba)});
        return true;
    }
    if (maker->Step()) return true;
    problem = ProblemOf(maker->Failed());
    return false;
}

void PictureImport::Finish() {
    while (Step()) {
    }
}

const PuzzleMaker::Made* PictureImport::Made() const {
    return maker && maker->Result() ? &*maker->Result() : nullptr;
}

std::optional<KeptPuzzle> PictureImport::Keep() {
    const PuzzleMaker::Made* made = Made();
    if (!made) return std::nullopt;
    KeptPictures& kept = KeptPictures::Current();
    if (kept.Full()) {
        problem = Problem::Full;
        return std::nullopt;
    }
    const auto number = kept.Keep(made->grid, title);
    if (!number) {
        problem = Problem::NotKept;
        return std::nullopt;
    }
    return KeptPuzzle{*number,
                      title,
                      made->grid.Width(),
                      made->grid.Height(),
                      made->grid.ColorCount(),
                      made->fairness.grade,
                      made->changedCells,
                      made->fewerColors,
                      made->sizeChange != 0,
                      made->fairness.result.byLineLogic};
}

const char* PictureImport::MessageKey(Problem problem) {
    switch (problem) {
    case Problem::Unreadable:
        return "import_unreadable";
    case Problem::NothingLeft:
        return "import_nothingleft";
    case Problem::OneColor:
        return "import_onecolor";
    case Problem::NoOneSolution:
        return "import_nosolution";
    case Problem::NotKept:
        return "import_notkept";
    case Problem::Full:
        return "import_full";
    case Problem::None:
        break;
    }
    return "";
}

} // namespace game
