/*
 * Judges a chosen year and the build that wrote a client/year's data, and returns a verdict with
 * the lines to show; nothing is displayed here. judgeYear measures the year against the edition's
 * year ey, while judgeBuild compares the build as text with a lower limit, upper limits and a
 * table of ranges. When no rule applies, both return a default verdict, which lets the data
 * through. judgeBuild also reads pcver from the shared state, so its arguments alone do not fix
 * its result.
 */
#include "clients/open/buildcheck.h"

#include "clients/clientpaths.h"

#include "shell/state.h"

using namespace Qt::StringLiterals;

namespace clients {

// Chooses the wording only and does not judge: 1850 gives kBefore2000 and 25 gives kFourDigitYear,
// but so would a good year such as 2024. Call it only for a year that yearHasItsFolder has turned
// down.
QString badYearText(int year)
{
    return year >= 1000 && year < 2000 ? kBefore2000 : kFourDigitYear;
}

YearVerdict judgeYear(int year, int ey, const QString& contact)
{
    // Has to come first: a low year passes both later comparisons and would end in the plain Go at
    // the bottom.
    if (!yearHasItsFolder(year))
        return {YearAction::Refuse, {badYearText(year)}};
    if (year == ey + 1) {
        const QString next = QString::number(year);
        // The edition is the year's last two digits, filled with a zero where needed, and REZ:
        // 2025 gives 25REZ, 2105 gives 05REZ.
        const QString edition = QString::number(year % 100).rightJustified(2, u'0') + u"REZ"_s;
        const QString ask =
            contact.isEmpty()
                ? u"A %1 verzióról érdeklődjön a program forgalmazójánál!"_s.arg(edition)
                : u"A %1 verzióról érdeklődjön a %2 e-mail címen!"_s.arg(edition, contact);
        return {YearAction::Ask,
                {u"Az OBR rendszer és a jogszabályok változása miatt ezzel a verzióval nem "
                 u"készíthető el a %1. évi beszámoló!"_s.arg(next),
                 ask, u"Folytatja ezzel a verzióval?"_s}};
    }
    if (year > ey + 1)
        return {YearAction::Refuse,
                {u"Ez a verzió a %1. évről szóló beszámolóhoz készíti el a kiegészítő "
                 u"mellékletet."_s.arg(ey),
                 u"A %1 év beszámolóját már nem tudja elkészíteni ezzel a verzióval."_s.arg(
                     QString::number(year).rightJustified(4, u' ')),
                 u"Vásárolja meg a program frissítését!"_s}};
    // Reached by ey itself and by earlier years that have their own folder.
    return {};
}

namespace {

struct BuildRow
{
    const char* from; ///< inclusive, compared as text
    const char* to;   ///< inclusive
    BuildAction action;
    const char* line1;
    const char* line2; ///< nullptr: a one-line message
};

// Has no full stop, because the message for a newer build continues the sentence.
const QString kNotThisBuild = u"Az állományok nem ezzel a programverzióval lettek létrehozva"_s;
const QString kEnterTheRightOne = u"Lépjen be a megfelelő programba!"_s;

// Builds of earlier editions, in ascending order; the ranges do not overlap.
const BuildRow kRows[] = {
    {"400", "519", BuildAction::DeleteOffer,
     "Az állomány nem ezzel a verzióval készült. Lépjen ki és indítsa a korábbi verziót!", nullptr},
    {"520", "539", BuildAction::DeleteOffer,
     "Az állomány a program 2011-es verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz11.exe)!"},
    {"540", "559", BuildAction::DeleteOffer,
     "Az állomány a program 2012-es verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz12.exe)!"},
    {"560", "579", BuildAction::DeleteOffer,
     "Az állomány a program 2013-as verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz13.exe)!"},
    {"580", "599", BuildAction::DeleteOffer,
     "Az állomány a program 2014-es verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz14.exe)!"},
    {"600", "609", BuildAction::DeleteOffer,
     "Az állomány a program 15RI verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz15EB.exe)!"},
    {"620", "638", BuildAction::DeleteOffer,
     "Az állomány a program 16ZU verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (DEVOZU2/ebsz16EB.exe)!"},
    {"640", "678", BuildAction::DeleteOffer,
     "Az állomány a program 16ZIZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (asztalon levő ikon, vagy DEVOZU2/ebsz16OBR.exe)!"},
    {"680", "728", BuildAction::ConvertOffer,
     "Az állomány a program 17RAZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz17OBR.exe)!"},
    {"730", "758", BuildAction::ConvertOffer,
     "Az állomány a program 18RAR verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz18OBR.exe)!"},
    {"760", "778", BuildAction::ConvertOffer,
     "Az állomány a program 19ZAZ verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz19OBR.exe)!"},
    {"780", "799", BuildAction::ConvertOffer,
     "Az állomány a program 20RED verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz20OBR.exe)!"},
    {"800", "814", BuildAction::ConvertOffer,
     "Az állomány a program 21RER verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz21OBR.exe)!"},
    {"815", "829", BuildAction::ConvertOffer,
     "Az állomány a program 22VUV verziójával készült. Lépjen ki és ",
     "indítsa a megfelelő programot (ebsz22OBR.exe)!"},
};

} // namespace

// The limits are tested before the table, so a range never overrides them. Two upper limits apply
// together: with pcver 840, build 842 is refused although it is below 844, and 845 is refused
// whatever pcver is.
BuildVerdict judgeBuild(const QString& cverzio, int year, int ey)
{
    // Compared as the stored text, the way the build numbers have always been.
    const QString b = cverzio;
    // Text order agrees with number order only among values of three digits: "95" sorts after
    // "400" and "1000" before it. An empty value sorts below "400" and is refused here.
    if (b < u"400"_s)
        return {BuildAction::Refuse, {MessageKind::Uzen12, {kNotThisBuild, kEnterTheRightOne}}};
    // Data of a build newer than this program are never migrated: the newer
    // program may have changed them in ways this one cannot know.
    if (b > u"844"_s || b > state().pcver)
        return {BuildAction::Refuse,
                {MessageKind::Uzen12,
                 {kNotThisBuild + u", hanem egy újabb verzióval!"_s, kEnterTheRightOne}}};
    // At most one row can match. Builds between the ranges, such as 610 to 619 or 679, match none
    // and are accepted, and so are 830 to 844 when pcver is not lower.
    for (const BuildRow& r : kRows) {
        if (b < QLatin1String(r.from) || b > QLatin1String(r.to))
            continue;
        Message m;
        // The accented lines are decoded as UTF-8; from and to are plain digits, for which Latin-1
        // is enough.
        if (r.line2) {
            m = {MessageKind::Uzen12, {QString::fromUtf8(r.line1), QString::fromUtf8(r.line2)}};
        } else {
            m = {MessageKind::Uzen1, {QString::fromUtf8(r.line1)}};
        }
        BuildAction action = r.action;
        // Only the offer is dropped for another year, the row's message stays. With ey 2023, build
        // 700 gives ConvertOffer for 2023 and Refuse with the same text for 2022.
        if (year != ey)
            action = BuildAction::Refuse;
        return {action, m};
    }
    return {};
}

} // namespace clients
