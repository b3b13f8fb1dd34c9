// SPDX-License-Identifier: GPL-3.0-or-later
// "Corvane website" for a program whose user guide is missing: this test
// program is built into a folder that has no guide where an installed
// program would find it.
#include "support/TestSupport.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QTest>

class TestUserGuideMissing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void missingGuideGivesErrorBox();
};

void TestUserGuideMissing::missingGuideGivesErrorBox()
{
    const QString expected = UserGuideLocation(QCoreApplication::applicationDirPath());
    QVERIFY2(!QFileInfo::exists(expected), qPrintable(expected));

    WindowFixture world;
    TForm1 &form = world.createWindow();
    form.Corvanewebsite1->trigger();

    QVERIFY2(world.shell.opened.isEmpty(), qPrintable(world.shell.opened.value(0).toString()));
    const QString shown = QStringLiteral("The user guide was not found. It belongs at ")
        + QDir::toNativeSeparators(expected) + QStringLiteral("; installing Corvane again puts it there.");
    const RecordingPresenter::Message box = world.messages.takeOne();
    QCOMPARE(box.kind, MessagePresenter::Kind::Error);
    QCOMPARE(box.text, shown);
    // The program carries on: the menu works again and says the same.
    form.Corvanewebsite1->trigger();
    QCOMPARE(world.messages.takeTexts(), QStringList(shown));
}

QTEST_MAIN(TestUserGuideMissing)
#include "tst_userGuideMissing.moc"
