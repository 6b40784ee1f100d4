// Measures how long programs take from exec to their first window being mapped, and their
// peak resident memory, in alternated runs on the X display in DISPLAY.
// Usage: startup_bench RUNS PROGRAM [PROGRAM...]
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Sample
{
    double mapMilliseconds;
    double cpuMilliseconds; // user + system time until it was stopped, a steadier figure
    long peakKilobytes;
};

double Milliseconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

long PeakResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

bool WaitForMap(Display *display, std::chrono::steady_clock::time_point deadline)
{
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

bool RunOnce(Display *display, const char *program, Sample &sample)
{
    using Clock = std::chrono::steady_clock;
    XSync(display, True); // drop events left from the previous run
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    const bool mapped = WaitForMap(display, start + std::chrono::seconds(10));
    sample.mapMilliseconds
        = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let the first frame be painted before reading the high-water mark.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    sample.peakKilobytes = PeakResidentKilobytes(pid);
    kill(pid, SIGTERM);
    rusage usage {};
    wait4(pid, nullptr, 0, &usage);
    sample.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return mapped;
}

template<typename T> T Median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_bench: cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int programs = argc - 2;
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(programs));
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            Sample sample {};
            if (!RunOnce(display, argv[p + 2], sample)) {
                std::fprintf(stderr, "startup_bench: %s mapped no window\n", argv[p + 2]);
                return 1;
            }
            samples[static_cast<std::size_t>(p)].push_back(sample);
        }
    }

    std::printf("%-36s %12s %12s %12s\n", "program (medians)", "map ms", "CPU ms", "peak RSS MB");
    for (int p = 0; p < programs; ++p) {
        std::vector<double> times;
        std::vector<double> cpu;
        std::vector<long> peaks;
        for (const Sample &s : samples[static_cast<std::size_t>(p)]) {
            times.push_back(s.mapMilliseconds);
            cpu.push_back(s.cpuMilliseconds);
            peaks.push_back(s.peakKilobytes);
        }
        std::printf("%-36s %12.1f %12.1f %12.1f\n", argv[p + 2], Median(times), Median(cpu),
                    static_cast<double>(Median(peaks)) / 1024.0);
    }
    XCloseDisplay(display);
    return 0;
}
