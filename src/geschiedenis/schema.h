#pragma once

#include "sqlite.h"

// The history's tables and their versions (PRAGMA user_version). Each version is reached from
// the one before by one step; a file of any earlier version, or an empty one (version 0), is
// brought up to kVersie in one transaction when it is opened.
//
// Version 1: sessions and shots with their balls, strokes and results.
// Version 2: the shot's route ("pattern") and the margin of the intended stroke, and an index
//            for the per-drill totals.
namespace geschiedenis {

inline constexpr int kVersie = 4;

// Brings the file up to `tot` (at most kVersie) from whatever version it holds, in one
// transaction. A file newer than `tot` is left as it is and answered with its version.
int migreer(sql::Db& db, int tot = kVersie);

}  // namespace geschiedenis
