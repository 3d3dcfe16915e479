// Asks the top-level window with the given title to close, as a window manager's close button
// does (WM_DELETE_WINDOW), on the X display in DISPLAY. Exits 1 when no such window is mapped.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>

namespace {

// Searches depth first, testing `window` before its children, and returns the first exact title
// match or 0. The recursion matters because a window manager may wrap a client's window in a
// frame, so it need not be a direct child of the root.
Window findByName(Display* display, Window window, const char* name)
{
    char* windowName = nullptr;
    if (XFetchName(display, window, &windowName) && windowName) {
        const bool same = std::strcmp(windowName, name) == 0;
        // Xlib allocated the string, so it is freed here, before either the return or the descent.
        XFree(windowName);
        if (same)
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // A match ends the loop at once, so a later sibling cannot overwrite `found` with 0.
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findByName(display, children[i], name);
        if (children)
            XFree(children);
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: CloseWindow TITLE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "CloseWindow: no X display\n");
        return 2;
    }
    const Window window = findByName(display, DefaultRootWindow(display), argv[1]);
    if (!window) {
        std::fprintf(stderr, "CloseWindow: no window titled \"%s\"\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means the payload is read as longs: the protocol atom, then a timestamp.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window. Exit
    // status 0 therefore means the request was sent, not that the window closed.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
