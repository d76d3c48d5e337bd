// The table view: placing balls with the right button, choosing the object ball by clicking
// it, and keeping the ball pictures in line with the simulation.
#include <string>

#include "biljart_scherm.h"
#include "constanten.h"
#include "scherm_maten.h"

using canvas::ItemInput;

namespace {

// Placement keeps a ball strictly inside the cushion lines, where the bottom one may be passed
// by up to two pixels, and strictly more than touching distance from the others.
constexpr double kPlaatsOnder = biljart::kOnder + 2;  // px, exclusive

}  // namespace

void BiljartScherm::koppelBallen() {
    tafel_canvas.attach(wit, ItemInput::RightMotion, paarHandler(&BiljartScherm::verplaatswit));
    tafel_canvas.attach(geel, ItemInput::LeftPress, paarHandler(&BiljartScherm::geelwijs));
    tafel_canvas.attach(geel, ItemInput::RightMotion, paarHandler(&BiljartScherm::verplaatsgeel));
    tafel_canvas.attach(rood, ItemInput::LeftPress, paarHandler(&BiljartScherm::roodwijs));
    tafel_canvas.attach(rood, ItemInput::RightMotion, paarHandler(&BiljartScherm::verplaatsrood));
}

void BiljartScherm::koppelSleepschot() {
    tafel_canvas.attach(wit, ItemInput::LeftMotion, paarHandler(&BiljartScherm::losbander));
    tafel_canvas.attach(wit, ItemInput::LeftRelease, paarHandler(&BiljartScherm::loslaten));
}

void BiljartScherm::verplaatsBal(const Paar& e, double& x, double& y, double ax, double ay,
                                 double bx, double by, canvas::Handle schaduwItem,
                                 canvas::Handle balItem) {
    // A ball is never moved under a running shot.
    if (geblokkeerd) return;
    const double da = (e.x - ax) * (e.x - ax) + (e.y - ay) * (e.y - ay);
    const double db = (e.x - bx) * (e.x - bx) + (e.y - by) * (e.y - by);
    if (!(biljart::kLinks < e.x && e.x < biljart::kRechts && biljart::kBoven < e.y &&
          e.y < kPlaatsOnder && da > biljart::kRaakAfstand2 && db > biljart::kRaakAfstand2)) {
        return;
    }
    tafel_canvas.move(schaduwItem, e.x - x, e.y - y);
    tafel_canvas.move(balItem, e.x - x, e.y - y);
    x = e.x;
    y = e.y;
    vergeetSporen();
    vergeetMarge();
    if (!rond.isOnwaar()) wisSpookbal();
}

void BiljartScherm::verplaatswit(const Paar& e) {
    verplaatsBal(e, rek.wx, rek.wy, rek.rx, rek.ry, rek.gx, rek.gy, witschaduw, wit);
}

void BiljartScherm::verplaatsgeel(const Paar& e) {
    verplaatsBal(e, rek.gx, rek.gy, rek.rx, rek.ry, rek.wx, rek.wy, geelschaduw, geel);
}

void BiljartScherm::verplaatsrood(const Paar& e) {
    verplaatsBal(e, rek.rx, rek.ry, rek.wx, rek.wy, rek.gx, rek.gy, roodschaduw, rood);
}

void BiljartScherm::geelwijs(const Paar& e) {
    if (!geblokkeerd && gele_bal) aanwijs(e);
}

void BiljartScherm::roodwijs(const Paar& e) {
    if (!geblokkeerd && !gele_bal) aanwijs(e);
}

void BiljartScherm::wisSpookbal() {
    if (rond.handle() != 0) tafel_canvas.remove(rond.handle());
    tafel_canvas.remove(lijn);
}

void BiljartScherm::tekenSpel(const std::array<double, 6>& pos) {
    const double wdx = rek.wx - pos[0], wdy = rek.wy - pos[1];
    const double gdx = rek.gx - pos[2], gdy = rek.gy - pos[3];
    const double rdx = rek.rx - pos[4], rdy = rek.ry - pos[5];
    tafel_canvas.move(witschaduw, wdx, wdy);
    tafel_canvas.move(geelschaduw, gdx, gdy);
    tafel_canvas.move(roodschaduw, rdx, rdy);
    tafel_canvas.move(wit, wdx, wdy);
    tafel_canvas.move(geel, gdx, gdy);
    tafel_canvas.move(rood, rdx, rdy);
}

void BiljartScherm::update_tafel() {
    tekenBallen();
    score();
}

void BiljartScherm::tekenBallen() {
    // Nothing to remove the first time: handle 0 stands for no item.
    tafel_canvas.remove(witschaduw);
    tafel_canvas.remove(roodschaduw);
    tafel_canvas.remove(geelschaduw);
    witschaduw =
        tafel_canvas.createPicture(rek.wx + scherm::kSchaduw, rek.wy + scherm::kSchaduw, schaduw);
    roodschaduw =
        tafel_canvas.createPicture(rek.rx + scherm::kSchaduw, rek.ry + scherm::kSchaduw, schaduw);
    geelschaduw =
        tafel_canvas.createPicture(rek.gx + scherm::kSchaduw, rek.gy + scherm::kSchaduw, schaduw);
    tafel_canvas.remove(wit);
    tafel_canvas.remove(geel);
    tafel_canvas.remove(rood);
    wit = tafel_canvas.createPicture(rek.wx, rek.wy, wittebal);
    geel = tafel_canvas.createPicture(rek.gx, rek.gy, gelebal);
    rood = tafel_canvas.createPicture(rek.rx, rek.ry, rodebal);
    koppelBallen();
}
