#include "chapters/documents/nyjegyz.h"

#include "chapters/documents/documenttext.h"
#include "platform/text/numberformat.h"

using namespace Qt::StringLiterals;

namespace chapters {

using namespace documents;

namespace {

constexpr int kNameWidth = 50;
/// The vote column ends here: a blank, the name's 50 columns and the vote's 5.
constexpr int kVoteEnd = 1 + kNameWidth + 5;
const QString kRule = QString(75, u'=');

bool named(const WorkArea& a)
{
    return !a.text(u"nev"_s).trimmed().isEmpty();
}

/// One attendee: the name from the second column, the vote ending in the vote column. A vote
/// wider than its column takes the blanks of the name before it, or stands after a blank.
QString attendeeLine(const QString& name, const QString& vote)
{
    const QString left = u' ' + name.trimmed();
    const int room = kVoteEnd - int(vote.size());
    return left.size() <= room ? left.leftJustified(room) + vote : left + u' ' + vote;
}

/// The name of the meeting that decides, by the legal form.
QString meetingBody(const WorkArea& bemutat, const WorkArea& jegyzk)
{
    switch (answer(bemutat, u"mform"_s)) {
    case 2:
    case 3:
    case 6:
    case 9:
        return u"közgyűlés"_s;
    case 4:
    case 5:
        return u"tagok gyűlése"_s;
    case 7: {
        // The screen fills the name in when it opens; a record it never saw has none.
        const QString body = jegyzk.text(u"etaggy"_s).trimmed();
        return body.isEmpty() ? u"taggyűlés"_s : body;
    }
    default:
        return u"taggyűlés"_s;
    }
}

/// The votes for and against: whole numbers when both are whole, otherwise both with two
/// decimals.
QString voteSentence(const WorkArea& bemutat, const WorkArea& jegyzk)
{
    const Decimal igen = jegyzk.number(u"igen"_s);
    const Decimal nem = jegyzk.number(u"nem"_s);
    const bool whole = igen.rounded(0) == igen && nem.rounded(0) == nem;
    const auto votes = [&](Decimal v) {
        return text::formatNumber(v, whole ? 0 : 2, text::Grouping::None);
    };
    return u"A "_s + meetingBody(bemutat, jegyzk) + u" a határozatot "_s + votes(igen) +
           u" igen szavazattal és "_s + votes(nem) + u" nem szavazattal fogadta el."_s;
}

void attendance(printing::TextRun& run, const WorkArea& jegyzk, const WorkArea& bemutat,
                const WorkArea& obradat)
{
    WorkArea& kepvis2 = run.table(u"kepvis2"_s);
    const bool shares = answer(jegyzk, u"szavtip"_s) == 1;
    QStringList lines;
    Decimal total;
    for (kepvis2.goTop(); !kepvis2.eof(); kepvis2.skip()) {
        if (!named(kepvis2))
            continue;
        const Decimal vote = kepvis2.number(u"szarany"_s);
        total += vote;
        lines << attendeeLine(kepvis2.text(u"nev"_s), voteColumn(vote, shares));
    }
    if (lines.isEmpty())
        return;
    const qsizetype attendees = lines.size();

    printing::SectionWriter& out = run.out();
    out.kim = u"Jelen vannak:"_s + crlf;
    out.szakaszirAs(u"9102"_s);

    const QString name = signatoryName(obradat);
    if (jegyzk.logical(u"vanugyv"_s) && !name.isEmpty())
        lines << u' ' + name + u" (ügyvezető) "_s;
    const QString auditor = bemutat.text(u"kvnev"_s).trimmed();
    if (jegyzk.logical(u"vankv"_s) && !auditor.isEmpty())
        lines << u' ' + auditor + u" (könyvvizsgáló) "_s;
    if (attendees > 1) {
        const QString label =
            shares ? u" Szavazati arány összesen:"_s : u" Szavazatok száma összesen:"_s;
        lines << kRule << label + voteColumn(total, shares).rightJustified(kVoteEnd - label.size());
    }
    // The header lines end where their text ends: a stored line keeps no trailing blank.
    out.vcs1 =
        shares ? u"            Név                               Szavazat (%)         Aláírás"_s
               : u"            Név                                 Szavazat           Aláírás"_s;
    out.vcs2 = kRule;
    out.kim = lines.join(crlf) + crlf;
    out.szakaszirAs(u"9103"_s);
}

QString closing(const WorkArea& jegyzk, const WorkArea& bemutat)
{
    QString t = crlf;
    t += memoBlock(jegyzk, u"sz2"_s, 1);
    t += memoBlock(jegyzk, u"sz3"_s, 2);
    t += memoBlock(jegyzk, u"sz4"_s, 1);
    t += memoBlock(jegyzk, u"sz5"_s, 1);
    t += memoBlock(jegyzk, u"sz6"_s, 2);
    t += u"A napirendi pontokat megtárgyalták a jelenlévők és a következő, "_s +
         resolutionNumber(jegyzk) + u" számú határozatot hozták."_s + crlf;
    t += memoBlock(jegyzk, u"sz7"_s, 2);
    t += voteSentence(bemutat, jegyzk) + crlf;
    if (answer(bemutat, u"mform"_s) == 1)
        t += (answer(jegyzk, u"tobbv"_s) == 1
                  ? u"A határozatot az ügyvezető a cég székhelyén található határozatok könyvébe "
                    "köteles bevezetni."_s
                  : u"A határozatot az ügyvezetők a cég székhelyén található határozatok "
                    "könyvébe kötelesek bevezetni."_s) +
             crlf;
    t += crlf + u"  kmf."_s + crlf;
    t += u"        ......................               ......................"_s + crlf;
    t += u"           jegyzőkönyvvezető                 jegyzőkönyv-hitelesítő"_s + crlf;
    return t;
}

} // namespace

void nyjegyz(printing::TextRun& run)
{
    printing::SectionWriter& out = startSection(run);
    const WorkArea& jegyzk = record(run, u"jegyzk"_s);
    const WorkArea& bemutat = record(run, u"bemutat"_s);
    const WorkArea& obradat = record(run, u"obradat"_s);

    out.kim = crlf + blanks(29) + u"J E G Y Z Ő K Ö N Y V"_s + lineEnds(2) +
              memoBlock(jegyzk, u"sz1"_s, 1);
    out.szakaszirAs(u"9101"_s);
    attendance(run, jegyzk, bemutat, obradat);
    out.kim = closing(jegyzk, bemutat);
    out.szakaszirAs(u"9104"_s);
}

printing::ChapterProgram nyjegyzProgram()
{
    return {u"91"_s,
            u"nyjegyz"_s,
            nyjegyz,
            {{u"kepvis2"_s, u"nev"_s}},
            {u"jegyzk"_s, u"kepvis2"_s, u"bemutat"_s, u"obradat"_s}};
}

} // namespace chapters
