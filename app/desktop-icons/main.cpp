// Writes the application icon into an icon theme's folders, OUTPUT_DIR/NxN/apps/scrivane.png for
// every size a desktop asks for, so that the installed icons are the window's own drawing.
// Usage: scrivane-desktop-icons OUTPUT_DIR (needs no display: run with QT_QPA_PLATFORM=offscreen)
#include "window/AppIcons.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: scrivane-desktop-icons OUTPUT_DIR\n");
        return 2;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString path = folder + QStringLiteral("/scrivane.png");
        if (!QDir().mkpath(folder) || !scrivane::ApplicationIconPixmap(size).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
