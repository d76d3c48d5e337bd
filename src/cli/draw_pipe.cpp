#include "draw_pipe.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "taal.h"

namespace cli::pipe {

namespace {

using Length = std::uint32_t;

void sendAll(int socket, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(socket, bytes, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category(), "send");
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Reads exactly `size` bytes; answers how many came before the other end closed.
std::size_t receiveAll(int socket, std::uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(socket, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category(), "read");
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace

void send(int socket, const Json& message) {
    const std::vector<std::uint8_t> body = Json::to_cbor(message);
    const Length length = static_cast<Length>(body.size());
    std::uint8_t head[sizeof length];
    std::memcpy(head, &length, sizeof length);
    sendAll(socket, head, sizeof head);
    sendAll(socket, body.data(), body.size());
}

std::optional<Json> receive(int socket) {
    Length length = 0;
    std::uint8_t head[sizeof length];
    const std::size_t got = receiveAll(socket, head, sizeof head);
    if (got == 0) return std::nullopt;
    if (got < sizeof head) throw std::runtime_error("a message cut short");
    std::memcpy(&length, head, sizeof length);
    std::vector<std::uint8_t> body(length);
    if (receiveAll(socket, body.data(), body.size()) < body.size()) {
        throw std::runtime_error("a message cut short");
    }
    try {
        return Json::from_cbor(body);
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("a message that is not CBOR: ") + e.what());
    }
}

Json request(const Json& job, const JobOptions& options) {
    return {{"job", job}, {"searches", options.searches}, {"lang", taal::huidig()}};
}

Request readRequest(const Json& message) {
    return {message.at("job"),
            {.trace = false, .searches = message.at("searches").get<bool>(), .drills = {}},
            message.at("lang").get<std::string>()};
}

}  // namespace cli::pipe
