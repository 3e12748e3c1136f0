#include "window/main_window.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ARVANDEL_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Arvandel"));

    Form1 window;
    window.show();
    return QApplication::exec();
}
