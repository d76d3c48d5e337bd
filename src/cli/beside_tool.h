#pragma once

#include <string>

namespace cli {

// A file the install rules put at `relative` from the tool's own folder (the build tree lays
// it out the same way). Throws JobError, naming `what` looks for it, when the tool cannot find
// its own file.
std::string besideTheTool(const std::string& relative, const std::string& what);

}  // namespace cli
