#include "standaard_tafel.h"

#include <cmath>

#include "uitspelen.h"

namespace biljart {

Stand StandaardTafel::stand() const { return standVan(*rek_); }

void StandaardTafel::legBallenStil() {
    Rekenen& r = *rek_;
    r.wvx = r.wvy = r.wvrx = r.wvry = r.wfx = r.wfy = 0;
    r.rvx = r.rvy = r.rvrx = r.rvry = r.rfx = r.rfy = 0;
    r.gvx = r.gvy = r.gvrx = r.gvry = r.gfx = r.gfy = 0;
}

void StandaardTafel::vergeetAanloop() {
    rek_->hr = 0;
    rek_->llk = 0;
    rek_->eerstepad = false;
}

void StandaardTafel::neemRichting(const Richting& richting) {
    rek_->starthoek = richting.hoek;
    rek_->u = richting.spook.x;
    rek_->v = richting.spook.y;
}

bool startEindig(const Rekenen& r) {
    for (double x : {r.wx, r.wy, r.wvx, r.wvy, r.wvrx, r.wvry, r.wfx, r.wfy, r.hr})
        if (!std::isfinite(x)) return false;
    return true;
}

long StandaardTafel::speelUit() { return biljart::speelUit(*rek_); }

std::unique_ptr<Tafel> StandaardTafel::kopie() const {
    return std::make_unique<StandaardTafel>(std::make_unique<Rekenen>(*rek_));
}

void StandaardTafel::neemOver(const Tafel& kopie) {
    // Only a copy of this table's kind is handed back: the searches make them with kopie().
    const Rekenen& ander = static_cast<const StandaardTafel&>(kopie).rekenen();
    const std::shared_ptr<ClickSound> eigenGeluid = rek_->sound1;
    *rek_ = ander;
    rek_->sound1 = eigenGeluid;
}

}  // namespace biljart
