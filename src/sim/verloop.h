#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The course of one shot, as the step notes it: what happened in the last step (the white
// ball's cushions with the rail of each, the contacts of two balls, the first push of a pair
// of balls by the separation pass), and the first contact and first push of each pair in the
// shot with the counters just before it. Both are bounded (a step notes each kind at most
// once, a shot each pair's first once), so the step allocates nothing and no shot, however
// long it slides along a cushion, overflows them. A launch starts the course anew.
namespace biljart {

enum class Kussen : std::uint8_t { Links, Rechts, Boven, Onder };

enum class Gebeurtenis : std::uint8_t {
    BandLinks,  // the white ball takes a cushion; the four in the order of Kussen
    BandRechts,
    BandBoven,
    BandOnder,
    WitRood,  // two balls meet
    WitGeel,
    RoodGeel,
    WitDuwtRood,  // the separation pass pushes a ball for the first time in the shot
    WitDuwtGeel,
    GeelDuwtRood,
};

constexpr bool isBand(Gebeurtenis g) { return g <= Gebeurtenis::BandOnder; }
constexpr bool isDuw(Gebeurtenis g) { return g >= Gebeurtenis::WitDuwtRood; }
constexpr Gebeurtenis bandVan(Kussen k) { return static_cast<Gebeurtenis>(k); }
constexpr Kussen kussenVan(Gebeurtenis band) { return static_cast<Kussen>(band); }
// The contact of the two balls that a push moves apart.
constexpr Gebeurtenis contactVan(Gebeurtenis duw) {
    return static_cast<Gebeurtenis>(static_cast<int>(duw) - 3);
}
static_assert(contactVan(Gebeurtenis::WitDuwtRood) == Gebeurtenis::WitRood);
static_assert(contactVan(Gebeurtenis::WitDuwtGeel) == Gebeurtenis::WitGeel);
static_assert(contactVan(Gebeurtenis::GeelDuwtRood) == Gebeurtenis::RoodGeel);

// The counters of a shot that its contacts change.
struct Tellers {
    int raaktband, raaktrood, raaktgeel;
    bool roodraaktgeel, driebander;
    bool operator==(const Tellers&) const = default;
};

// A contact of the white ball with `bal`, the other object ball `andere`: the three-cushion
// point comes with the first contact of the second ball, after more than two cushions, unless
// red and yellow have met.
inline void telWitContact(int& bal, int andere, int raaktband, bool roodraaktgeel,
                          bool& driebander) {
    if (!roodraaktgeel && bal == 0 && andere == 1 && raaktband > 2) driebander = true;
    bal = bal + 1;
}

class Verloop {
public:
    // Both cushions of the white ball, the three contacts and the three first pushes.
    static constexpr int kPerStap = 8;
    // The first contact of each of the three pairs and the first push of each.
    static constexpr int kEersten = 6;

    // A first contact or push, in step `stap` (1 is the first after the launch), with the
    // counters just before it.
    struct Eerste {
        std::int32_t stap;
        Gebeurtenis wat;
        Tellers voor;
        bool operator==(const Eerste&) const = default;
    };

    // At a launch, with the counters the shot starts from.
    void nieuwSchot(const Tellers& tellers);
    void volgendeStap() {
        ++stap_;
        inStap_ = 0;
    }
    void band(Kussen k) { noteer(bandVan(k)); }
    void contact(Gebeurtenis g, const Tellers& voor) {
        if (!heeft(g)) eerste(g, voor);
        noteer(g);
    }
    // Only a pair's first push is noted.
    void duw(Gebeurtenis g, const Tellers& nu) {
        if (heeft(g)) return;
        eerste(g, nu);
        noteer(g);
    }

    // What the last step noted, in the order it happened.
    std::span<const Gebeurtenis> dezeStap() const { return {stapGebeurtenissen_.data(), inStap_}; }
    std::int32_t stap() const { return stap_; }
    bool heeft(Gebeurtenis g) const { return soorten_ & bit(g); }
    // The step of the shot's first `g`, or 0.
    std::int32_t eersteStap(Gebeurtenis g) const;
    // Whether `g` counts as a contact: a cushion or a contact always, a push when the shot has
    // no contact of its two balls.
    bool telt(Gebeurtenis g) const { return !isDuw(g) || !heeft(contactVan(g)); }

    // Whether a push counts that the contacts did not: the counters are then worked out again,
    // once.
    bool telNog() const;
    // The counters `nu` that the contacts gave, with each push that counts taken as a contact
    // at its step: one more contact with its ball, and the three-cushion rule of that contact
    // and of every later first contact decided with it.
    Tellers herteld(const Tellers& nu) const;
    void geteld() { geteld_ = true; }

    bool operator==(const Verloop&) const;

private:
    static constexpr unsigned bit(Gebeurtenis g) { return 1u << static_cast<unsigned>(g); }
    void noteer(Gebeurtenis g) {
        soorten_ |= bit(g);
        // A step notes at most kPerStap; only a contact response called by hand, step after
        // step without stapEen, could note more, and then the step's list keeps its first.
        if (inStap_ < kPerStap) {
            stapGebeurtenissen_[inStap_] = g;
            ++inStap_;
        }
    }
    void eerste(Gebeurtenis g, const Tellers& voor) {
        eersten_[aantalEersten_] = {stap_, g, voor};
        ++aantalEersten_;
    }

    std::array<Gebeurtenis, kPerStap> stapGebeurtenissen_{};
    std::size_t inStap_ = 0;
    std::array<Eerste, kEersten> eersten_{};
    int aantalEersten_ = 0;
    std::int32_t stap_ = 0;
    unsigned soorten_ = 0;  // a bit for every Gebeurtenis noted in the shot
    bool geteld_ = false;
    Tellers start_{};
};

}  // namespace biljart
