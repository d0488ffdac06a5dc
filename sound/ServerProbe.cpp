// The sound server's probe: a connection to its socket and its protocol's first request.
#include "sound/ServerProbe.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace tandoro {

namespace {

// The native protocol's authentication request, the first thing a client sends: a packet
// header (payload length, channel 0xFFFFFFFF for commands, offset, flags), then the tagged
// command AUTH with a request tag, a protocol version and a cookie. Every number big-endian.
// A server answers with a reply or an error, or closes the connection on a cookie it refuses.
std::vector<std::uint8_t> AuthRequest()
{
    constexpr std::uint32_t CommandAuth = 8;
    constexpr std::uint32_t ProtocolVersion = 13;
    constexpr std::uint32_t CookieLength = 256;
    std::vector<std::uint8_t> payload;
    const auto number = [&payload](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            payload.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    const auto tagged = [&](std::uint32_t value) {
        payload.push_back('L');
        number(value);
    };
    tagged(CommandAuth);
    tagged(0);
    tagged(ProtocolVersion);
    payload.push_back('x');
    number(CookieLength);
    payload.insert(payload.end(), CookieLength, 0);
    std::vector<std::uint8_t> packet;
    const auto header = [&packet](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            packet.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    header(static_cast<std::uint32_t>(payload.size()));
    header(0xFFFFFFFFU);
    header(0);
    header(0);
    header(0);
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

// Milliseconds left of within, at least 0.
int Left(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool SocketAnswers(const std::string& path, std::chrono::milliseconds within)
{
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + within;
    bool answered = false;
    // A unix socket connects at once or is refused; one whose backlog is full waits.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
        || errno == EAGAIN || errno == EINPROGRESS) {
        pollfd writable{socket, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof(error);
        if (::poll(&writable, 1, Left(deadline)) == 1
            && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
            const std::vector<std::uint8_t> request = AuthRequest();
            if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL)
                == static_cast<ssize_t>(request.size())) {
                pollfd readable{socket, POLLIN, 0};
                // Bytes of an answer, or the end of a connection the server closed.
                answered = ::poll(&readable, 1, Left(deadline)) == 1;
            }
        }
    }
    ::close(socket);
    return answered;
}

}  // namespace

ServerAnswer AskSoundServer(const std::string& pulseServer, const std::string& runtimeDir,
                            std::chrono::milliseconds within)
{
    std::vector<std::string> sockets;
    std::istringstream servers(pulseServer);
    for (std::string server; servers >> server;) {
        if (server.rfind("unix:", 0) == 0)
            sockets.push_back(server.substr(5));
        else if (server.rfind('/', 0) == 0)
            sockets.push_back(server);
        else
            return ServerAnswer::Unknown;
    }
    if (pulseServer.find_first_not_of(" \t") == std::string::npos) {
        if (!runtimeDir.empty())
            sockets.push_back(runtimeDir + "/pulse/native");
        sockets.push_back("/var/run/pulse/native");
    }
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (const std::string& path : sockets) {
        if (SocketAnswers(path, std::chrono::milliseconds(Left(deadline))))
            return ServerAnswer::Answers;
    }
    return ServerAnswer::None;
}

ServerAnswer AskSoundServer(std::chrono::milliseconds within)
{
    const char* const server = std::getenv("PULSE_SERVER");
    const char* const runtime = std::getenv("XDG_RUNTIME_DIR");
    return AskSoundServer(server != nullptr ? server : "", runtime != nullptr ? runtime : "", within);
}

}  // namespace tandoro
