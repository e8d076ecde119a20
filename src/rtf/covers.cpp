// The three covers and the running header and footer.

#include "rtf/docwriters.h"

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

/// The company, its address and its three numbers, in the covers' large bold type.
void coverHead(DocContext& c)
{
    RtfWriter& w = c.w;
    tbl::WorkArea& ceg = c.ceg;
    w.valtforma(u"s1"_s, u"ql"_s, {}, u"fs20"_s, u"b"_s);
    w.szovegny(ceg.text(u"vnev"_s).trimmed());
    w.usor(1);
    w.valtforma({}, {}, {}, u"fs14"_s, {});
    // The postal code keeps its four places.
    w.szovegny(ceg.text(u"irszam"_s).leftJustified(4, u' ') + u' ' +
               ceg.text(u"varos"_s).trimmed() + u", "_s + ceg.text(u"cim"_s).trimmed());
    w.usor(4);
    w.szovegny(taxNumber(ceg.text(u"adoszam"_s)));
    w.usor(1);
    w.szovegny(registrationNumber(ceg.text(u"cegjegy"_s)));
    w.usor(1);
    w.szovegny(statisticalNumber(ceg.text(u"ksh"_s)));
    w.usor(8);
}

// Closes each of the three covers; the second line is the document title from the run's options.
void credits(DocContext& c)
{
    c.w.valtforma({}, u"ql"_s, {}, u"fs9"_s, {});
    c.w.szovegny(u"Készült a Halvenor Kft. "_s);
    c.w.usor(1);
    c.w.szovegny(c.o.title);
}

// Exactly "1" after trimming means simplified; other values, an empty one included, give the
// wording of the full annual report.
bool simplified(DocContext& c)
{
    return c.ceg.text(u"beszmod"_s).trimmed() == u"1"_s;
}

} // namespace

// The notes' cover takes the year and the signing date from the options, and the company data and
// audit answer from the open records.
void fedolap(DocContext& c)
{
    RtfWriter& w = c.w;
    coverHead(c);
    w.valtforma({}, {}, u"qc"_s, u"fs26"_s, {});
    w.szovegny(u"KIEGÉSZÍTŐ MELLÉKLET"_s);
    w.usor(2);
    w.valtforma({}, {}, {}, u"fs24"_s, {});
    w.szovegny(QString::number(c.o.pev) + u". évi"_s);
    w.usor(2);
    w.szovegny((simplified(c) ? u"egyszerűsített éves"_s : u"éves"_s) + u" beszámolóhoz"_s);
    w.usor(5);
    w.valtforma({}, u"ql"_s, {}, u"fs12"_s, {});
    w.szovegny(c.ceg.text(u"varos"_s).trimmed() + u", "_s + datum(c.o.nydat) + u'.');
    w.usor(3);
    c.t.talair1(u"cégszerű aláírás"_s);
    w.usor(2);
    w.valtforma({}, u"ql"_s, {}, {}, {});
    // Without the answer 2 an empty text is still written, so the calls around it, and with them
    // the layout below, stay the same.
    w.szovegny(c.bemutat.number(u"beszell"_s) == 2
                   ? u"A közzétett adatok könyvvizsgálattal nincsenek alátámasztva."_s
                   : QString());
    w.usor(3);
    credits(c);
    // The page is broken before the format is reset, so the reset applies to the text of the next
    // page.
    w.oldaltores();
    w.valtforma(u"s0"_s, u"pard"_s, {}, {}, {});
}

// The report's cover dates itself from `vdat` of the bemutat record, not from the options. It ends
// without a page break, unlike the other two covers.
void fedolap2(DocContext& c)
{
    RtfWriter& w = c.w;
    coverHead(c);
    w.valtforma({}, {}, u"qc"_s, u"fs26"_s, {});
    w.szovegny((simplified(c) ? u"EGYSZERŰSÍTETT ÉVES"_s : u"ÉVES"_s) + u" BESZÁMOLÓ"_s);
    w.usor(3);
    w.valtforma({}, {}, u"qc"_s, u"fs24"_s, {});
    w.szovegny(datum(c.bemutat.date(u"vdat"_s)));
    w.usor(7);
    c.t.talair1(u"cégszerű aláírás"_s);
    w.usor(5);
    credits(c);
    w.valtforma(u"s0"_s, u"pard"_s, {}, {}, {});
}

// Shares the head and credits with the other covers, but its wording does not depend on
// simplified().
void fedolapu(DocContext& c)
{
    RtfWriter& w = c.w;
    coverHead(c);
    w.valtforma({}, {}, u"qc"_s, u"fs26"_s, {});
    w.szovegny(u"ÜZLETI JELENTÉS"_s);
    w.usor(3);
    w.valtforma({}, {}, u"qc"_s, u"fs18"_s, {});
    w.szovegny(datum(c.o.nydat) + u'.');
    w.usor(7);
    w.usor(7);
    credits(c);
    w.oldaltores();
    w.valtforma(u"s0"_s, u"pard"_s, {}, {}, {});
}

// The company name is passed on untrimmed; the two option texts are trimmed and joined with a
// comma, as in "X, Y".
void fejlab(DocContext& c, const QString& title)
{
    c.w.fejlab(title, c.ceg.text(u"vnev"_s), c.o.hasznk.trimmed() + u", "_s + c.o.hasznv.trimmed());
}

} // namespace rtf
