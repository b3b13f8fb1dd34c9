// SPDX-License-Identifier: GPL-3.0-or-later
// The read-ahead of a check that reads many files one after the other: it
// keeps within its window of bytes and files, hands the reader only a file
// it prepared as queued, and never gets in the way of a file that differs.
#include "platform/FileCopy.h"
#include "platform/ReadAhead.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using FileCopy::ReadAhead;

class TestReadAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initTestEnvironment(); }
    void staysWithinItsWindow_data();
    void staysWithinItsWindow();
    void closesEveryDescriptor_data();
    void closesEveryDescriptor();
    void preparesOnlyWhatWasQueued_data();
    void preparesOnlyWhatWasQueued();
    void verifiesThroughWhatItPrepared();
};

namespace {

FileCopy::NativePath native(const QString &path)
{
    return FileCopy::toNative(path);
}

int openDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

}  // namespace

void TestReadAhead::staysWithinItsWindow_data()
{
    QTest::addColumn<qint64>("windowBytes");
    QTest::addColumn<int>("windowFiles");
    QTest::addColumn<int>("mostOpen");
    // 60 files of 10,000 bytes each. Half-way through a file, 50,000 bytes
    // ahead reach into the sixth file after it.
    QTest::newRow("bytes bound") << qint64(50'000) << 32 << 6;
    QTest::newRow("files bound") << qint64(64) * 1024 * 1024 << 4 << 4;
    QTest::newRow("one file") << qint64(1) << 1 << 1;
}

void TestReadAhead::staysWithinItsWindow()
{
    QFETCH(qint64, windowBytes);
    QFETCH(int, windowFiles);
    QFETCH(int, mostOpen);
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 60; ++i) {
        paths << dir.filePath(QStringLiteral("F%1").arg(i));
        QVERIFY(TestSupport::writeFile(paths.last(), QByteArray(10'000, char('a' + i % 26))));
    }
    ReadAhead ahead(ReadAhead::Source::Medium, windowBytes, windowFiles);
    for (const QString &path : paths)
        ahead.add(native(path), 10'000);
    QCOMPARE(ahead.openFiles(), 0);
    int most = 0;
    for (const QString &path : paths) {
        ahead.start(native(path));
        QVERIFY(ahead.preparedDescriptor() >= 0);
        most = std::max(most, ahead.openFiles());
        ahead.progress(5'000);
        most = std::max(most, ahead.openFiles());
        ahead.progress(10'000);
        most = std::max(most, ahead.openFiles());
    }
    // Reads ahead at all, and no further than its window.
    QCOMPARE(most, mostOpen);
    QCOMPARE(ahead.openFiles(), 1);
}

void TestReadAhead::closesEveryDescriptor_data()
{
    QTest::addColumn<int>("filesRead");
    QTest::newRow("every file read") << 40;
    QTest::newRow("stopped half-way") << 20;
    QTest::newRow("stopped at the first") << 1;
}

void TestReadAhead::closesEveryDescriptor()
{
    // The descriptors of files read and of files still in the window are
    // all closed, including those whose requests are still waiting when
    // the check stops.
    QFETCH(int, filesRead);
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 40; ++i) {
        paths << dir.filePath(QStringLiteral("F%1").arg(i));
        QVERIFY(TestSupport::writeFile(paths.last(), QByteArray(100'000, char('a' + i % 26))));
    }
    const int before = openDescriptors();
    {
        ReadAhead ahead(ReadAhead::Source::Medium, qint64(1) << 20, 8);
        for (const QString &path : paths)
            ahead.add(native(path), 100'000);
        for (int i = 0; i < filesRead; ++i) {
            ahead.start(native(paths.at(i)));
            QVERIFY(ahead.preparedDescriptor() >= 0);
            ahead.progress(50'000);
        }
        QVERIFY(openDescriptors() > before);
    }
    QCOMPARE(openDescriptors(), before);
}

void TestReadAhead::preparesOnlyWhatWasQueued_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("prepared");
    QTest::newRow("as queued") << "" << true;
    QTest::newRow("grown since") << "grow" << false;
    QTest::newRow("a link now") << "link" << false;
    QTest::newRow("a folder now") << "folder" << false;
    QTest::newRow("gone") << "remove" << false;
    QTest::newRow("from the cache") << "cache" << false;
    QTest::newRow("never queued") << "unqueued" << false;
}

void TestReadAhead::preparesOnlyWhatWasQueued()
{
    QFETCH(QString, change);
    QFETCH(bool, prepared);
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString file = dir.filePath(QStringLiteral("file"));
    const QString last = dir.filePath(QStringLiteral("last"));
    for (const QString &path : {first, file, last})
        QVERIFY(TestSupport::writeFile(path, QByteArray(1000, 'x')));
    if (change == QLatin1String("grow")) {
        QVERIFY(TestSupport::writeFile(file, QByteArray(1001, 'x')));
    } else if (change == QLatin1String("link")) {
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(first, file));
    } else if (change == QLatin1String("folder")) {
        QVERIFY(QFile::remove(file));
        QVERIFY(TestSupport::makeDir(file));
    } else if (change == QLatin1String("remove")) {
        QVERIFY(QFile::remove(file));
    }
    ReadAhead ahead(change == QLatin1String("cache") ? ReadAhead::Source::Cache : ReadAhead::Source::Medium);
    ahead.add(native(first), 1000);
    if (change != QLatin1String("unqueued"))
        ahead.add(native(file), 1000);
    ahead.add(native(last), 1000);

    // Starting further on drops the files before from the queue.
    ahead.start(native(file));
    const int fd = ahead.preparedDescriptor();
    QCOMPARE(fd >= 0, prepared);
    if (prepared) {
        char bytes[1001];
        QCOMPARE(::pread(fd, bytes, sizeof bytes, 0), ssize_t(1000));
        QCOMPARE(QByteArray(bytes, 1000), QByteArray(1000, 'x'));
    }
    // A path that was never queued leaves the queue as it was.
    ahead.start(native(last));
    QVERIFY(ahead.preparedDescriptor() >= 0 || change == QLatin1String("cache"));
    QCOMPARE(ahead.openFiles(), 1);
}

void TestReadAhead::verifiesThroughWhatItPrepared()
{
    // The reader reads and compares every byte of a prepared file itself:
    // bytes that differ from the checksum, or a file cut short after it
    // was queued, fail as they do without read-ahead.
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good"));
    const QString flipped = dir.filePath(QStringLiteral("flipped"));
    const QString cut = dir.filePath(QStringLiteral("cut"));
    const QByteArray bytes(3 * 1024 * 1024 + 17, 'b');
    for (const QString &path : {good, flipped, cut})
        QVERIFY(TestSupport::writeFile(path, bytes));
    quint64 checksum = 0;
    {
        FileCopy::FileCopier copier;
        FileCopy::Failure failure;
        const QString copy = dir.filePath(QStringLiteral("copy"));
        QCOMPARE(copier.copy(native(good), native(copy), bytes.size(), {}, failure, checksum),
                 FileCopy::FileCopier::Result::Done);
    }
    QByteArray changed = bytes;
    changed[3 * 1024 * 1024] = 'c';
    QVERIFY(TestSupport::writeFile(flipped, changed));

    ReadAhead ahead(ReadAhead::Source::Medium);
    for (const QString &path : {good, flipped, cut})
        ahead.add(native(path), bytes.size());
    FileCopy::FileCopier reader;
    FileCopy::Failure failure;
    ahead.start(native(good));
    QCOMPARE(reader.verify(native(good), bytes.size(), checksum, {}, failure, &ahead),
             FileCopy::FileCopier::Result::Done);
    QVERIFY(!failure.failed());
    ahead.start(native(flipped));
    QCOMPARE(reader.verify(native(flipped), bytes.size(), checksum, {}, failure, &ahead),
             FileCopy::FileCopier::Result::Failed);
    QCOMPARE(failure.errorText, FileCopy::FileCopier::mismatchText());
    // Cut short after it was prepared: the reader finds the size wrong.
    ahead.start(native(cut));
    QVERIFY(QFile::resize(cut, 1000));
    failure = {};
    QCOMPARE(reader.verify(native(cut), bytes.size(), checksum, {}, failure, &ahead),
             FileCopy::FileCopier::Result::Failed);
    QVERIFY(failure.errorText.contains(QLatin1String("1000")));
}

QTEST_MAIN(TestReadAhead)
#include "tst_readAhead.moc"
