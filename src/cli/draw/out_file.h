#pragma once

#include <string>

namespace canvas {
class Surface;
}

// Where a picture goes: only to the file that "out" names, whole or not at all.
namespace cli::draw {

// Checks, before any work is done, that `path` can name the picture: it is not empty, its
// folder exists and is a folder, and it is not a folder itself. Throws JobError naming the
// path and the reason.
void checkOutPath(const std::string& path);

// Writes the surface as a PNG file at `path`: into a new file beside it, renamed over `path`
// once it is complete, so a reader never sees half a picture and an existing file is replaced
// only by a whole one. When writing fails, nothing is left behind. Throws JobError.
void writePng(const canvas::Surface& surface, const std::string& path);

}  // namespace cli::draw
