// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line's files share: the command object and the helpers
// that print. Not for use outside cli/.

#include "card/BrDrive.h"
#include "card/CardInfo.h"
#include "card/SongFolderFiles.h"
#include "cli/CommandLine.h"
#include "cli/TerminalProgress.h"
#include "cli/VisibleText.h"
#include "common/CorvaneError.h"
#include "common/Messages.h"
#include "common/SettingsStore.h"
#include "common/TextHelpers.h"
#include "library/BackupVerification.h"
#include "library/PlacesVerification.h"
#include "library/SongBackups.h"
#include "library/SongStates.h"
#include "platform/FolderListing.h"
#include "platform/RunTime.h"
#include "platform/Volumes.h"
#include "transfer/BackupJob.h"
#include "transfer/BackupRepair.h"
#include "transfer/BatchBackup.h"
#include "transfer/BatchRestore.h"
#include "transfer/BatchTransfer.h"
#include "transfer/RestoreJob.h"
#include "transfer/SongTransfers.h"
#include "transfer/Staging.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

namespace CommandLineInternal {

// Wrong use or bad input, found before anything was written: one line on
// stderr and exit status 2.
struct UsageError {
    QString message;
};

QString terminalText(const QString &text);
QString oneLine(const QString &text);
// Writes a plain text (control characters other than line feeds shown as
// escapes) or JSON; a failed write of stdout is remembered.
void writeTo(FILE *stream, const QString &text);
// The error of the first write to stdout that failed, also of what was
// still buffered; 0 when everything arrived.
int outputFailure();
QString table(const QStringList &headings, const QList<QStringList> &rows, const QList<int> &rightAligned);
bool isBrCard(const Volume &volume);
// A song's state in a listing: where it is safe, or that it is not.
QString stateText(const SongStateResult &state);
QString freeText(qint64 freeBytes);

// The card's song information readers report through the message seam;
// here that is stderr.
class StderrMessages : public MessagePresenter
{
public:
    void show(Kind, const QString &text) override
    {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + oneLine(text) + u'\n');
        ++shown;
    }
    int shown = 0;
};

class CommandLine
{
public:
    explicit CommandLine(const QStringList &arguments);
    int run();

private:
    // The command `command` with the options that go with it; usage errors
    // name the command (or the option) that the one refused conflicts with.
    int runCommand(const QString &command);
    // cards, songs or backups with --names.
    int namesCommand(const QString &command);
    // Usage errors unless `used` (the command as far as it decides what may
    // follow: "songs", "backup --new") is given without an operand, without
    // `options`.
    void takesNoOperand(const QString &used) const;
    void refuseOptions(const QList<const QCommandLineOption *> &options, const QString &used) const;
    int cards();
    int songs();
    // status: the card's verdict; exit 0 only when every song is safe.
    int status();
    int backups();
    int backup();
    int restore();
    RestoreTexts restoreTexts(const QString &storedName, const QString &source, const QString &backupName) const;
    // restore with several backups, --card-of or --in-song-order.
    int restoreSeveral();
    int backupNew();
    // Runs a batch, printing each song as it ends and the summary.
    int runBatch(const BatchSetup &setup, const std::vector<BatchSong> &songs);
    // The backups named on the command line, each in the library or the
    // second place (a usage error names one in neither); empty for all.
    QStringList backupNames(const QString &library, const QString &place) const;
    // The check of both places with the progress line; cancelled on Ctrl-C.
    PlacesVerification checkPlaces(const QString &library, const QString &place, const QStringList &names) const;
    int verify();
    // repair: every backup damaged or missing in one place mended from the other.
    int repair();
    int reportRepairs(const PlacesVerification &found, const RepairRun &run, const QJsonArray &repairs);
    // second-copy: every pending second copy, or with --set the choice of the second place.
    int secondCopy();
    int setSecondPlace();
    // The second place for a backup: --second-copy, else the window's
    // setting; empty when neither names one.
    QString secondPlace() const;
    // cards, songs and backups with --names: only the names, each ended by
    // a NUL byte, read without changing anything (shell completion).
    int names(const QString &command);

    // The states of the card's songs against the library; empty, said on
    // stderr, when the work was cancelled before every song was compared.
    std::optional<std::vector<SongStateResult>> songStates(const Dravelle_Info &card, const QString &library) const;
    QJsonObject transferJson(QJsonObject result, const TransferReport &report, const CopyOutcome &outcome) const;

