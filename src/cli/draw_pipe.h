#pragma once

#include <optional>
#include <string>

#include "jobs.h"

// The messages between biljart-sim and its drawing program, biljart-sim-draw, over a socket:
// biljart-sim sends a request, the drawing program answers it, one at a time, for as long as
// the socket is open.
//   request: {"job": {...a draw job...}, "searches": true, "lang": "en"}
//   answer:  the draw job's answer, or {"error": "..."}
// Each message is a 4-byte length in the machine's byte order, then that many bytes of CBOR:
// unlike JSON text, it carries a path that is not UTF-8 and every double exactly as given.
namespace cli::pipe {

// Sends one message whole. Throws std::system_error when the other end is gone; never raises
// SIGPIPE.
void send(int socket, const Json& message);

// The next message; nothing when the other end closed the socket between messages. Throws
// std::system_error when reading fails, std::runtime_error for a message cut short or not CBOR.
std::optional<Json> receive(int socket);

// The request that asks for a draw job's picture in the language set (taal::huidig), and what
// the drawing program reads back.
Json request(const Json& job, const JobOptions& options);
struct Request {
    Json job;
    JobOptions options;
    std::string lang;
};
Request readRequest(const Json& message);

}  // namespace cli::pipe
