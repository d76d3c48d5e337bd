#pragma once

// A point handed to a pointer handler when the program itself calls it: only x and y matter.
struct Paar {
    double x;
    double y;
};
