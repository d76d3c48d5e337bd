#include "progress_sheet.h"

#include <sqlite3.h>

#include <filesystem>

#include "geschiedenis.h"
#include "jobs.h"
#include "schema.h"
#include "tekststijl.h"
#include "voortgang_plot.h"

namespace cli::draw {

namespace {

// The history as it is: opened read-only, so that drawing never migrates, repairs or sets
// aside the player's file, and checked before anything is drawn.
std::unique_ptr<geschiedenis::Geschiedenis> openToRead(const std::string& db) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(db, error)) {
        throw JobError("no training history at " + db);
    }
    try {
        auto file = std::make_unique<geschiedenis::sql::Db>(db, SQLITE_OPEN_READONLY);
        const auto version = file->getal("PRAGMA user_version");
        // Bringing an older file up to date is the game's work, done when it opens it.
        if (version != geschiedenis::kVersie) {
            throw JobError(
                db + " has schema " + std::to_string(version) +
                " of the training history; this biljart-sim draws schema " +
                std::to_string(geschiedenis::kVersie) +
                (version < geschiedenis::kVersie ? " (the game updates it when it opens it)" : ""));
        }
        file->getal("SELECT COUNT(*) FROM shots");
        return std::make_unique<geschiedenis::Geschiedenis>(db, std::move(file));
    } catch (const geschiedenis::sql::Fout& e) {
        throw JobError("the training history " + db + " cannot be read: " + e.what());
    }
}

}  // namespace

std::unique_ptr<canvas::Window> progressSheet(const std::string& db, const std::string& drill,
                                              const training::Bibliotheek& names) {
    const auto history = openToRead(db);
    voortgang::Cijfers figures;
    try {
        figures = voortgang::lees(*history, geschiedenis::nuMs(), drill);
    } catch (const geschiedenis::sql::Fout& e) {
        throw JobError("the training history " + db + " cannot be read: " + e.what());
    }
    if (!drill.empty() && figures.verloop.empty()) {
        throw JobError("no drill \"" + drill + "\" in the training history of the last " +
                       std::to_string(voortgang::kDagen) + " days");
    }
    const int width = voortgang::kBreedte;
    const int height = voortgang::hoogte(figures.verloop.size());
    auto window = std::make_unique<canvas::Window>(canvas::WindowConfig{"progress", width, height});
    canvas::Canvas& sheet = window->addCanvas(0, 0, width, height, tekststijl::kGrond);
    voortgang::teken(sheet, figures, height, [&names](const std::string& id) {
        const training::Oefening* d = names.oefening(id);
        return d ? d->nl : id;
    });
    return window;
}

}  // namespace cli::draw
