// Measures how long programs take from exec to their first window being mapped and to the
// last paint of its first complete frame, with their CPU time and peak resident memory, in
// alternated runs on the X display in DISPLAY (a bare server: no window manager, no
// compositor, so every paint reaches the server as damage to the program's own window).
// With --year-window, once Ladovir's first frame is complete it presses "Расчитать" and then
// Ctrl+K, and measures from the key to the year window's first complete frame as well.
// Usage: startup_bench RUNS [--year-window] PROGRAM [PROGRAM...]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A frame is complete once the window has been quiet this long after a paint. Well under the
// half second after which a focused text field first blinks its cursor.
constexpr auto kQuietAfterFrame = std::chrono::milliseconds(150);

struct Sample
{
    double mapMilliseconds;
    double frameMilliseconds;
    double cpuMilliseconds; // user + system time until it was stopped, a steadier figure
    long peakKilobytes;
    double yearWindowMilliseconds; // from Ctrl+K, when asked for
};

double Milliseconds(const timeval &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

double Since(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

long PeakResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// Windows the program creates may vanish, or take no drawing, before a request about them
// arrives; such errors say nothing about start-up.
int IgnoreErrors(Display * /*display*/, XErrorEvent * /*error*/)
{
    return 0;
}

struct Timeline
{
    Window window = 0;
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> lastPaint;
};

// Watches new top-level windows for paints until the first frame is complete.
bool WatchFirstFrame(Display *display, int damageEvent, Clock::time_point deadline,
                     Timeline &timeline)
{
    std::vector<Damage> damages;
    bool complete = false;
    while (!complete && Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == CreateNotify)
                damages.push_back(
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles));
            else if (event.type == MapNotify && !timeline.mapped) {
                timeline.mapped = now;
                timeline.window = event.xmap.window;
            } else if (event.type == damageEvent + XDamageNotify && timeline.mapped)
                timeline.lastPaint = now;
        }
        complete = timeline.lastPaint && Clock::now() - *timeline.lastPaint > kQuietAfterFrame;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (const Damage damage : damages)
        XDamageDestroy(display, damage);
    XSync(display, True);
    return complete;
}

// "Расчитать" lies at (40, 232) in the main window and is 75 × 25 pixels.
void PressCalculate(Display *display, Window window)
{
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 77, 244, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void PressControlK(Display *display)
{
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode k = XKeysymToKeycode(display, XK_k);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, k, True, CurrentTime);
    XTestFakeKeyEvent(display, k, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

// Calculates in the program's first window, then opens its year window and times it.
bool TimeYearWindow(Display *display, int damageEvent, Window window, Sample &sample)
{
    PressCalculate(display, window);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    PressControlK(display);
    Timeline timeline;
    if (!WatchFirstFrame(display, damageEvent, start + std::chrono::seconds(10), timeline))
        return false;
    sample.yearWindowMilliseconds = Since(start, *timeline.lastPaint);
    return true;
}

bool RunOnce(Display *display, int damageEvent, const char *program, bool yearWindow,
             Sample &sample)
{
    // Let the server finish with the previous program, and drop the events it left.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    Timeline timeline;
    bool complete
        = WatchFirstFrame(display, damageEvent, start + std::chrono::seconds(10), timeline);
    if (complete) {
        sample.mapMilliseconds = Since(start, *timeline.mapped);
        sample.frameMilliseconds = Since(start, *timeline.lastPaint);
        if (yearWindow)
            complete = TimeYearWindow(display, damageEvent, timeline.window, sample);
    }
    sample.peakKilobytes = PeakResidentKilobytes(pid);
    kill(pid, SIGTERM);
    rusage usage {};
    wait4(pid, nullptr, 0, &usage);
    sample.cpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return complete;
}

template<typename T> T Median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template<typename Field> auto MedianOf(const std::vector<Sample> &samples, Field field)
{
    std::vector<std::remove_cvref_t<decltype(Sample {}.*field)>> values;
    values.reserve(samples.size());
    for (const Sample &sample : samples)
        values.push_back(sample.*field);
    return Median(values);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool yearWindow = argc > 2 && std::string(argv[2]) == "--year-window";
    const int first = yearWindow ? 3 : 2;
    if (argc <= first) {
        std::fprintf(stderr, "usage: startup_bench RUNS [--year-window] PROGRAM [PROGRAM...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_bench: cannot open the X display\n");
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (XDamageQueryExtension(display, &damageEvent, &damageError) == False) {
        std::fprintf(stderr, "startup_bench: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int programs = argc - first;
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(programs));
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs; ++p) {
            Sample sample {};
            if (!RunOnce(display, damageEvent, argv[p + first], yearWindow, sample)) {
                std::fprintf(stderr, "startup_bench: %s showed no complete frame\n",
                             argv[p + first]);
                return 1;
            }
            samples[static_cast<std::size_t>(p)].push_back(sample);
        }
    }

    std::printf("%-32s %10s %14s %10s %12s%s\n", "program (medians)", "map ms", "first frame ms",
                "CPU ms", "peak RSS MB", yearWindow ? "  Ctrl+K to year window ms" : "");
    for (int p = 0; p < programs; ++p) {
        const std::vector<Sample> &s = samples[static_cast<std::size_t>(p)];
        std::printf("%-32s %10.1f %14.1f %10.1f %12.1f", argv[p + first],
                    MedianOf(s, &Sample::mapMilliseconds), MedianOf(s, &Sample::frameMilliseconds),
                    MedianOf(s, &Sample::cpuMilliseconds),
                    static_cast<double>(MedianOf(s, &Sample::peakKilobytes)) / 1024.0);
        if (yearWindow)
            std::printf(" %26.1f", MedianOf(s, &Sample::yearWindowMilliseconds));
        std::printf("\n");
    }
    XCloseDisplay(display);
    return 0;
}
