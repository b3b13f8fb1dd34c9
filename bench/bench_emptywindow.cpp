// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for start-up: a bare main window, shown, and the program
// ends as soon as the first show has been handled, as Corvane does under
// CORVANE_EXIT_WHEN_SHOWN.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 460);
    window.show();
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}
