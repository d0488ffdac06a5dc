// Starts a program and times its first top-level window as a person sees it: mapped, then
// painted until no further damage comes for a quiet spell.
//
//   bench_first_frame [-v] [-q QUIET_MS] [-t TIMEOUT_MS] [-s WIDTHxHEIGHT] PROGRAM [ARGS...]
//
// Prints "mapped_ms settled_ms rss_kb pid" on one line: milliseconds from the start to the
// window's mapping and to its last damage before QUIET_MS (default 300) without any, that is
// the moment its first complete frame was on the screen, then the program's resident memory
// at that moment and its pid. The program is left running for the caller to measure further
// and end. With -s only a window of that size counts; -v lists the mapping and every damaged
// rectangle with its time on the standard error. Uses the X DAMAGE extension, which Xvfb
// has; run it on a display where no other client paints.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

long ResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        long kb = 0;
        if (std::sscanf(line.c_str(), "VmRSS: %ld", &kb) == 1)
            return kb;
    }
    return -1;
}

// A window may be gone by the time its damage is asked for; that is no error of ours.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

int Usage()
{
    std::fputs(
        "usage: bench_first_frame [-v] [-q QUIET_MS] [-t TIMEOUT_MS] [-s WIDTHxHEIGHT] PROGRAM [ARGS...]\n",
        stderr);
    return 2;
}

bool HasSize(Display* display, Window window, int width, int height)
{
    if (width <= 0)
        return true;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned w = 0;
    unsigned h = 0;
    unsigned border = 0;
    unsigned depth = 0;
    return XGetGeometry(display, window, &root, &x, &y, &w, &h, &border, &depth) != 0
        && static_cast<int>(w) == width && static_cast<int>(h) == height;
}

}  // namespace

int main(int argc, char** argv)
{
    int quietMs = 300;
    int timeoutMs = 10000;
    int width = 0;
    int height = 0;
    bool verbose = false;
    int a = 1;
    for (; a < argc && std::strcmp(argv[a], "-v") == 0; ++a)
        verbose = true;
    while (a + 1 < argc && argv[a][0] == '-') {
        if (std::strcmp(argv[a], "-q") == 0)
            quietMs = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "-t") == 0)
            timeoutMs = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "-s") != 0 || std::sscanf(argv[a + 1], "%dx%d", &width, &height) != 2)
            return Usage();
        a += 2;
    }
    if (a >= argc || quietMs <= 0 || timeoutMs <= 0)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("bench_first_frame: no display\n", stderr);
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("bench_first_frame: the display has no DAMAGE extension\n", stderr);
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(display);
    // Every top-level window created and mapped, selected before the program exists.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_first_frame: fork");
        return 2;
    }
    if (pid == 0) {
        // The program's output goes nowhere, so a caller reading ours is never held up by it.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[a], argv + a);
        _exit(127);
    }

    // Damage is followed from each window's creation, before it can be mapped and painted, so
    // no paint slips by between the mapping and the request to follow it.
    std::set<Window> followed;
    Window window = 0;
    double mapped = -1;
    double last = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        const double now = NowMs();
        if (last >= 0 && now - last >= quietMs)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "bench_first_frame: %s ended before its first frame settled\n", argv[a]);
            return 1;
        }
        if (now - start > timeoutMs) {
            std::fputs("bench_first_frame: timed out\n", stderr);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        if (XPending(display) == 0) {
            poll(&connection, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root
            && !event.xcreatewindow.override_redirect) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            // Its own mapping too: a window manager maps it inside its frame, not on the root.
            XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            followed.insert(event.xcreatewindow.window);
        } else if (event.type == MapNotify && window == 0
                   && (event.xmap.event == root || followed.count(event.xmap.window) != 0)
                   && !event.xmap.override_redirect && HasSize(display, event.xmap.window, width, height)) {
            window = event.xmap.window;
            mapped = NowMs();
            if (followed.count(window) == 0)
                XDamageCreate(display, window, XDamageReportRawRectangles);
            // A window that never paints has settled at its mapping.
            last = mapped;
            if (verbose)
                std::fprintf(stderr, "%8.1f mapped\n", mapped - start);
        } else if (event.type == damageEvent + XDamageNotify && window != 0
                   && reinterpret_cast<XDamageNotifyEvent&>(event).drawable == window) {
            last = NowMs();
            if (verbose) {
                const XRectangle& area = reinterpret_cast<XDamageNotifyEvent&>(event).area;
                std::fprintf(stderr, "%8.1f damage %d,%d %dx%d\n", last - start, area.x, area.y, area.width,
                             area.height);
            }
        }
    }
    std::printf("%.1f %.1f %ld %d\n", mapped - start, last - start, ResidentKb(pid), static_cast<int>(pid));
    return 0;
}
