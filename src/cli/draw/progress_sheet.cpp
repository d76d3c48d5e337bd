#include "progress_sheet.h"

#include "geschiedenis.h"
#include "jobs.h"
#include "taal.h"
#include "tekststijl.h"
#include "voortgang_plot.h"

namespace cli::draw {

std::unique_ptr<canvas::Window> progressSheet(const std::string& db, const std::string& drill,
                                              const training::Bibliotheek& names) {
    // Read-only, so that drawing never migrates, repairs or sets aside the player's file.
    std::unique_ptr<geschiedenis::Geschiedenis> history;
    try {
        history = geschiedenis::Geschiedenis::leesAlleen(db);
    } catch (const geschiedenis::LeesFout& e) {
        throw JobError(e.what());
    }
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
    // Only the drills' names follow the language: the plot's own words are the same in every
    // language, as the tool's other texts, while the window says them in the player's.
    const bool nederlands = taal::huidig() == taal::kBron;
    const taal::Brontaal bron;
    voortgang::teken(sheet, figures, height, [&names, nederlands](const std::string& id) {
        const training::Oefening* d = names.oefening(id);
        return d ? (nederlands ? d->nl : d->en) : id;
    });
    return window;
}

}  // namespace cli::draw
