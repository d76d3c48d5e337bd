// Fuzzes the batch input of biljart-sim: every line is parsed, checked and, for shot and
// drag jobs, played to rest. Search jobs are checked in full but not searched, so one input
// stays fast; their searches are the same simulation the shots exercise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "jobs.h"

namespace {

// Anything else is a fault of the tool, not of the input.
void requireWellFormed(const cli::Json& answer) {
    if (!answer.is_object()) std::abort();
    (void)answer.dump(-1, ' ', false, cli::Json::error_handler_t::replace);
    if (answer.contains("error")) {
        if (!answer["error"].is_string()) std::abort();
        return;
    }
    if (!(answer.contains("steps") || answer.contains("skipped"))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const cli::JobOptions options{.trace = false, .searches = false};
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        if (!line.empty()) {
            bool ok = false;
            requireWellFormed(cli::answerLine(line, options, ok));
        }
        start = end + 1;
    }
    return 0;
}
