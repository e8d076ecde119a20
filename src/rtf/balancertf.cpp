// The drivers of chapters 3 and 4 of the notes as RTF: each writes its chapter's title and
// calls the section writers in the order the client's statement version gives.

#include "rtf/balancewriters.h"
#include "rtf/docwriters.h"

using namespace Qt::StringLiterals;

namespace rtf {

namespace {

// SkipEmptyParts keeps a doubled or trailing blank from giving an empty code. In the lists below,
// a literal that another one continues ends with a blank, because the compiler joins them and
// "32061" "31021" would otherwise become one code.
QStringList split(const char16_t* codes)
{
    return QString::fromUtf16(codes).split(u' ', Qt::SkipEmptyParts);
}

// Ends by setting justified, non-bold body text, so the first section after the title does not
// inherit the centred bold format.
void title(RtfWriter& w, const QString& style, const QString& text)
{
    w.usor(1);
    w.valtforma(style, u"qc"_s, {}, u"fs14"_s, u"b"_s);
    w.szovegny(text);
    w.usor(1);
    w.valtforma(style, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
}

} // namespace

// Both branches hold the same twenty entries in different order, between a shared head and tail. A
// code added to one branch alone would be dropped for clients on the other.
QStringList balanceNotesOrder(const QString& mmod16)
{
    QStringList out = split(u"31011 31031 31041 31051 31061 31071 31091 32031 32041 32051 32061 "
                            u"31021 31032 31042 31052 31062 31072 31101 32011 32021 31111 31081 "
                            u"31121 31122 dmerlv 33101 33111 31131 33121 33131 31082 31132 31141 "
                            u"31151 34041 34051 34061");
    // The match is exact after trimming: " A " counts, while "a" or an empty answer takes the
    // other order.
    if (mmod16.trimmed() == u"A"_s)
        out += split(u"34011 34021 34031 32071 32081 32091 32101 33001 33061 33041 33051 33021 "
                     u"dmerlsz 33011 33031 33091 33071 33081 34071 34081");
    else
        out += split(u"33021 dmerlsz 33011 33031 34071 34081 33041 33051 33061 33091 33071 "
                     u"33081 32071 32081 32091 32101 33001 34011 34021 34031");
    out += split(u"32111 32121 32131 34082 dmerl5");
    return out;
}

// Same pattern as balanceNotesOrder: the branches reorder one set of codes, and anything but "O"
// takes the second.
QStringList incomeNotesOrder(const QString& emod16)
{
    QStringList out = split(u"41031 41011 41021");
    if (emod16.trimmed() == u"O"_s)
        out += split(u"41041 41051 42041 41091 41061 41071 41081 41083 41111 41121 41131 41141 "
                     u"41151 41201 42011 41082 42021 42031 41101 42051");
    else
        out += split(u"41121 41131 41141 41151 41201 41091 41061 41071 41081 41083 41111 42011 "
                     u"41082 42021 42031 41101 42051 42041 41041 41051");
    out += split(u"42061 42071 42081");
    return out;
}

void dmerl(DocContext& c)
{
    // Each section writer opens the lists it reads and closes them again; the chapter's
    // answers stay open for all.
    OwnTable merlk(c.db, u"merlk"_s);
    // The writers read the current record of this one shared area, so it must stand on the first
    // record before the loop.
    merlk->goTop();
    title(c.w, u"s0"_s, u"Mérleghez kapcsolódó kiegészítések"_s);
    // The first two digits pick the writer, so 32071 goes to dmerl2. An entry that matches no
    // branch writes nothing, so a new family of codes needs its own branch here.
    for (const QString& call : balanceNotesOrder(c.ceg.text(u"mmod16"_s))) {
        if (call == u"dmerlv"_s)
            dmerlv(c, *merlk);
        else if (call == u"dmerlsz"_s)
            dmerlsz(c, *merlk);
        else if (call.startsWith(u"31"_s))
            dmerl1(c, *merlk, call);
        else if (call.startsWith(u"32"_s))
            dmerl2(c, *merlk, call);
        else if (call.startsWith(u"33"_s))
            dmerl3(c, *merlk, call);
        else if (call.startsWith(u"34"_s))
            dmerl4(c, *merlk, call);
        else if (call == u"dmerl5"_s)
            dmerl5(c, *merlk);
    }
}

void dered(DocContext& c)
{
    OwnTable eredmk(c.db, u"eredmk"_s);
    eredmk->goTop();
    title(c.w, {}, u"Eredménykimutatáshoz kapcsolódó kiegészítések"_s);
    // Here the last branch takes whatever does not start with 41, which in the present lists means
    // the 42 codes.
    for (const QString& code : incomeNotesOrder(c.ceg.text(u"emod16"_s))) {
        if (code.startsWith(u"41"_s))
            dered1(c, *eredmk, code);
        else
            dered2(c, *eredmk, code);
    }
}

} // namespace rtf
