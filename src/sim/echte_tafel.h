#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "echt/simulatie.h"
#include "echte_maten.h"
#include "stootmaat.h"
#include "tafel.h"

// The real table behind the table-model interface, in table pixels: the event-based engine
// (echt::Simulatie) under the game's stroke. An aim sends the cue ball at the ghost ball's place,
// two real radii from the object ball's centre on the slider's line; the speed setting gives a
// centre hit the standard table's launch speed; the panel's cue-ball picture is the ball. The
// counters, the clicks and the track are read from the engine's events, in their order.
namespace biljart {

// The stroke in the engine's units: the panel's tip offset over the picture's ball radius is the
// offset in ball radii (x right is side to the right, y down is draw), the speed setting times
// the standard table's full speed is the centre hit's launch speed.
echt::Stoot echteStoot(double richting, double vaart, Tip tip);

// The aim position at `doel` whose line from the cue ball is that of `richtpunt` turned by
// `draai` (rad, as the table's angles run: y down, so a positive turn is clockwise as the window
// shows it), for the balls of `stand`: how a stray of the cue's direction lands on the slider.
// The line turns at most to the object ball's side, a right angle off the line of centres.
double gedraaidRichtpunt(const Stand& stand, Bal doel, double richtpunt, double draai);

// Panel px of tip offset per mm on the ball: the panel's picture is the ball.
constexpr double kTipPxPerMm = kTipBalStraal / (1000 * echt::kBalStraal);

class EchteTafel final : public Tafel {
public:
    // Silent (its clicks only recorded in klikken()) unless a sound is given.
    explicit EchteTafel(const Stand& stand, std::shared_ptr<ClickSound> klank = nullptr);

    TafelSoort soort() const override { return TafelSoort::echt; }

    Stand stand() const override;
    void zet(const Stand& stand) override;
    void bewaar() override;
    void zetTerug() override;
    void legBallenStil() override;
    void vergeetAanloop() override {}  // the engine keeps nothing between shots

    std::array<double, 4> richt(double richtpunt, Bal doel) override;
    std::array<double, 4> richtlijn() const override;
    Richting richting() const override { return richting_; }
    void neemRichting(const Richting& richting) override { richting_ = richting; }

    void stoot(double vaart, Tip tip) override;
    void sleep(Punt eind, double vaart, Tip tip) override;
    // False after a launch the engine refuses as no stroke: a tip on or past the ball's edge.
    bool startEindig() const override;

    long speelUit() override;
    bool stap() override;

    Tellers tellers() const override { return tellers_; }
    void wisTellers() override;
    void wisDriebander() override { tellers_.driebander = false; }
    bool beurt() override;

    bool geluid() const override { return geluid_; }
    void zetGeluid(bool aan) override { geluid_ = aan; }
    std::shared_ptr<ClickSound> klank() const override { return klank_; }
    void zetKlank(std::shared_ptr<ClickSound> klank) override { klank_ = std::move(klank); }
    const std::vector<double>& klikken() const override;

    std::unique_ptr<Tafel> kopie() const override;
    void neemOver(const Tafel& kopie) override;

    Spoor spoor() const override;

    // The events of the shot since its launch, as far as it has been played, in SI units.
    std::span<const echt::Gebeurtenis> gebeurtenissen() const { return sim_.gebeurtenissen(); }
    // The balls at time t (s) of the shot since its launch, in SI units.
    echt::Ballen ballenOp(double t) const { return sim_.op(t); }
    // Whether the last launch was a miscue.
    bool miskeu() const { return miskeu_; }

private:
    void lanceer(const echt::Stoot& stoot);
    // Counts the events up to time t (s) that are not counted yet: cushions, contacts, clicks.
    void telTot(double t);
    void tel(const echt::Gebeurtenis& g);
    // The balls where the shot shows them: at its last frame, or at rest once it has ended.
    echt::Ballen ballenNu() const;
    std::array<echt::Vec2, 3> posities() const;

    echt::Simulatie sim_;
    std::array<echt::Vec2, 3> bewaard_{};  // m, the snapshot
    Richting richting_{};
    bool miskeu_ = false;
    bool geenStoot_ = false;  // the last launch was refused: no stroke
    // The shot in progress: frames of 20 ms played by stap, events counted, and whether the
    // engine has played its last event.
    long frames_ = 0;
    std::size_t geteld_ = 0;
    bool uitgespeeld_ = true;
    Tellers tellers_{};

    bool geluid_ = true;
    std::shared_ptr<ClickSound> klank_;
    std::shared_ptr<RecordingClickSound> opname_;
};

}  // namespace biljart
