// SPDX-License-Identifier: GPL-3.0-or-later
// The second place: second-copy --set and second-copy.
#include "cli/CommandLineInternal.h"

#include "library/SecondPlace.h"
#include "transfer/SecondCopy.h"

namespace CommandLineInternal {

namespace {

// A relative path is taken from the current directory and its "." and ".." are folded, so "../b/"
// given in /home/a becomes /home/b. The result no longer depends on where a later run is started.
QString absoluteFolder(const QString &path)
{
    return ExcludeTrailingPathDelimiter(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
}

}  // namespace

// The option of this run wins over the stored place. An empty result means that no second place is
// set, which callers test with isEmpty(); an empty option is therefore refused rather than passed
// on as "none".
QString CommandLine::secondPlace() const
{
    if (!m_parser.isSet(m_secondCopy))
        return StoredSecondPlace();
    const QString place = m_parser.value(m_secondCopy);
    if (place.isEmpty())
        //: Keep "--second-copy".
        throw UsageError{QCoreApplication::translate("CommandLine", "--second-copy takes a folder.")};
    // A remote place goes through as typed: absoluteFolder() would take it for a relative path and
    // put the current directory in front of it.
    if (IsRemoteSecondPlace(place))
        return place;
    // Named or stored, it must carry the mark: CheckSecondPlace says so.
    return absoluteFolder(place);
}

int CommandLine::setSecondPlace()
{
    const QString given = m_parser.value(m_set);
    if (given.isEmpty())
        //: Keep "--set".
        throw UsageError{QCoreApplication::translate("CommandLine", "--set takes a folder.")};
    const QString place = IsRemoteSecondPlace(given) ? given : absoluteFolder(given);
    // Filled by ChooseSecondPlace() when it fails. SecondPlaceRefusal() is then asked only to sort
    // the failure into a usage error or a CorvaneError; the text shown is this one either way.
    QString error;
    if (!ChooseSecondPlace(place, libraryDir(false), &error)) {
        // A folder that cannot be chosen is the user's to mend; one that
        // cannot be marked is a failure of the disk.
        if (!SecondPlaceRefusal(place, libraryDir(false)).isEmpty())
            throw UsageError{error};
        throw CorvaneError(error);
    }
    //: %1 is the folder's path.
    writeTo(
        stdout,
        QCoreApplication::translate("CommandLine", "The second place is now %1: each backup gets a second copy there.")
                .arg(IsRemoteSecondPlace(place) ? place : QDir::toNativeSeparators(place))
            + u'\n');
    return ExitDone;
}

int CommandLine::secondCopy()
{
    if (m_parser.isSet(m_set)) {
        // setSecondPlace() answers in plain text only and takes its folder from --set, so neither
        // option would have an effect here.
        refuseOptions({&m_json, &m_secondCopy}, QStringLiteral("second-copy --set"));
        return setSecondPlace();
    }
    const QString library = libraryDir();
    const QString place = secondPlace();
    if (place.isEmpty())
        //: Keep the command line in it.
        throw UsageError{QCoreApplication::translate(
            "CommandLine", "No second place is set; choose one with: corvane-cli second-copy --set PATH")};
    QJsonArray copies;
    SecondCopyRunHooks hooks;
    hooks.cancelled = [] { return Interrupt::requested(); };
    hooks.copy = [](const PendingSecondCopy &backup, const QString &source, const QString &destination) {
        // Lives for one copy only: its destructor clears the line before the done hook writes the
        // report.
        TerminalProgress line(backup.name);
        return CopyInForeground(
            source, destination, [&](const CopyProgress &progress) { line.update(progress); },
            [] { return Interrupt::requested(); });
    };
    // Declared outside the hook because one line must last through many progress calls. It is made
    // at a backup's first upload progress and dropped in the done hook.
    std::unique_ptr<TerminalProgress> upload;
    hooks.uploadProgress = [&](const PendingSecondCopy &backup, const CopyProgress &progress) {
        if (!upload)
            upload = std::make_unique<TerminalProgress>(backup.name);
        upload->update(progress);
    };
    hooks.done = [&](const PendingSecondCopy &backup, const TransferResult &done) {
        // Must come before the report is written, so that the text starts on a cleared line. It
        // also gives the next backup a line with its own name and a clock starting at zero.
        upload.reset();
        const QJsonObject result{{QStringLiteral("kind"), QStringLiteral("second-copy")},
                                 {QStringLiteral("backup"), backup.name},
                                 {QStringLiteral("source"), backup.libraryFolder},
                                 {QStringLiteral("destination"), done.destination}};
        copies.append(transferJson(result, done.report, done.outcome));
        if (m_asJson)
            return;
        const QString heading =
            QStringLiteral("%1 -> %2")
                .arg(backup.name,
                     IsRemoteSecondPlace(place) ? done.destination : QDir::toNativeSeparators(done.destination));
        writeTo(done.report.succeeded ? stdout : stderr,
                VisibleText(heading) + u'\n' + terminalText(done.report.text) + u'\n');
    };
    SecondCopyRun run = MakePendingSecondCopies(library, place, hooks);
    // Set before the run is judged and described below, since both the exit status and the summary
    // are made from it.
    if (Interrupt::requested())
        run.cancelled = true;
    const bool succeeded = SecondCopyRunSucceeded(run);
    const QString summary = terminalText(SecondCopyRunText(run));
    if (m_asJson) {
        // Printed for a refused run too: "ready" is then false and "text" is the run's summary.
        printJson(QJsonObject{{QStringLiteral("secondPlace"), place},
                              {QStringLiteral("transfers"), copies},
                              {QStringLiteral("made"), run.made},
                              {QStringLiteral("failed"), run.failed},
                              {QStringLiteral("cancelled"), run.cancelled},
                              {QStringLiteral("ready"), run.refusal.isEmpty()},
                              {QStringLiteral("text"), summary}});
    } else if (run.refusal.isEmpty()) {
        writeTo(succeeded ? stdout : stderr, summary + u'\n');
    } else {
        writeTo(stderr, QStringLiteral("corvane-cli: ") + oneLine(summary) + u'\n');
    }
    return succeeded ? ExitDone : ExitFailed;
}

}  // namespace CommandLineInternal
