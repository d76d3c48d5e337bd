#include "draw_program.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "beside_tool.h"
#include "draw_pipe.h"
#include "drills.h"
#include "jobs.h"

extern char** environ;

namespace cli {

namespace {

// Where the drawing program lies, from the tool's folder; the install rules and the build
// tree put it there (src/cli/CMakeLists.txt).
constexpr const char* kProgramFromTool = BILJART_DRAW_PROGRAM;

std::string programPath() { return besideTheTool(kProgramFromTool, "drawing"); }

std::string howItEnded(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + ::strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The drawing program as a companion process with a socket to it.
class DrawProgram {
public:
    DrawProgram() = default;
    DrawProgram(const DrawProgram&) = delete;
    DrawProgram& operator=(const DrawProgram&) = delete;
    ~DrawProgram() { stop(); }

    Json ask(const Json& request) {
        if (pid_ < 0) start();
        std::optional<Json> answer;
        try {
            pipe::send(socket_, request);
            answer = pipe::receive(socket_);
        } catch (const std::exception& e) {
            fail(e.what());
        }
        if (!answer) fail("no answer");
        return *answer;
    }

private:
    void start() {
        path_ = programPath();
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            throw JobError(std::string("drawing: cannot make a socket: ") + std::strerror(errno));
        }
        // Its standard input and output are the socket; its standard error is the tool's.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::string name = path_;
        char* argv[] = {name.data(), nullptr};
        const int error = ::posix_spawn(&pid_, path_.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (error != 0) {
            ::close(ends[0]);
            pid_ = -1;
            throw JobError("drawing needs the program " + path_ +
                           ", which cannot be started: " + std::strerror(error));
        }
        socket_ = ends[0];
    }

    // Closing the socket ends the program, which draws nothing unasked.
    int stop() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
        int status = 0;
        if (pid_ >= 0) {
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
        pid_ = -1;
        return status;
    }

    [[noreturn]] void fail(const std::string& what) {
        const std::string path = path_;
        const int status = stop();
        throw JobError("the drawing program " + path + " ended without an answer (" + what + ", " +
                       howItEnded(status) + ")");
    }

    std::string path_;
    pid_t pid_ = -1;
    int socket_ = -1;
};

Json draw(const Json& job, const JobOptions& options) {
    static DrawProgram program;
    // The drawing program reads no drills' file of its own: a drill's picture gets the library
    // with it. (The progress reads the history it is pointed at.)
    const Json answer = program.ask(pipe::request(withDrills(job, options), options));
    if (const auto error = answer.find("error"); error != answer.end() && error->is_string()) {
        throw JobError(error->get<std::string>());
    }
    return answer;
}

}  // namespace

void registerDrawProgram() { addOp(kDrawOp, draw); }

}  // namespace cli
