#pragma once

#include "biljart_scherm.h"
#include "deel.h"

// The window's size (Ctrl+plus, Ctrl+minus): 1, 1.5 or 2 times, as far as the screen allows;
// the scene is scaled, every coordinate stays.
class Zoom : public Deel {
public:
    explicit Zoom(BiljartScherm& scherm);

private:
    void groter(const canvas::KeyEvent& k);
    void kleiner(const canvas::KeyEvent& k);

    BiljartScherm& scherm_;
};
