// Whether a sound server answers, asked of sockets that answer, close, stay silent or are not
// there, and of the ways the environment names them.
#include "sound/ServerProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tandoro {
namespace {

using namespace std::chrono_literals;

// How a socket's listener treats a client.
enum class Listener { Answers, Closes, Silent };

// A listening socket at path; its thread takes one client at a time and treats it as told.
class FakeServer {
public:
    FakeServer(const std::string& path, Listener how) : m_how(how)
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(m_socket, 4), 0);
        if (m_how != Listener::Silent)
            m_thread = std::thread([this] { Serve(); });
    }
    ~FakeServer()
    {
        ::shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_socket);
    }

private:
    void Serve()
    {
        for (;;) {
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                return;
            char request[512];
            // The request's header and command, then an answer of the same size as a reply's.
            if (::recv(client, request, sizeof(request), 0) > 0 && m_how == Listener::Answers)
                (void)::send(client, request, 20, MSG_NOSIGNAL);
            ::close(client);
        }
    }

    Listener m_how;
    int m_socket = -1;
    std::thread m_thread;
};

class ServerProbeTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tandoro-probe-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }

    std::string m_folder;
};

TEST_F(ServerProbeTest, AServerAnswersWhenItRepliesOrClosesAndNotWhenSilentOrAbsent)
{
    const FakeServer replying(Path("replying"), Listener::Answers);
    const FakeServer closing(Path("closing"), Listener::Closes);
    const FakeServer silent(Path("silent"), Listener::Silent);
    struct Case {
        std::string pulseServer;
        ServerAnswer expected;
    };
    const Case cases[] = {
        {"unix:" + Path("replying"), ServerAnswer::Answers},
        {Path("replying"), ServerAnswer::Answers},
        // A server that refuses the request's cookie closes the connection: it is there.
        {"unix:" + Path("closing"), ServerAnswer::Answers},
        {"unix:" + Path("silent"), ServerAnswer::None},
        {"unix:" + Path("nothing-here"), ServerAnswer::None},
        // The first of a list that answers.
        {"unix:" + Path("nothing-here") + " unix:" + Path("replying"), ServerAnswer::Answers},
        {"tcp:localhost:4713", ServerAnswer::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulseServer);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(AskSoundServer(c.pulseServer, m_folder, 300ms), c.expected);
        // A silent server costs the time given and no more.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    }
}

TEST_F(ServerProbeTest, WithoutPulseServerTheSessionsSocketIsAsked)
{
    std::filesystem::create_directory(Path("pulse"));
    EXPECT_EQ(AskSoundServer("", m_folder, 300ms), ServerAnswer::None);
    const FakeServer session(Path("pulse/native"), Listener::Answers);
    EXPECT_EQ(AskSoundServer("", m_folder, 300ms), ServerAnswer::Answers);
    EXPECT_EQ(AskSoundServer("  ", m_folder, 300ms), ServerAnswer::Answers);
}

}  // namespace
}  // namespace tandoro
