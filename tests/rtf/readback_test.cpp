// The files the writer makes, read back by the word processor the users open them with.
#include "officeconvert.h"
#include "rtf/tablecore.h"
#include "tempfolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using rtf::Markup;
using rtf::RtfTable;
using rtf::RtfWriter;

namespace {

/// Writes a whole document (prolog, body, closing brace) into `path`.
void writeDocument(const QString& path, const std::function<void(RtfWriter&, RtfTable&)>& body)
{
    // The file closes when this function returns, so its bytes are on disk before LibreOffice is
    // started. A failed ASSERT leaves only this function; the calling test goes on and fails later
    // at the read-back.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    RtfWriter w(&f);
    RtfTable t(w);
    // The order is fixed: beall() opens the outer group with "{\rtf1" and zar() writes the brace
    // that closes it, so the body has to come between them.
    w.beall();
    body(w, t);
    w.zar();
    ASSERT_TRUE(w.ok());
}

/// The documents' text as LibreOffice reads them, non-empty lines with blanks squeezed.
std::map<QString, QStringList> readBack(const QStringList& files)
{
    QString error;
    const auto texts = convertByOffice(files, u"txt:Text (encoded):UTF8"_s, u"txt"_s, &error);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
    // converter's message goes into the failure text.
    EXPECT_EQ(texts.size(), std::size_t(files.size())) << error.toStdString();
    std::map<QString, QStringList> out;
    for (const auto& [file, bytes] : texts) {
        QString text = QString::fromUtf8(bytes);
        // simplified() does not strip a byte order mark, so without this the first line would
        // never equal its expected text.
        if (text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        for (QString line : text.split(u'\n')) {
            // Splitting at LF leaves a CR at the end of lines ended by CR LF, and simplified()
            // takes it off too. A file with no text left gets no entry in the map.
            line = line.simplified();
            if (!line.isEmpty())
                out[file] << line;
        }
    }
    return out;
}

} // namespace

TEST(RtfReadBack, AccentsBracesAndTableCellsAsWritten)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    TempFolder dir;
    const QString accents = dir.file(u"ekezetek.rtf"_s);
    const QString odd = dir.file(u"furcsa.rtf"_s);

    writeDocument(accents, [](RtfWriter& w, RtfTable& t) {
        w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
        w.szovegny(u"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP árvíztűrő tükörfúrógép § 12."_s);
        w.usor(1);
        w.szovegny(u"Bär Straße € – „idézet”"_s);
        w.usor(1);
        // Markup typed by a user is text: the file stays whole and shows it.
        w.szovegny(u"{zárójel} C:\\EXP\\ \\par nem bekezdés }"_s);
        w.usor(1);
        // The blank line between CR LF pairs stands at the memo's end, so it is expected to vanish
        // and only two lines come back.
        w.szovegny(rtf::memtor_rtf(u"első sor\nmásodik {sor}\r\n\r\n"_s));
        w.usor(1);
        t.tcimsor(rtf::kLapszel, 0, 3, true);
        t.tszcim(u"Első"_s);
        t.tszcim(u"Második"_s);
        t.tszcim(u"Harmadik"_s);
        t.tsorveg();
        // Three right edges for three columns; the row must then get three cells before tsorveg().
        t.tkozsor(rtf::kLapszel, 0, 3, false, {1000, 6000, 9600});
        t.tszbal(u"1."_s);
        // The line break inside one cell comes back as two text lines, "Győr" and "Sopron".
        t.tszbal(Markup(u"Győr"_s) + Markup::word("line") + Markup(u"Sopron"_s));
        t.tszjobb(u"1.234 {ő}"_s);
        t.tsorveg();
        t.talair2(u"ügyvezető"_s, u"könyvvizsgáló"_s, false);
        w.szovegny(u"vége"_s);
    });

    writeDocument(odd, [](RtfWriter& w, RtfTable& t) {
        // The _s literal keeps its full length, so the embedded NUL does not end the string. The
        // control characters are dropped and the tab turns into one blank, which gives "abcdef g".
        w.szovegny(u"a\u0000b\u0001c\u001bd\u007fe\u0085f\tg"_s);
        w.usor(1);
        // The emoji is a whole surrogate pair and survives; the lone high half after it is read
        // back as U+FFFD.
        w.szovegny(u"arc \U0001F600 vége"_s + QChar(0xd800));
        w.usor(1);
        // A table row without columns and one with more cells than it declared.
        t.tkozsor(rtf::kLapszel, 0, 0, true);
        t.tsorveg();
        t.tkozsor(rtf::kLapszel, 0, 1, true);
        t.tszbal(u"egy"_s);
        t.tszbal(u"kettő"_s);
        t.tsorveg();
        // A blank style, a size without digits and an empty run must not spoil what follows, which
        // the last line "utolsó" proves.
        w.valtforma(u" "_s, {}, {}, u"fs"_s, {});
        w.szovegny(QString());
        w.szovegny(u"utolsó"_s);
        w.usor(1);
    });

    const std::map<QString, QStringList> texts = readBack({accents, odd});
    ASSERT_EQ(texts.size(), 2u);
    const QStringList& a = texts.at(accents);
    EXPECT_EQ(a, (QStringList{
                     u"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP árvíztűrő tükörfúrógép § 12."_s,
                     u"Bär Straße € – „idézet”"_s,
                     u"{zárójel} C:\\EXP\\ \\par nem bekezdés }"_s,
                     u"első sor"_s,
                     u"második {sor}"_s,
                     u"Első"_s,
                     u"Második"_s,
                     u"Harmadik"_s,
                     u"1."_s,
                     u"Győr"_s,
                     u"Sopron"_s,
                     u"1.234 {ő}"_s,
                     u"ügyvezető"_s,
                     u"könyvvizsgáló"_s,
                     u"vége"_s,
                 }))
        << a.join(u'|').toStdString();

    const QStringList& o = texts.at(odd);
    // The indexed checks below need these lines to exist.
    ASSERT_GE(o.size(), 3) << o.join(u'|').toStdString();
    EXPECT_EQ(o[0], u"abcdef g"_s);
    EXPECT_EQ(o[1], u"arc \U0001F600 vége\uFFFD"_s);
    // Only the declared cell's text is required; where the surplus cell ends up is left open.
    EXPECT_TRUE(o.join(u'|').contains(u"egy"_s)) << o.join(u'|').toStdString();
    EXPECT_EQ(o.back(), u"utolsó"_s);
}
