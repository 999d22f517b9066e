// Starts a program and prints how long the X server took from the launch to mapping the program's
// first top-level window, and the program's peak memory:
//
//   launch_to_map [--settle MS] [--timeout S] [--verbose] -- PROGRAM [ARGUMENT...]
//
// prints "MILLISECONDS PEAK_RSS_KIB". The window counted is the first child of the root window that
// is mapped, managed (not override-redirect, so no menu or tooltip) and at least 100×100 pixels:
// wine maps small helper windows of its own first. The display should have no window manager, so
// that top-level windows stay children of the root. After the map the program runs on for --settle
// milliseconds (its first paint), then is killed with its process group, and the peak resident set
// size is the one the kernel reports for it on exit (of wine's loader process, under wine).
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMinimumSide = 100;

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "launch_to_map: %s\n", message);
    std::exit(2);
}

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

// The next event, or none when the deadline passes first.
Event nextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            return Event(event);
        }
        if (xcb_connection_has_error(connection)) {
            fail("the connection to the X server broke");
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return nullptr;
        }
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(left < 100 ? left : 100));
    }
}

bool largeEnough(xcb_connection_t* connection, xcb_window_t window, bool verbose) {
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (geometry == nullptr) {
        return false;  // gone again already
    }
    const bool large = geometry->width >= kMinimumSide && geometry->height >= kMinimumSide;
    if (verbose) {
        std::fprintf(stderr, "launch_to_map: window 0x%x mapped, %ux%u%s\n", window, geometry->width,
                     geometry->height, large ? "" : " (skipped)");
    }
    std::free(geometry);
    return large;
}

bool exited(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

}  // namespace

int main(int argc, char** argv) {
    long settleMs = 0;
    long timeoutS = 60;
    bool verbose = false;
    int k = 1;
    for (; k < argc; ++k) {
        const std::string_view option = argv[k];
        if (option == "--") {
            ++k;
            break;
        }
        if (option == "--settle" && k + 1 < argc) {
            settleMs = std::strtol(argv[++k], nullptr, 10);
        } else if (option == "--timeout" && k + 1 < argc) {
            timeoutS = std::strtol(argv[++k], nullptr, 10);
        } else if (option == "--verbose") {
            verbose = true;
        } else {
            break;
        }
    }
    if (k >= argc) {
        fail("usage: launch_to_map [--settle MS] [--timeout S] [--verbose] -- PROGRAM [ARGUMENT...]");
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        fail("cannot open the display (DISPLAY)");
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the server has the selection before the program starts.
    if (xcb_generic_error_t* error =
            xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        fail("cannot watch the root window");
    }

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        fail("fork failed");
    }
    if (child == 0) {
        // A process group of its own, so that wine's loader goes together with whatever it starts.
        setpgid(0, 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[k], argv + k);
        _exit(127);
    }
    setpgid(child, child);  // either side may come first

    const Clock::time_point deadline = launched + std::chrono::seconds(timeoutS);
    Clock::time_point mapped{};
    xcb_window_t window = XCB_NONE;
    while (window == XCB_NONE) {
        const Event event = nextEvent(connection, std::min(deadline, Clock::now() + std::chrono::milliseconds(100)));
        if (!event) {
            if (exited(child)) {
                fail("the program ended without mapping a window");
            }
            if (Clock::now() >= deadline) {
                kill(-child, SIGKILL);
                fail("no window was mapped in time");
            }
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            continue;
        }
        const Clock::time_point now = Clock::now();
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (map->event == root && !map->override_redirect && largeEnough(connection, map->window, verbose)) {
            mapped = now;
            window = map->window;
        }
    }

    if (settleMs > 0) {
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    }
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // The next launch starts on an empty screen: wait until the server has destroyed the window.
    const Clock::time_point cleared = Clock::now() + std::chrono::seconds(10);
    for (Event event; (event = nextEvent(connection, cleared));) {
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get());
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY && destroyed->window == window) {
            break;
        }
    }
    xcb_disconnect(connection);
    if (verbose) {
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        std::fprintf(stderr, "launch_to_map: processor time %.3f s user, %.3f s system\n", seconds(usage.ru_utime),
                     seconds(usage.ru_stime));
    }

    const double ms = std::chrono::duration<double, std::milli>(mapped - launched).count();
    std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
