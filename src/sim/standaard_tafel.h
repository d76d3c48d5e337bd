#pragma once

#include <memory>

#include "rekenen.h"
#include "tafel.h"

// The game's own table behind the table-model interface: each operation is the call of Rekenen
// that the searches and the tool have always made there, in the same order, so every answer on
// it stays what it was to the bit. Its steps run inside speelUit and stap, never through the
// interface.
namespace biljart {

// Whether a launch left the cue ball a defined state: a tip offset with no slip direction
// (e.g. 0, -23.6) gives a division by zero.
bool startEindig(const Rekenen& rek);

class StandaardTafel final : public Tafel {
public:
    // Works on `rek`, which must outlive it: the searches' callers keep their own object.
    explicit StandaardTafel(Rekenen& rek) : rek_(&rek) {}
    // Owns its simulation: a copy, or a table of its own.
    explicit StandaardTafel(std::unique_ptr<Rekenen> eigen)
        : eigen_(std::move(eigen)), rek_(eigen_.get()) {}
    // A silent table of its own with the balls at `stand`.
    explicit StandaardTafel(const Stand& stand)
        : StandaardTafel(std::make_unique<Rekenen>(stand)) {}
    StandaardTafel(const StandaardTafel&) = delete;
    StandaardTafel& operator=(const StandaardTafel&) = delete;

    Rekenen& rekenen() { return *rek_; }
    const Rekenen& rekenen() const { return *rek_; }

    TafelSoort soort() const override { return TafelSoort::standaard; }

    Stand stand() const override;
    void zet(const Stand& stand) override { rek_->starten(stand); }
    void bewaar() override { rek_->history(); }
    void zetTerug() override { rek_->terugzetten(); }
    // Velocities, roll velocities and slip directions; the side spin stays (vergeetAanloop).
    void legBallenStil() override;
    void vergeetAanloop() override;

    std::array<double, 4> richt(double richtpunt, Bal doel) override {
        return rek_->plek(richtpunt, opRood(doel));
    }
    std::array<double, 4> richtlijn() const override { return rek_->lijnplek(); }
    Richting richting() const override { return {rek_->starthoek, {rek_->u, rek_->v}}; }
    void neemRichting(const Richting& richting) override;

    void stoot(double vaart, Tip tip) override { rek_->startpositie(vaart, tip.x, tip.y); }
    void sleep(Punt eind, double vaart, Tip) override {
        rek_->losbandstartpositie(vaart, eind.x, eind.y);
    }
    bool startEindig() const override { return biljart::startEindig(*rek_); }

    long speelUit() override;
    bool stap() override {
        rek_->stapEen();
        return rek_->stapTwee();
    }

    Tellers tellers() const override {
        return {rek_->raaktband, rek_->raaktrood, rek_->raaktgeel, rek_->roodraaktgeel,
                rek_->driebander};
    }
    void wisTellers() override { rek_->terugzetten2(); }
    void wisDriebander() override { rek_->driebander = false; }
    bool beurt() override { return rek_->beurt(); }

    bool geluid() const override { return rek_->geluid; }
    void zetGeluid(bool aan) override { rek_->geluid = aan; }
    std::shared_ptr<ClickSound> klank() const override { return rek_->sound1; }
    void zetKlank(std::shared_ptr<ClickSound> klank) override { rek_->sound1 = std::move(klank); }
    const std::vector<double>& klikken() const override { return rek_->klikken(); }

    std::unique_ptr<Tafel> kopie() const override;
    void neemOver(const Tafel& kopie) override;

    Spoor spoor() const override { return neemSpoorOp(*rek_); }

private:
    std::unique_ptr<Rekenen> eigen_;
    Rekenen* rek_;
};

}  // namespace biljart
