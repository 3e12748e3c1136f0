// Start-up as a user waits for it: from launching a program to its window mapped and fully
// painted on the X server, with the CPU time and resident memory the process has used by then.
// The calculator and the bare program (plain_main.cpp) are launched in turn, pair after pair,
// alternating which goes first; the figures that count are the medians of the per-pair ratios.
//
//   arvandel_launch_bench [--pairs N] [CALCULATOR BARE]
//
// Run it on a private X server (scripts/bench starts one): it watches every top-level
// window created on the display. The window counts as painted once the X Damage extension has
// seen its whole area drawn; the process is stopped right then and its figures read from /proc.

#include "bench/figures.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double windowMs = 0;    // launch to the whole window painted
    double cpuMs = 0;       // CPU time of all the process's threads by then
    double residentMiB = 0; // VmRSS by then
};

// CPU time of every thread of the process, from the scheduler's nanosecond counters (the
// tick-based figures in /proc/PID/stat are 10 ms coarse, a third of the whole start-up).
double cpuMilliseconds(pid_t pid) {
    double total = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        schedstat >> nanoseconds;
        total += nanoseconds / 1e6;
    }
    return total;
}

double residentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

class Display {
public:
    Display() : connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection) != 0)
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0)
            return;
        damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                            nullptr));
        // Window creation, mapping and resizing among the root's children.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        roundTrip();
        usable = true;
    }
    ~Display() { xcb_disconnect(connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    [[nodiscard]] bool ok() const { return usable; }

    // Launches the program and returns its figures once a top-level window of it is mapped
    // and drawn over its whole area; nothing if that takes longer than `timeout`.
    std::optional<Launch> launch(const std::string &program, std::chrono::seconds timeout) {
        windows.clear();
        std::vector<char *> argv{const_cast<char *>(program.c_str()), nullptr};
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            return std::nullopt;
        std::optional<Launch> figures;
        while (!figures && Clock::now() - start < timeout) {
            std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(
                xcb_poll_for_event(connection), &free);
            if (!event) {
                if (xcb_connection_has_error(connection) != 0)
                    break;
                pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
                poll(&wait, 1, 100);
                continue;
            }
            if (handle(*event)) {
                figures = Launch{};
                figures->windowMs =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        // Stopped where it stands, so that CPU time and memory are read at that moment.
        kill(pid, SIGSTOP);
        int status = 0;
        waitpid(pid, &status, WUNTRACED);
        if (figures) {
            figures->cpuMs = cpuMilliseconds(pid);
            figures->residentMiB = residentMiB(pid);
        }
        if (WIFSTOPPED(status)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        settle();
        return figures;
    }

private:
    struct Window {
        int width = 0;
        int height = 0;
        bool mapped = false;
    };

    // Whether the event completes the window's first full paint.
    bool handle(const xcb_generic_event_t &event) {
        const int type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto &created = reinterpret_cast<const xcb_create_notify_event_t &>(event);
            if (created.parent != root || created.override_redirect != 0)
                return false;
            windows[created.window] = {created.width, created.height, false};
            // Created before the program can map the window, let alone draw in it.
            xcb_damage_create(connection, xcb_generate_id(connection), created.window,
                              XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
            xcb_flush(connection);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto &configured = reinterpret_cast<const xcb_configure_notify_event_t &>(event);
            if (const auto found = windows.find(configured.window); found != windows.end()) {
                found->second.width = configured.width;
                found->second.height = configured.height;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            const auto &mapped = reinterpret_cast<const xcb_map_notify_event_t &>(event);
            if (const auto found = windows.find(mapped.window); found != windows.end())
                found->second.mapped = true;
        } else if (type == damageNotify) {
            const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
            const auto found = windows.find(damage.drawable);
            // The area is the bounding box of everything drawn in the window so far.
            return found != windows.end() && found->second.mapped &&
                   damage.area.width >= found->second.width &&
                   damage.area.height >= found->second.height;
        }
        return false;
    }

    // Lets the server finish with the last client and drops what it reported meanwhile.
    void settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        roundTrip();
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            free(event);
    }

    // Returns once the server has handled every request sent so far.
    void roundTrip() {
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    xcb_connection_t *connection;
    xcb_window_t root = 0;
    int damageNotify = -1;
    bool usable = false;
    std::map<xcb_window_t, Window> windows;
};

double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

} // namespace

int main(int argc, char *argv[]) {
    int pairs = 31;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pairs") == 0 && i + 1 < argc)
            pairs = std::atoi(argv[++i]);
        else
            programs.emplace_back(argv[i]);
    }
    if (programs.empty())
        programs = {ARVANDEL_PROGRAM, BARE_PROGRAM};
    if (programs.size() != 2 || pairs < 1) {
        std::fprintf(stderr, "usage: %s [--pairs N] [CALCULATOR BARE]\n", argv[0]);
        return 2;
    }
    Display display;
    if (!display.ok()) {
        std::fprintf(stderr, "needs an X display with the Damage extension\n");
        return 1;
    }

    std::printf("calculator: %s\nbare:       %s\n", programs[0].c_str(), programs[1].c_str());
    std::array<std::vector<double>, 2> time;
    std::array<std::vector<double>, 2> cpu;
    std::array<std::vector<double>, 2> memory;
    std::vector<double> timeRatio;
    std::vector<double> cpuRatio;
    std::vector<double> memoryDifference;
    // Pair 0 warms the disk cache and the X server and is not counted.
    for (int pair = 0; pair <= pairs; ++pair) {
        std::array<Launch, 2> figures;
        for (int k = 0; k < 2; ++k) {
            const int which = (pair + k) % 2;
            const std::optional<Launch> launched =
                display.launch(programs.at(which), std::chrono::seconds(30));
            if (!launched) {
                std::fprintf(stderr, "%s showed no window\n", programs.at(which).c_str());
                return 1;
            }
            figures.at(which) = *launched;
        }
        if (pair == 0)
            continue;
        for (int which = 0; which < 2; ++which) {
            time.at(which).push_back(figures.at(which).windowMs);
            cpu.at(which).push_back(figures.at(which).cpuMs);
            memory.at(which).push_back(figures.at(which).residentMiB);
        }
        timeRatio.push_back(ratio(figures[0].windowMs, figures[1].windowMs));
        cpuRatio.push_back(ratio(figures[0].cpuMs, figures[1].cpuMs));
        memoryDifference.push_back(figures[0].residentMiB - figures[1].residentMiB);
    }

    printHeader();
    printRow("launch to window painted, calculator", summarise(time[0]), "ms");
    printRow("launch to window painted, bare", summarise(time[1]), "ms");
    printRow("  ratio per pair (target <= 1.15)", summarise(timeRatio), "x");
    printRow("CPU time by then, calculator", summarise(cpu[0]), "ms");
    printRow("CPU time by then, bare", summarise(cpu[1]), "ms");
    printRow("  ratio per pair (target <= 1.15)", summarise(cpuRatio), "x");
    printRow("VmRSS by then, calculator", summarise(memory[0]), "MiB");
    printRow("VmRSS by then, bare", summarise(memory[1]), "MiB");
    printRow("  difference per pair (target <= 2)", summarise(memoryDifference), "MiB");
    return 0;
}
