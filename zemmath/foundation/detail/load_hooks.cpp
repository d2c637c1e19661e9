#include <zemutils/trace_log.h>

namespace {

// The lines name the library as it is known on its device, on every target: hosts and their logs
// match these texts, so a Linux build writes them too.
void onLoad() {
    zem_utils::traceSummary("init zemmath.dll");
}

void onUnload() {
    zem_utils::traceSummary("shutdown zemmath.dll");
}

} // namespace

#ifdef _WIN32

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        onLoad();
    } else if (reason == DLL_PROCESS_DETACH) {
        onUnload();
    }
    return TRUE;
}

#else

__attribute__((constructor)) static void loadLibrary() {
    onLoad();
}

__attribute__((destructor)) static void unloadLibrary() {
    onUnload();
}

#endif
