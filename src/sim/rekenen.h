#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "constanten.h"
#include "klik.h"
#include "verloop.h"

// The simulation object: table geometry, the state of the three balls, the counters of the
// shot in progress, a snapshot of the ball positions, and the aim values a launch uses. Fields
// are public: the game model, the searches and the tool read and write them directly. Letters:
// w white, r red, g yellow. White is the cue ball: the game model puts the ball a player strikes
// in the white ball's fields and maps the colours back at its boundary.
class Rekenen {
public:
    using Startvector =
        std::array<double, 6>;  // yellow x, y, white x, y, red x, y (a biljart::Stand)
    using EventVector = std::array<double, 10>;

    // A silent object (its clicks are only recorded in `klikken()`) unless a sound is given.
    explicit Rekenen(const Startvector& start, std::shared_ptr<ClickSound> sound = nullptr);

    // State, snapshot and launch.
    void starten(const Startvector& start);
    void history();
    void terugzetten();
    void terugzetten2();
    bool carambole() const;
    bool beurt();
    void startpositie(double vaart, double mikX_x0, double mikY_y0);
    // Straight towards (eindx, eindy), without spin.
    void losbandstartpositie(double vaart, double eindx, double eindy);

    // Time step.
    void stapEen();
    bool stapTwee();

    // Contacts.
    void snelheidVerandering(const EventVector& ev);

    // Aim geometry.
    std::array<double, 4> plek(double pnt, bool rg);
    std::array<double, 4> lijnplek() const;

    // The recorded click volumes of a silent object (empty for one with a real sound).
    const std::vector<double>& klikken() const;

    // The course of the shot since the last launch (or since construction).
    const biljart::Verloop& verloop() const { return verloop_; }

    // Table geometry (never changed), as constanten.h has it.
    double lengte = biljart::kLengte, breedte = biljart::kBreedte,
           bandBreedte = biljart::kBandBreedte, Oy = biljart::kOy, balStraal = biljart::kBalStraal,
           dt = biljart::kDt;

    // Ball state.
    double wx = 0, wy = 0, wvx = 0, wvy = 0, wvrx = 0, wvry = 0, wfx = 0, wfy = 0;
    double rx = 0, ry = 0, rvx = 0, rvy = 0, rvrx = 0, rvry = 0, rfx = 0, rfy = 0;
    double gx = 0, gy = 0, gvx = 0, gvy = 0, gvrx = 0, gvry = 0, gfx = 0, gfy = 0;
    double hr = 0;  // side spin of the white ball, px/s

    // Counters of the shot in progress.
    int raaktband = 0, raaktrood = 0, raaktgeel = 0, llk = 0;
    bool roodraaktgeel = false, driebander = false;

    // Launch and aim values.
    double starthoek = 0;
    bool eerstepad = false;
    double u = 0, v = 0;

    bool geluid = false;
    std::shared_ptr<ClickSound> sound1;

    // Snapshot of the positions, taken before every shot and search, restored after every trial
    // of a search and by the undo.
    double wxt = 0, wyt = 0, rxt = 0, ryt = 0, gxt = 0, gyt = 0;

private:
    void klik(double volume);
    biljart::Tellers tellers() const {
        return {raaktband, raaktrood, raaktgeel, roodraaktgeel, driebander};
    }
    // At a launch: the shot's course starts from the counters as they are.
    void begintVerloop();
    // At rest: a ball pushed by the separation pass without a contact of the two counts as
    // touched at its first push; the counters are worked out again from the shot's course.
    void telDuwenMee();

    std::shared_ptr<RecordingClickSound> recorder_;
    biljart::Verloop verloop_;
};
