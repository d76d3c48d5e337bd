#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "biljart_scherm.h"
#include "deel.h"
#include "hoekvijf.h"

// The corner-five system on the real table (S): the numbers on the rails as players count them
// for it (start numbers on the bottom and left rails, aim numbers on the top rail, arrival
// numbers on the bottom rail, running to the top right-hand corner), the cue ball's start number
// read from its place and the aim line, and, after a click on the third rail, the aim number the
// system gives and its line through the first rail, with the system's stroke (running side,
// medium speed) set up: Shift+S plays it straight at that diamond. After the shot the table says
// where the ball really arrived, in the system's numbers, beside what the system said.
class SysteemWeergave : public Deel {
public:
    explicit SysteemWeergave(BiljartScherm& scherm);

    static constexpr biljart::hoekvijf::Hoek kHoek = biljart::hoekvijf::Hoek::rechtsBoven;

    bool aan = false;
    // The arrival clicked and the aim the system gives for it, while one is set up.
    struct Doel {
        double aankomst;
        double richt;
        biljart::Punt naar;  // the aim number's diamond
    };
    std::optional<Doel> doel;
    std::optional<double> aangekomen;  // where the last system shot really arrived
    std::string regel;                 // the line on the cloth: start number, aim, arrival

    // The arrival number at a point of the third rail's frame, to the nearest half.
    static double aankomstBij(double x);

private:
    void schakel();
    void klik(const canvas::Event& e);
    void speel();
    void teken();

    BiljartScherm& scherm_;
    std::vector<canvas::Handle> items_;
    // The system shot's launch, to read its arrival when it has ended.
    std::shared_ptr<const biljart::Tafel> gelanceerd_;
};
