#pragma once

#include <memory>

#include "afmaken.h"
#include "biljart_scherm.h"
#include "diamant_weergave.h"
#include "geschiedenis_melding.h"
#include "herhaling.h"
#include "hulp.h"
#include "knop_toetsen.h"
#include "marges.h"
#include "oefen_lijst.h"
#include "oefenbord.h"
#include "opnemer.h"
#include "sessie.h"
#include "spel.h"
#include "sporen.h"
#include "systeem_weergave.h"
#include "tafel_keuze.h"
#include "voorbeeld.h"
#include "voortgang_overzicht.h"
#include "wedstrijdleiding.h"
#include "zoom.h"

// Every part of the game over a window and its model, as training.cpp adds them and in its order,
// each by its own name, with the session (a fixed seed) and the recorder (no history open): for
// the tests that use the window as a player does (the storms, the soak, the whole training view
// drawn).
struct AlleDelen {
    AlleDelen(BiljartScherm& s, spel::Spel& spel)
        : sessie(spel, 2026),
          opnemer(spel, sessie),
          sporen(s),
          herhaling(s),
          afmaken(s),
          voorbeeld(s),
          marges(s),
          zoom(s),
          diamant(s, sessie, sporen.tekening),
          oefenbord(s, sessie),
          oefenLijst(s, sessie, sporen),
          melding(s, opnemer),
          voortgang(s, opnemer, sessie),
          wedstrijd(s, sessie),
          tafelKeuze(s),
          systeem(s),
          knopToetsen(s),
          hulp(s) {}

    training::Sessie sessie;
    geschiedenis::Opnemer opnemer;
    Sporen sporen;
    Herhaling herhaling;
    Afmaken afmaken;
    Voorbeeld voorbeeld;
    Marges marges;
    Zoom zoom;
    DiamantWeergave diamant;
    Oefenbord oefenbord;
    OefenLijst oefenLijst;
    GeschiedenisMelding melding;
    VoortgangOverzicht voortgang;
    Wedstrijdleiding wedstrijd;
    TafelKeuze tafelKeuze;
    SysteemWeergave systeem;
    KnopToetsen knopToetsen;
    Hulp hulp;
};

// The whole game over a silent model.
struct VolledigScherm {
    explicit VolledigScherm(std::shared_ptr<canvas::Clock> klok) : s(std::move(klok), spel) {}

    spel::Spel spel;
    BiljartScherm s;
    AlleDelen delen{s, spel};
};
