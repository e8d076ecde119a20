/*
 * Decides whether the user must be asked before a bookkeeping file is read in a given code page,
 * and words the question. codePagesAccepted finds the files and gathers the evidence for each,
 * codePageQuestion weighs that evidence against the client's chosen layout, and uzen4 puts the two
 * resulting lines to the user. The chosen layout itself is never changed here; the answer only
 * allows or stops the take-over. Text files have no header, so their caller does the comparison
 * and textCodePageAccepted just asks.
 */
#include "clients/codepagelogic.h"

#include "shell/uzen.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

QString pageName(text::CodePage page)
{
    return page == text::CodePage::Cp1250 ? u"1250-es (Windows)"_s : u"852-es (DOS)"_s;
}

QString layoutName(xbase::Layout layout)
{
    return pageName(layout == xbase::Layout::Windows ? text::CodePage::Cp1250
                                                     : text::CodePage::Cp852);
}

constexpr char16_t kOwnPage[] = u"Átveszi az adatokat az állomány saját kódlapjával?";

QString chosenName(xbase::Layout chosen)
{
    return chosen == xbase::Layout::Windows ? u"Windows (1250-es kódlap)"_s
                                            : u"DOS (852-es kódlap)"_s;
}

} // namespace

QString codePageConflictText(const QString& file, xbase::Layout marked)
{
    return marked == xbase::Layout::Windows
               ? u"A(z) %1 állomány fejléce szerint 1250-es (Windows) kódlapú, a választott "
                 u"formátum DOS (852-es kódlap)."_s.arg(file)
               : u"A(z) %1 állomány fejléce szerint 852-es (DOS) kódlapú, a választott "
                 u"formátum Windows (1250-es kódlap)."_s.arg(file);
}

// The cases are tested from the most specific: a mark the letters contradict, a known mark, an
// unknown mark, then no mark. The belied case must come before the plain marked one, which would
// otherwise trust the header. In each case nullopt means that the file can be read without asking.
std::optional<QStringList>
codePageQuestion(const QString& file, const xbase::CodePageEvidence& evidence, xbase::Layout chosen)
{
    const xbase::Layout reading = evidence.reading(chosen);
    const QString own = QString::fromUtf16(kOwnPage);
    if (evidence.markBelied()) {
        // Asked as for an unmarked file: only when the letters are not the chosen layout's.
        if (reading == chosen)
            return std::nullopt;
        // The multi-argument arg() replaces all places in one pass, so a "%2" inside a file name
        // is not taken for a placeholder.
        return QStringList{
            u"A(z) %1 állomány fejléce szerint %2 kódlapú, de a szövege %3 "
            u"kódlapúnak látszik, a választott formátum %4."_s.arg(
                file, layoutName(*evidence.marked), layoutName(reading), chosenName(chosen)),
            own};
    }
    if (evidence.marked) {
        // Here the header agrees with the choice and the letters do not contradict it.
        if (*evidence.marked == chosen)
            return std::nullopt;
        return QStringList{codePageConflictText(file, *evidence.marked), own};
    }
    // An unknown mark is asked about even when the text reads as the chosen layout; only the
    // wording differs, offering the chosen format's page instead of the file's own.
    if (evidence.unknownMark()) {
        const std::optional<int> page = xbase::markedCodePage(evidence.mark);
        // Without a page number the raw mark is shown as two hex digits: 10 appears as "0Ah".
        const QString named =
            page ? QString::number(*page)
                 : u"jelzés: %1h"_s.arg(
                       QString::number(evidence.mark, 16).rightJustified(2, u'0').toUpper());
        const QString line =
            u"A(z) %1 állomány fejléce szerinti kódlap (%2) a program számára "
            u"ismeretlen, a választott formátum %3."_s.arg(file, named, chosenName(chosen));
        if (reading != chosen)
            return QStringList{
                line + u" A szövege %1 kódlapúnak látszik."_s.arg(layoutName(reading)), own};
        return QStringList{line, u"Átveszi az adatokat a választott formátum kódlapjával?"_s};
    }
    if (reading == chosen)
        return std::nullopt;
    return QStringList{u"A(z) %1 állomány fejléce nem jelöl kódlapot, de a szövege %2 "
                       u"kódlapúnak látszik, a választott formátum %3."_s.arg(
                           file, layoutName(reading), chosenName(chosen)),
                       own};
}

// Asks without comparing the two pages, so call it only once they are known to differ.
bool textCodePageAccepted(const QString& file, text::CodePage reads, text::CodePage expected)
{
    return uzen4(u"A(z) %1 állomány szövege %2 kódlapúnak látszik, a program %3 kódlappal "
                 u"olvasná."_s.arg(file, pageName(reads), pageName(expected)),
                 QString::fromUtf16(kOwnPage));
}

// Questions come one file at a time, folder by folder, and the first refusal ends the check,
// leaving later files unexamined. Blank folder entries and files that are not found count as
// accepted, so a true result does not mean that any file exists.
bool codePagesAccepted(const QStringList& folders, const QStringList& names, xbase::Layout chosen)
{
    for (const QString& folder : folders) {
        if (folder.trimmed().isEmpty())
            continue;
        for (const QString& name : names) {
            const std::optional<QString> path = xbase::findFile(folder.trimmed(), name);
            if (!path)
                continue;
            const std::optional<xbase::CodePageEvidence> evidence = xbase::codePageEvidence(*path);
            if (!evidence)
                continue; // the import's own reading tells what is wrong with it
            // The question shows the name as found on disk, without its folder, which may differ
            // in letter case from the name searched for.
            const std::optional<QStringList> question =
                codePageQuestion(QFileInfo(*path).fileName(), *evidence, chosen);
            if (question && !uzen4(question->value(0), question->value(1)))
                return false;
        }
    }
    return true;
}

} // namespace clients
