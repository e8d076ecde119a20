#include "platform/forms/fontwarmup.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

namespace forms {

namespace {

// Both calls come from the thread that starts the program.
pthread_t warmUpThread;
bool warmUpRunning = false;

void* warmUp(void*)
{
    // The configuration is one for the whole process: Qt's font database
    // finds it loaded and only lists the fonts.
    FcInit();
    return nullptr;
}

} // namespace

void startFontWarmUp()
{
    if (warmUpRunning)
        return;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
        return;
    // Left to itself the system starts a new thread on the processor of the
    // thread that made it, where it waits for its turn while start-up keeps
    // that processor busy: the two would take turns instead of running at
    // once. So the warm-up is sent to any other processor the program may use.
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_ISSET(here, &cpus) &&
        CPU_COUNT(&cpus) > 1) {
        CPU_CLR(here, &cpus);
        pthread_attr_setaffinity_np(&attr, sizeof cpus, &cpus);
    }
    warmUpRunning = pthread_create(&warmUpThread, &attr, &warmUp, nullptr) == 0;
    pthread_attr_destroy(&attr);
}

void awaitFontWarmUp()
{
    if (!warmUpRunning)
        return;
    warmUpRunning = false;
    pthread_join(warmUpThread, nullptr);
}

} // namespace forms
