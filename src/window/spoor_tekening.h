#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "spoor.h"

// The items that show one shot's track on the table view: a path per ball (one polyline each,
// however long the shot), a ring at every contact between two balls, and the cue ball's
// counted cushions numbered on the cushion it took. Drawn just above a given item, so the
// track lies on the cloth and under the balls; it grows step by step with an animated shot.
class SpoorTekening {
public:
    struct Stijl {
        std::array<canvas::Colour, 3> paden;  // yellow, white, red: the balls' order
        double breedte;                       // px, the paths
        canvas::Colour ring;
        double ringStraal;   // px
        double ringBreedte;  // px
        canvas::Colour cijfer;
        double cijferGrootte;  // points
    };

    SpoorTekening(canvas::Canvas& canvas, const Stijl& stijl) : canvas_(canvas), stijl_(stijl) {}
    SpoorTekening(const SpoorTekening&) = delete;
    SpoorTekening& operator=(const SpoorTekening&) = delete;

    // Shows the track's first `stappen` steps (from the launch), just above the item `onder`,
    // in place of whatever this drawing showed before.
    void toon(std::shared_ptr<const biljart::Spoor> spoor, long stappen, canvas::Handle onder);
    // Draws on up to step `stappen`; fewer than already drawn changes nothing.
    void groei(long stappen);
    void wis();
    // With readings, each cushion's number has its diamond reading beside it (on a long rail
    // after it, on a short rail under it); a track shown is drawn again with or without them.
    void zetLezingen(bool aan);
    bool lezingen() const { return lezingen_; }

    bool getoond() const { return spoor_ != nullptr; }
    const biljart::Spoor* spoor() const { return spoor_.get(); }
    long stappen() const { return getekend_; }
    // The path of ball `bal` (an index in the balls' order); 0 when nothing is shown.
    canvas::Handle pad(int bal) const { return getoond() ? paden_[bal] : 0; }
    // Every item, lowest first.
    const std::vector<canvas::Handle>& items() const { return items_; }

private:
    canvas::Handle maak(canvas::Shape vorm);
    void plaatsCijfers();
    canvas::TextStyle cijferStijl() const;

    canvas::Canvas& canvas_;
    Stijl stijl_;
    std::shared_ptr<const biljart::Spoor> spoor_;
    canvas::Handle boven_ = 0;  // the topmost item of this drawing, or the one it lies on
    std::array<canvas::Handle, 3> paden_{};
    std::vector<canvas::Handle> items_;
    std::vector<canvas::Point> cijferPlekken_;  // where each counted cushion's number goes
    std::vector<std::string> lezingTeksten_;    // and its diamond reading
    std::vector<biljart::Kussen> cijferKussens_;
    // The numbers' boxes and those of the readings drawn so far, which a reading keeps clear of.
    std::vector<canvas::Box> bezet_;
    bool lezingen_ = false;
    canvas::Handle onder_ = 0;  // the item the drawing lies on
    long getekend_ = 0;
    std::size_t ringen_ = 0;
    std::size_t cijfers_ = 0;
};

// The last shot's track: bright, solid colours that read on the blue cloth.
inline const SpoorTekening::Stijl kSchotSpoor{
    {canvas::Colour(255, 220, 0), canvas::Colour(255, 255, 255), canvas::Colour(210, 0, 40)},
    2,
    canvas::Colour(0, 0, 0),
    5,
    2,
    canvas::Colour(255, 255, 255),
    10};

// The preview: the same colours, thinner and see-through, so it never reads as a shot played.
inline const SpoorTekening::Stijl kVoorbeeldSpoor{
    {canvas::Colour(255, 220, 0, 170), canvas::Colour(255, 255, 255, 170),
     canvas::Colour(210, 0, 40, 170)},
    1,
    canvas::Colour(0, 0, 0, 170),
    4,
    1,
    canvas::Colour(255, 255, 170),
    8};

// The last attempt's track under its position laid again: the shot's colours, mostly see-through,
// so that it reads as past and the new shot's track stands out over it.
inline const SpoorTekening::Stijl kVervaagdSpoor{
    {canvas::Colour(255, 220, 0, 90), canvas::Colour(255, 255, 255, 90),
     canvas::Colour(210, 0, 40, 90)},
    2,
    canvas::Colour(0, 0, 0, 90),
    5,
    2,
    canvas::Colour(255, 255, 255, 110),
    10};