    QString libraryDir(bool mustExist = true) const;
    // What the card is wanted for. A listing without --card takes the card
    // the window would show; a transfer never guesses between two cards.
    enum class CardUse { List, Transfer };
    Volume cardVolume(CardUse use) const;
    QString modelOf(const Volume &volume, const Dravelle_Info &card) const;
    const SongListItem &findSong(const Dravelle_Info &card, const QString &wanted) const;

    CopyOutcome copy(const QString &shownName, const QString &source, const QString &destination, bool rescue = false);
    void printJson(const QJsonObject &object) const;
    int reportTransfer(QJsonObject result, const TransferReport &report, const CopyOutcome &outcome,
                       const QString &heading);

    QStringList m_arguments;
    QCommandLineParser m_parser;
    // The options' descriptions show in --help; the value names (DIR, NAME,
    // ...) stay as they are, as the manual page names them.
    QCommandLineOption m_json{QStringLiteral("json"),
                              QCoreApplication::translate("CommandLine", "Print machine-readable JSON on stdout.")};
    QCommandLineOption m_library{
        QStringLiteral("library"),
        QCoreApplication::translate("CommandLine", "The song library folder (default: the window's setting)."),
        QStringLiteral("DIR")};
    QCommandLineOption m_card{
        QStringLiteral("card"),
        QCoreApplication::translate("CommandLine",
                                    "The BR card: its folder or its volume label (default: the card found)."),
        QStringLiteral("PATH|LABEL")};
    QCommandLineOption m_as{QStringLiteral("as"),
                            QCoreApplication::translate("CommandLine", "backup: the backup's folder name."),
                            QStringLiteral("NAME")};
    QCommandLineOption m_name{
        QStringLiteral("name"),
        //: 8 is the most characters a song name holds on the recorder.
        QCoreApplication::translate("CommandLine",
                                    "restore: the song name to write (8 characters; kept when not given)."),
        QStringLiteral("SONGNAME")};
    QCommandLineOption m_title{QStringLiteral("title"),
                               QCoreApplication::translate("CommandLine", "restore: the song's title."),
                               QStringLiteral("TEXT")};
    QCommandLineOption m_new{
        QStringLiteral("new"),
        //: "backed up" is a song's state as the songs command shows it.
        QCoreApplication::translate("CommandLine",
                                    "backup: every song that is not safely backed up (any state but \"backed up\").")};
    QCommandLineOption m_checksum{
        QStringLiteral("checksum"),
        QCoreApplication::translate("CommandLine",
                                    "songs, backup --new: compare the songs' checksums with the backups' "
                                    "instead of names, sizes and times (reads every card song).")};
    QCommandLineOption m_evenIfDamaged{
        QStringLiteral("even-if-damaged"),
        QCoreApplication::translate("CommandLine",
                                    "restore: restore a backup that no longer holds what its "
                                    "manifest records, as it is now.")};
    QCommandLineOption m_rescue{
        QStringLiteral("rescue"),
        QCoreApplication::translate("CommandLine",
                                    "backup: when the card cannot be read in places, save what can be read as a "
                                    "rescued backup that lists what was lost, instead of failing. restore: restore "
                                    "a rescued backup as it is, with silence in its gaps.")};
    QCommandLineOption m_cardOf{
        QStringLiteral("card-of"),
        QCoreApplication::translate("CommandLine",
                                    "restore: every backup made of the card of that volume label, in "
                                    "song order."),
        QStringLiteral("LABEL")};
    QCommandLineOption m_inSongOrder{
        QStringLiteral("in-song-order"),
        QCoreApplication::translate("CommandLine",
                                    "restore: the backups in the order of the song folders they were "
                                    "made of, then by date, instead of the order given.")};
    QCommandLineOption m_names{
        QStringLiteral("names"),
        //: NUL is the zero byte that ends each name, as shell completion reads them.
        QCoreApplication::translate("CommandLine",
                                    "cards, songs, backups: only the labels, song folders or backup names, "
                                    "each ended by a NUL byte; changes nothing (for shell completion).")};
    QCommandLineOption m_set{
        QStringLiteral("set"),
        QCoreApplication::translate("CommandLine",
                                    "second-copy: choose this existing folder as the second place (it is marked "
                                    "and stored as the window's setting)."),
        QStringLiteral("PATH")};
    QCommandLineOption m_secondCopy{
        QStringLiteral("second-copy"),
        QCoreApplication::translate("CommandLine",
                                    "backup, restore, songs, verify, repair, second-copy: the second place (default: "
                                    "the window's setting); it must have been chosen with second-copy --set."),
        QStringLiteral("PATH")};
    bool m_asJson = false;
};

}  // namespace CommandLineInternal
