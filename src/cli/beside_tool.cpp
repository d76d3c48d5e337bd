#include "beside_tool.h"

#include <filesystem>
#include <system_error>

#include "jobs.h"

namespace cli {

std::string besideTheTool(const std::string& relative, const std::string& what) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tool = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw JobError(what + ": cannot find biljart-sim's own file: " + ec.message());
    return (tool.parent_path() / relative).lexically_normal().string();
}

}  // namespace cli
