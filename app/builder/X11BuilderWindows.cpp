// The builder's windows on an X server. A window's class is the one its WM_CLASS names, its text
// is its name, and the keys go through the XTEST extension to the window with the input focus.
// Without a server nothing is found, so the commands act as if no builder ran.
#include "BuilderCommands.h"
#include "BuilderWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace scrivane {
namespace {

// Xlib's own error handler ends the process, and a window may vanish between two requests.
class TIgnoredErrors {
public:
    explicit TIgnoredErrors(Display* display)
        : display_(display), previous_(XSetErrorHandler(&Ignore)) {}
    ~TIgnoredErrors() {
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    TIgnoredErrors(const TIgnoredErrors&) = delete;
    TIgnoredErrors& operator=(const TIgnoredErrors&) = delete;

private:
    static int Ignore(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

    Display* display_;
    XErrorHandler previous_;
};

// Direct children, lowest in the stacking order first.
std::vector<Window> ChildrenOf(Display* display, Window parent) {
    Window root = 0;
    Window grandparent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &grandparent, &children, &count) == 0) {
        return {};
    }
    std::vector<Window> list(children, std::next(children, count));
    if (children != nullptr) {
        XFree(children);
    }
    return list;
}

// Whether WM_CLASS names the class as the window's class or its instance; nullopt when the window
// has no WM_CLASS, which marks a window manager's frame rather than a program's window.
std::optional<bool> ClassNames(Display* display, Window window, std::string_view className) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) {
        return std::nullopt;
    }
    const bool names = (hint.res_class != nullptr && className == hint.res_class) ||
                       (hint.res_name != nullptr && className == hint.res_name);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

Window FindClientWindow(Display* display, Window parent, std::string_view className) {
    for (const Window window : ChildrenOf(display, parent)) {
        const std::optional<bool> names = ClassNames(display, window, className);
        if (names.value_or(false)) {
            return window;
        }
        if (!names.has_value()) {
            if (const Window inside = FindClientWindow(display, window, className); inside != 0) {
                return inside;
            }
        }
    }
    return 0;
}

std::optional<std::string> NetWmName(Display* display, Window window) {
    // Enough of the name to fill the caption buffer and see where its last character ends.
    constexpr long kLongsToRead = 65;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0,
                           kLongsToRead, False, utf8, &type, &format, &count, &remaining,
                           &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<std::string> name;
    if (type == utf8 && format == 8) {
        name.emplace(reinterpret_cast<const char*>(data), count);
    }
    XFree(data);
    return name;
}

// WM_NAME in whichever encoding it was stored, converted to UTF-8.
std::string WmName(Display* display, Window window) {
    XTextProperty property{};
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) {
        return {};
    }
    std::string name;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && count > 0 &&
        list != nullptr) {
        name = list[0];
    }
    if (list != nullptr) {
        XFreeStringList(list);
    }
    XFree(property.value);
    return name;
}

// At most buffer.size() - 1 bytes and a zero, never cutting a UTF-8 character in two.
void CopyWhole(std::string_view text, std::span<char> buffer) {
    if (buffer.empty()) {
        return;
    }
    std::size_t length = std::min(text.size(), buffer.size() - 1);
    const auto continues = [&](std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0U) == 0x80U;
    };
    while (length > 0 && continues(length)) {
        --length;
    }
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

KeySym KeySymOf(std::uint8_t virtualKey) {
    struct KeyName {
        std::uint8_t virtualKey;
        KeySym keySym;
    };
    constexpr std::array<KeyName, 2> kNamedKeys{{{0x11, XK_Control_L}, {0x24, XK_Home}}};
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        return XK_a + static_cast<KeySym>(virtualKey - 'A');
    }
    const auto* named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                     [&](const KeyName& k) { return k.virtualKey == virtualKey; });
    return named == kNamedKeys.end() ? NoSymbol : named->keySym;
}

class TX11BuilderWindows final : public TBuilderWindows {
public:
    explicit TX11BuilderWindows(Display* display) : display_(display) {
        int eventBase = 0;
        int errorBase = 0;
        int major = 0;
        int minor = 0;
        hasXTest_ = XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor) != 0;
    }
    ~TX11BuilderWindows() override { XCloseDisplay(display_); }
    TX11BuilderWindows(const TX11BuilderWindows&) = delete;
    TX11BuilderWindows& operator=(const TX11BuilderWindows&) = delete;

    WindowHandle FindTopLevel(const char* className) override {
        const TIgnoredErrors errors(display_);
        return FindClientWindow(display_, XDefaultRootWindow(display_), className);
    }

    WindowHandle FindNextChild(WindowHandle parent, WindowHandle after,
                               const char* className) override {
        const TIgnoredErrors errors(display_);
        const std::vector<Window> children = ChildrenOf(display_, parent);
        auto from = children.begin();
        if (after != kNoWindow) {
            from = std::find(children.begin(), children.end(), after);
            if (from == children.end()) {
                return kNoWindow;
            }
            ++from;
        }
        const auto found = std::find_if(from, children.end(), [&](Window child) {
            return ClassNames(display_, child, className).value_or(false);
        });
        return found == children.end() ? kNoWindow : *found;
    }

    // Raises the window, asks a window manager, if there is one, to activate it, and gives it the
    // input focus directly for when there is none.
    void BringToTop(WindowHandle window) override {
        const TIgnoredErrors errors(display_);
        XRaiseWindow(display_, window);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1; // a request from an application
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, XDefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    }

    // The tab windows themselves are the only count an X window can give.
    int TabCount(WindowHandle tabControl) override {
        const TIgnoredErrors errors(display_);
        const std::vector<Window> children = ChildrenOf(display_, tabControl);
        return static_cast<int>(std::count_if(children.begin(), children.end(), [&](Window c) {
            return ClassNames(display_, c, kBuilderEditorTabClass).value_or(false);
        }));
    }

    void ReadWindowText(WindowHandle window, std::span<char> buffer) override {
        if (window == kNoWindow) {
            return;
        }
        const TIgnoredErrors errors(display_);
        const std::optional<std::string> netName = NetWmName(display_, window);
        CopyWhole(netName ? *netName : WmName(display_, window), buffer);
    }

    void SendKey(std::uint8_t virtualKey, KeyDirection direction) override {
        const KeyCode code = XKeysymToKeycode(display_, KeySymOf(virtualKey));
        if (!hasXTest_ || code == 0) {
            return;
        }
        XTestFakeKeyEvent(display_, code, direction == KeyDirection::Press ? True : False,
                          CurrentTime);
        XFlush(display_);
    }

    void Wait(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }

private:
    Display* display_;
    bool hasXTest_ = false;
};

class TNoWindowSystem final : public TBuilderWindows {
public:
    WindowHandle FindTopLevel(const char* /*className*/) override { return kNoWindow; }
    WindowHandle FindNextChild(WindowHandle /*parent*/, WindowHandle /*after*/,
                               const char* /*className*/) override {
        return kNoWindow;
    }
    void BringToTop(WindowHandle /*window*/) override {}
    int TabCount(WindowHandle /*tabControl*/) override { return 0; }
    void ReadWindowText(WindowHandle /*window*/, std::span<char> /*buffer*/) override {}
    void SendKey(std::uint8_t /*virtualKey*/, KeyDirection /*direction*/) override {}
    void Wait(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }
};

} // namespace

std::unique_ptr<TBuilderWindows> MakeBuilderWindows() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return std::make_unique<TNoWindowSystem>();
    }
    return std::make_unique<TX11BuilderWindows>(display);
}

} // namespace scrivane
