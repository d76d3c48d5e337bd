// The help: a small overlay on the table listing the keys of the training view, made from the
// table of keys. It opens with F1 or ?, and any key or click closes it.
#include "scherm_maten.h"
#include "toetsen.h"

namespace {

constexpr double kBreedte = 400;      // px
constexpr double kKop = 44;           // px, above the first row: the title
constexpr double kRegel = 22;         // px, from row to row
constexpr double kVoet = 34;          // px, below the last row: how to close
constexpr double kLabelX = 24;        // px, left edge of the key column
constexpr double kUitlegX = 104;      // px, left edge of the explanation column
constexpr double kLettergrootte = 9;  // points, the counters' family and weight
const canvas::Colour kAchtergrond{16, 24, 72};
const canvas::Colour kLicht = canvas::Colour::white();
const canvas::Colour kZacht{190, 200, 230};

double hoogte() { return kKop + kRegel * static_cast<double>(toetsen().size()) + kVoet; }

canvas::TextStyle letter(canvas::Colour kleur, canvas::Anchor anker) {
    canvas::TextStyle stijl;
    stijl.font = {"Serif", kLettergrootte, canvas::Weight::Bold};
    stijl.colour = kleur;
    stijl.anchor = anker;
    return stijl;
}

}  // namespace

canvas::Canvas& voegHulpToe(canvas::Window& venster) {
    const int w = static_cast<int>(kBreedte);
    const int h = static_cast<int>(hoogte());
    canvas::Canvas& c = venster.addCanvas((scherm::kBreedte - w) / 2,
                                          scherm::kPaneelHoogte + (scherm::kTafelHoogte - h) / 2, w,
                                          h, kAchtergrond);
    venster.setShown(c, false);
    return c;
}

void BiljartScherm::maakHulp() {
    canvas::Canvas& c = hulp_canvas;
    canvas::ShapeStyle rand;
    rand.outline = kZacht;
    rand.outlineWidth = 2;
    c.createRectangle({3, 3, kBreedte - 3, hoogte() - 3}, rand);
    c.createText(kBreedte / 2, kKop / 2, "TOETSEN", letter(kLicht, canvas::Anchor::Centre));
    double y = kKop + kRegel / 2;
    for (const Toets& t : toetsen()) {
        c.createText(kLabelX, y, t.label, letter(kLicht, canvas::Anchor::West));
        c.createText(kUitlegX, y, t.uitleg, letter(kZacht, canvas::Anchor::West));
        y += kRegel;
    }
    c.createText(kBreedte / 2, hoogte() - kVoet / 2, "een toets of klik sluit de hulp",
                 letter(kZacht, canvas::Anchor::Centre));
}

void BiljartScherm::hulpToets(const canvas::KeyEvent&) { toonHulp(!hulpOpen); }

void BiljartScherm::toonHulp(bool open) {
    hulpOpen = open;
    setShown(hulp_canvas, open);
    if (open) {
        setPressCatcher([this] { toonHulp(false); });
    } else {
        setPressCatcher({});
    }
    voorbeeldBijwerken();
}
