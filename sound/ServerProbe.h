// Whether a sound server answers, asked without loading anything of the sound module.
#pragma once

#include <chrono>
#include <string>

namespace tandoro {

// What the probe found.
enum class ServerAnswer {
    Answers,  // a server took the connection and answered, or closed it at once
    None,     // nothing listens where the servers are, or what listens never answers
    Unknown,  // the servers are named in a form the probe does not reach (a network address)
};

// The server as the sound server's client library finds it: the servers listed in
// pulseServer (the value of PULSE_SERVER; "unix:/path" or "/path", separated by spaces), else
// the session's socket, runtimeDir/pulse/native, else the system-wide one. Each is sent the
// protocol's first request and given within for its answer, so a socket whose server never
// answers costs that long and no more. Blocks the calling thread.
ServerAnswer AskSoundServer(const std::string& pulseServer, const std::string& runtimeDir,
                            std::chrono::milliseconds within);

// The same for this process's environment (PULSE_SERVER, XDG_RUNTIME_DIR).
ServerAnswer AskSoundServer(std::chrono::milliseconds within);

}  // namespace tandoro
