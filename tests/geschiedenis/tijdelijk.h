#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "geschiedenis.h"

// A folder of its own under the system's temporary folder, removed afterwards.
struct TijdelijkeMap {
    std::filesystem::path pad;
    TijdelijkeMap() {
        std::string sjabloon =
            (std::filesystem::temp_directory_path() / "geschiedenis-XXXXXX").string();
        pad = ::mkdtemp(sjabloon.data());
    }
    ~TijdelijkeMap() {
        std::error_code fout;
        std::filesystem::permissions(pad, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, fout);
        std::filesystem::remove_all(pad, fout);
    }
    std::filesystem::path db() const { return pad / "biljart" / "geschiedenis.sqlite3"; }
};

// A shot with every field set, told apart by `n`.
inline geschiedenis::Schot voorbeeldSchot(int n, std::string oefening = "", bool sleep = false) {
    geschiedenis::Schot s;
    s.tijd = 1'800'000'000'000 + n * 1000;
    s.oefening = std::move(oefening);
    s.van = {411.25 + n, 137, 378, 287.5, 172, 347.125};
    if (sleep) {
        s.bedoeld = biljart::Sleepschot{{500.5, 100.25}, 0.75};
        s.gespeeld = biljart::Sleepschot{{501.5, 99.25}, 0.7625};
    } else {
        s.bedoeld = biljart::Slag{biljart::Bal::rood, 11, 0.49, {1.5, -2}};
        s.gespeeld = biljart::Slag{biljart::Bal::rood, 11.3 + n * 1e-9, 0.5, {1.25, -2.5}};
    }
    s.strooi = "club";
    s.banden = 3 + n % 2;
    s.rood = 1;
    s.geel = 1 + n % 3;
    s.roodGeel = n % 2 == 0;
    s.carambole = true;
    s.punt = n % 3 != 0;
    s.patroon = "bal, lang, kort, lang";
    s.marge = 0.25 + n / 1000.0;
    s.naar = {100, 200.5, 300, 100.75, 50, 60};
    return s;
}
