#pragma once

class BiljartScherm;

// Adds the window's parts, each off at start and switched by its key.
void voegTrainingToe(BiljartScherm& scherm);
