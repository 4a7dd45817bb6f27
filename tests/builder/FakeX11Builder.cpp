// A stand-in for the script builder on an X server: a main window of class "TWorkbookMainForm"
// holding a "TPageControl" with one "TEditorTabSheet" per argument, named after it. An argument
// "latin1:NAME" names its tab through WM_NAME in Latin-1 instead of _NET_WM_NAME in UTF-8.
// Prints "ready" once mapped, then one line per key event ("press n ctrl") and, on Ctrl+V, the
// text it pastes from the clipboard ("paste a\r\nb", line ends written as \r and \n).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Xlib's hint fields are plain char pointers, so the name is copied into a writable string first.
// One buffer serves as both the instance and the class name. XSetClassHint stores them in a window
// property, so the copy may end with this function.
void SetClass(Display* display, Window window, const char* className) {
    std::string name = className;
    XClassHint hint{name.data(), name.data()};
    XSetClassHint(display, window, &hint);
}

void SetName(Display* display, Window window, std::string_view name) {
    constexpr std::string_view kLatin1 = "latin1:";
    // With "latin1:ab" the first seven bytes are dropped and only "ab" is stored. XStoreName needs
    // a closing zero, which a string_view does not promise, so the rest is copied into a string.
    if (name.starts_with(kLatin1)) {
        const std::string latin1(name.substr(kLatin1.size()));
        XStoreName(display, window, latin1.c_str());
        return;
    }
    // Format 8 makes the length a count of bytes, which is what size() gives for UTF-8, so no
    // closing zero is needed. WM_NAME stays unset on this path.
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()),
                    static_cast<int>(name.size()));
}

Window MakeWindow(Display* display, Window parent, const char* className) {
    const Window window = XCreateSimpleWindow(display, parent, 0, 0, 200, 100, 0, 0, 0xFFFFFF);
    SetClass(display, window, className);
    return window;
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\\') {
            // The backslash is escaped too, so that a backslash followed by "n" in the text cannot
            // be mistaken for a line end.
            escaped += "\\\\";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void ReportKey(const XKeyEvent& key) {
    // Index 0 asks for the unshifted symbol, so the name stays "v" whatever modifiers are held.
    const KeySym keySym = XLookupKeysym(const_cast<XKeyEvent*>(&key), 0);
    const char* name = XKeysymToString(keySym);
    // The state holds the modifiers as they were just before the event. Ctrl+V therefore reads
    // "press Control_L", "press v ctrl", "release v ctrl", "release Control_L ctrl".
    std::printf("%s %s%s\n", key.type == KeyPress ? "press" : "release",
                name != nullptr ? name : "?", (key.state & ControlMask) != 0 ? " ctrl" : "");
}

void ReportPaste(Display* display, const XSelectionEvent& selection) {
    // The X server or the selection owner answers with no property when the text cannot be had,
    // for instance when nobody owns the clipboard.
    if (selection.property == None) {
        std::printf("paste refused\n");
        return;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so 1 << 20 asks for up to 4 MiB. Passing True deletes
    // the property once it has been read to its end.
    XGetWindowProperty(display, selection.requestor, selection.property, 0, 1 << 20, True,
                       AnyPropertyType, &type, &format, &count, &remaining, &data);
    const std::string text(data != nullptr ? reinterpret_cast<const char*>(data) : "", count);
    std::printf("paste %s\n", Escaped(text).c_str());
    if (data != nullptr) {
        XFree(data);
    }
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    // Standard output into a pipe is fully buffered by default, and a reader waiting for "ready"
    // would not see it in time.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Window mainWindow = MakeWindow(display, XDefaultRootWindow(display), "TWorkbookMainForm");
    SetName(display, mainWindow, "Fake builder");
    const Window pages = MakeWindow(display, mainWindow, "TPageControl");
    for (int i = 1; i < argc; ++i) {
        SetName(display, MakeWindow(display, pages, "TEditorTabSheet"), argv[i]);
    }
    // The events are selected before the window is mapped, since a MapNotify sent earlier would be
    // lost and "ready" never printed.
    XSelectInput(display, mainWindow, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
    // The children are mapped first, so the whole tree comes into view together with the main
    // window.
    XMapSubwindows(display, pages);
    XMapSubwindows(display, mainWindow);
    XMapWindow(display, mainWindow);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom pasted = XInternAtom(display, "FAKE_BUILDER_PASTE", False);
    for (;;) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.window == mainWindow) {
            std::printf("ready\n");
        } else if (event.type == KeyPress || event.type == KeyRelease) {
            ReportKey(event.xkey);
            if (event.type == KeyPress && XLookupKeysym(&event.xkey, 0) == XK_v &&
                (event.xkey.state & ControlMask) != 0) {
                // This only asks for the text. The owner puts it into the property on the main
                // window, and the SelectionNotify that follows leads to ReportPaste.
                XConvertSelection(display, clipboard, utf8, pasted, mainWindow, event.xkey.time);
            }
        } else if (event.type == SelectionNotify) {
            ReportPaste(display, event.xselection);
        }
    }
}
