// biljart-sim-draw: biljart-sim's pictures, in a program of their own so that the tool loads
// the window's libraries only when a picture is asked (draw_program.h). biljart-sim starts it
// with a socket as its standard input and output and asks for one picture at a time
// (draw_pipe.h); it ends when the socket closes.
#include <sys/socket.h>
#include <unistd.h>

#include <exception>
#include <iostream>

#include "draw_job.h"
#include "draw_pipe.h"
#include "taal.h"

namespace {

bool isSocket(int fd) {
    int type = 0;
    socklen_t size = sizeof type;
    return ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0;
}

cli::Json answer(const cli::Json& message) {
    try {
        const cli::pipe::Request request = cli::pipe::readRequest(message);
        taal::zet(request.lang);
        return cli::draw::drawJob(request.job, request.options);
    } catch (const std::exception& e) {
        return {{"error", e.what()}};
    }
}

}  // namespace

int main(int argc, char**) {
    if (argc > 1 || !isSocket(STDIN_FILENO) || !isSocket(STDOUT_FILENO)) {
        std::cerr << "biljart-sim-draw draws the pictures of biljart-sim draw, which runs it; "
                     "use that command\n";
        return 2;
    }
    // The language comes with each request, as the tool chose it.
    taal::begin({BILJART_LOCALE_INSTALLED, BILJART_LOCALE_BUILT}, taal::kBron);
    try {
        while (const auto message = cli::pipe::receive(STDIN_FILENO)) {
            cli::pipe::send(STDOUT_FILENO, answer(*message));
        }
    } catch (const std::exception& e) {
        std::cerr << "biljart-sim-draw: " << e.what() << '\n';
        return 2;
    }
    return 0;
}
