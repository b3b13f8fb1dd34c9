// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one transfer through the real main window, offscreen, in a process of
// its own, so that a test can kill it in the middle of the copy: what the
// user does, with the dialog answered as they would answer it.
//
//   corvane_transfer_driver pc|br <card root> [<folder name for Copy to PC>]
//
// The library folder is the one in the stored settings (XDG_CONFIG_HOME).
// Every message box is printed on standard output, one per line.
#include "support/TestDoubles.h"
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include "app/dialogs/FolderName.h"
#include "app/dialogs/RestoreSongName.h"
#include "platform/RunTime.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || (args.at(1) != QLatin1String("pc") && args.at(1) != QLatin1String("br"))) {
        std::fprintf(stderr, "usage: corvane_transfer_driver pc|br <card root> [<folder name>]\n");
        return 2;
    }
    TestSupport::initTestEnvironment();
    const bool toCard = args.at(1) == QLatin1String("br");
    const QString folderName = args.value(3, QStringLiteral("Driven backup"));

    Volume card;
    card.rootPath = args.at(2);
    card.label = QStringLiteral("BOSS_BR-800");
    card.removable = true;
    FixedVolumeSource volumes({card});
    cSongBackups SongBackups;
    Dravelle_Info CardInfo;
    RecordingPresenter messages;
    RecordingShell shell;
    ModalAnswerer answerer;
    const CorvaneServices services{SongBackups, CardInfo, messages, volumes, shell, DiskFree};
    TForm1 form(services);
    form.CreateDialogs();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the main window was not exposed\n");
        return 4;
    }
    if (!QTest::qWaitFor([&form] { return !form.scansPending(); }, 60'000)) {
        std::fprintf(stderr, "the card and the library were not read\n");
        return 4;
    }

    if (toCard) {
        clickRow(form.sgBackupList, 1);
        answerer.expect(QStringLiteral("FormRestoreSongName"), [](QWidget *dialog) {
            QTest::mouseClick(static_cast<TFormRestoreSongName *>(dialog)->OKBtn, Qt::LeftButton);
        });
    } else {
        clickRow(form.sgSongList, 1);
        answerer.expect(QStringLiteral("FormBackupSongFolderName"), [folderName](QWidget *dialog) {
            auto *named = static_cast<TFormBackupSongFolderName *>(dialog);
            named->EditBackupSongFolderName->setText(folderName);
            QTest::mouseClick(named->ButtonOK, Qt::LeftButton);
        });
    }
    QTest::mouseClick(form.BitBtnCopy, Qt::LeftButton);

    for (const QString &text : messages.takeTexts())
        std::printf("%s\n", qPrintable(QString(text).replace(QLatin1String("\r\n"), QLatin1String(" | "))));
    const QStringList problems = answerer.problems();
    answerer.reset();
    for (const QString &problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 3;
}
