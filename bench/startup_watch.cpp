// Time from starting a program to its first top-level window being mapped on the X display,
// watched from outside the program: it selects the root window's structure events, starts the
// command, and stops the clock at the first MapNotify. Also the processor time the program had
// used by then (from /proc/PID/schedstat), which a loaded machine changes far less. Prints one
// line per run in ms, then the medians. Used by startup.sh; needs a display (Xvfb).
//   startup_watch RUNS -- command args...
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Processor time of a process so far, in ms.
double cpuMs(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/schedstat", int(pid));
    FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    unsigned long long ns = 0;
    const int n = std::fscanf(f, "%llu", &ns);
    std::fclose(f);
    return n == 1 ? double(ns) / 1e6 : -1;
}

struct Run {
    double wall = -1; // -1 when no window appeared within ten seconds
    double cpu = -1;
};

Run timeToFirstWindow(char** command) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_watch: no X display\n");
        std::exit(2);
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    const auto t0 = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    Run run;
    double& found = run.wall;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (found < 0 && msSince(t0) < 10000) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY && found < 0) {
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!m->override_redirect) {
                    found = msSince(t0);
                    run.cpu = cpuMs(child);
                }
            }
            std::free(e);
        }
        if (found < 0) poll(&pfd, 1, 5);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: startup_watch RUNS -- command args...\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> walls, cpus;
    for (int i = 0; i < runs; ++i) {
        const Run r = timeToFirstWindow(argv + 3);
        std::printf("run %d: %.1f ms cpu %.1f ms\n", i + 1, r.wall, r.cpu);
        if (r.wall >= 0) walls.push_back(r.wall), cpus.push_back(r.cpu);
        usleep(200000);
    }
    if (walls.empty()) return 1;
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    std::printf("median: %.1f ms cpu %.1f ms\n", walls[walls.size() / 2], cpus[cpus.size() / 2]);
    return 0;
}
