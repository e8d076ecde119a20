/*
 * Builds the nine input pages of the business report and keeps their texts in step with the
 * answers. A page pairs questions with memos; an answer calls `rebuild`, which has the logic read
 * the current data, lets `businessText` compose the wording and writes it over the memo. The
 * headcounts and the web address reach the same path through `RecordFields::stored`, connected in
 * `rules`. `prepare` checks the kind of report first and then fills only the texts that are blank.
 * A memo's name ties the parts together: it is the record's field, the key of its hint and the
 * argument that picks the text.
 */
#include "chapters/documents/k23uzlj.h"

#include "chapters/documents/docscreencore.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/recordfields.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "shell/routines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters::documents {

namespace {

/// When a topic's hint shows.
enum class Hint
{
    // Shown whatever the answer; a topic without a question needs this value for its hint to
    // appear at all.
    Always,
    OnSecond, ///< while the question is answered 2
};

/// A question of a topic, its text and the hint under it.
struct Topic
{
    QString field; ///< the question's; empty for a text without one
    QString text;
    QStringList options;
    QString memo;
    QString hint;
    // A topic listed without this value waits for answer 2 before it shows its hint.
    Hint shown = Hint::OnSecond;
};

/// A page of the report: its heading and topics; an answer writes its text again at once.
class TopicPage : public ScreenPage<k23uzlj>
{
public:
    // Keeps its own copy of the topics, because `buildPages` passes a temporary list and `refresh`
    // reads them long after the constructor has returned.
    TopicPage(k23uzlj& s, int n, const QString& heading, const QList<Topic>& topics)
        : ScreenPage(s, n), m_topics(topics)
    {
        column()->addWidget(label(heading));
        // The two lists run in parallel, one entry per topic, so an index stands for both a
        // question and its text. A topic without a question puts a null into `boxes` to keep them
        // aligned.
        QList<QWidget*> boxes;
        QList<MemoEditor*> memos;
        for (const Topic& t : topics) {
            Question* q = nullptr;
            if (!t.field.isEmpty()) {
                q = question(t.field, t.text, t.options);
                // `t` is captured by value, as the reference would outlive the list it points
                // into. `refresh` is virtual, so on page 9 an answer also shows or hides the row
                // of the web address.
                connect(q, &Question::answered, this, [this, &s, t](int, bool byClick) {
                    s.rebuild(t.memo, byClick);
                    refresh();
                });
            }
            boxes << (q ? static_cast<QWidget*>(q->box()) : nullptr);
            memos << addTopicMemo(s, t);
        }
        // Up at the very start of a text goes to its question, Enter to the next one; where
        // there is none, to "Kész / Lapoz".
        for (qsizetype i = 0; i < memos.size(); ++i) {
            // On page 2 `boxes` holds null and then the box of `lenyeges`. The text `altsz`
            // therefore goes up to the command button and on to `lenyeges`, while `lenysz` goes up
            // to `lenyeges` and on to the button.
            QWidget* up = boxes.at(i) ? boxes.at(i) : s.command1();
            QWidget* next =
                i + 1 < boxes.size() && boxes.at(i + 1) ? boxes.at(i + 1) : s.command1();
            memos.at(i)->setMoves(up, next);
        }
        column()->addStretch();
        // Page 1 has a text but no question, so the focus starts in the editor. The page needs at
        // least one topic, since the first memo is used without a check.
        setFirstInput(boxes.value(0) ? boxes.value(0) : memos.value(0)->edit());
    }
    void refresh() override
    {
        // The field's name is tested before the record is read, as a topic without a question has
        // no number to look up. Topics without a hint are not in `m_hints` and are passed over.
        for (const Topic& t : m_topics)
            if (QLabel* hint = m_hints.value(t.memo))
                hint->setVisible(t.shown == Hint::Always ||
                                 (!t.field.isEmpty() && fields().number(t.field) == 2));
    }

protected:
    MemoEditor* addTopicMemo(k23uzlj& s, const Topic& t)
    {
        MemoEditor* m = memo(t.memo);
        // `fejlsz` has no standard text: `businessText` would return an empty string for it, so it
        // gets no builder.
        if (t.memo != u"fejlsz"_s) {
            const QString field = t.memo;
            addKitolt(m, [&s, field] { return s.build(field); });
        }
        if (!t.hint.isEmpty()) {
            QLabel* hint = label(t.hint);
            hint->setObjectName(t.memo + u"_tipp"_s);
            column()->addWidget(hint);
            // The key is the memo's name and not the question's, because a text without a question
            // can have a hint too.
            m_hints.insert(t.memo, hint);
        }
        return m;
    }

    QList<Topic> m_topics;
    QMap<QString, QLabel*> m_hints;
};

/// Page 4: who is employed, the headcounts and their expected change.
class EmploymentPage : public ScreenPage<k23uzlj>
{
public:
    explicit EmploymentPage(k23uzlj& s) : ScreenPage(s, 4)
    {
        column()->addWidget(label(u"Foglalkoztatáspolitika"_s));
        column()->addWidget(label(u"Foglalkoztatott csoportok:"_s));
        const std::pair<const char16_t*, const char16_t*> groups[] = {
            {u"mv", u"munkavállalók (munkaviszony)"},
            {u"tag", u"tagok"},
            {u"efog", u"egyszerűsített foglalkoztatottakat"},
            {u"egyeb", u"egyéb munkavégzésre irányuló jogviszony (megbízási szerződés)"},
        };
        for (const auto& [field, caption] : groups) {
            QCheckBox* box = check(QString::fromUtf16(field), QString::fromUtf16(caption));
            // `clicked` comes from the user and not from `setChecked`, so a box set by the program
            // does not overwrite a text the user has edited.
            connect(box, &QCheckBox::clicked, this, [&s] { s.rebuild(u"foglsz"_s, true); });
        }
        auto* grid = new QGridLayout;
        const std::pair<const char16_t*, const char16_t*> counts[] = {
            {u"lf", u"Munkaviszonyban állók a mérleg fordulónapján:"},
            {u"lt", u"Átlagos statisztikai állományi létszám tárgyévben:"},
            {u"le", u"Átlagos statisztikai állományi létszám előző évben:"},
        };
        int row = 0;
        for (const auto& [field, caption] : counts) {
            auto* box = new AmountBox(6, 0, widget());
            box->setObjectName(QString::fromUtf16(field));
            box->setNegativesAllowed(false);
            fields().bindAmount(box, QString::fromUtf16(field));
            grid->addWidget(label(QString::fromUtf16(caption)), row, 0);
            grid->addWidget(box, row, 1);
            grid->addWidget(label(u"fő"_s), row, 2);
            if (!m_first)
                m_first = box;
            ++row;
        }
        // The empty fourth column takes the spare width, which keeps the caption, the box and the
        // unit side by side.
        grid->setColumnStretch(3, 1);
        column()->addLayout(grid);
        Question* valt = question(u"valt"_s, u"Várható változás a létszámban?"_s,
                                  {u"1. nem változik"_s, u"2. nő"_s, u"3. csökken"_s});
        // The question, the four check boxes and the three headcounts all feed the one text
        // `foglsz`; a change to one of them composes the whole text again.
        connect(valt, &Question::answered, this,
                [&s](int, bool byClick) { s.rebuild(u"foglsz"_s, byClick); });
        MemoEditor* foglsz = memo(u"foglsz"_s);
        addKitolt(foglsz, [&s] { return s.build(u"foglsz"_s); });
        foglsz->setMoves(valt->box(), s.command1());
        column()->addStretch();
        setFirstInput(m_first);
    }

private:
    QWidget* m_first = nullptr;
};

/// Page 9: how the report is published, with the web page's address.
class PublicationPage : public TopicPage
{
public:
    explicit PublicationPage(k23uzlj& s)
        : TopicPage(s, 9, u"Közzététel"_s,
                    {{u"kozze"_s,
                      u"Üzleti jelentés közzétételének módja:"_s,
                      {u"1. nem teszi közzé"_s, u"2. saját weblapon teszi közzé"_s,
                       u"3. egyéb módon teszi közzé"_s},
                      u"kozzesz"_s,
                      u"Közzététel módja:"_s,
                      Hint::Always}})
    {
        auto* row = new QHBoxLayout;
        m_webLabel = label(u"Weblap elérhetősége:"_s);
        m_web = new InputBox(widget());
        m_web->setObjectName(u"web"_s);
        m_web->setMaxLength(100);
        fields().bind(m_web, u"web"_s);
        row->addWidget(m_webLabel);
        row->addWidget(m_web, 1);
        // Under the question, above its text.
        column()->insertLayout(2, row);
    }
    void refresh() override
    {
        TopicPage::refresh();
        // The address counts only for answer 2, the one case in which `publicationText` writes it
        // into the text.
        const bool own = fields().number(u"kozze"_s) == 2;
        m_webLabel->setVisible(own);
        m_web->setVisible(own);
    }

private:
    QLabel* m_webLabel = nullptr;
    InputBox* m_web = nullptr;
};

} // namespace

ChapterDef k23uzlj::definition()
{
    ChapterDef d =
        screenDef(u"k23uzlj"_s, u"Üzleti jelentés"_s, u"L01"_s, {u"96"_s}, {u"uzleti"_s});
    // Must agree with the pages numbered 1 to 9 that `buildPages` adds.
    d.pageCount = 9;
    d.preview = u"Nyomt.kép"_s;
    return d;
}

QString k23uzlj::build(const QString& memo) const
{
    // The report is read afresh at each call, so the text follows the record as it stands and
    // nothing has to be kept up to date between calls.
    return businessText(memo, logic().report());
}

void k23uzlj::rebuild(const QString& memo, bool focus)
{
    // The user's own wording is lost here. Where the standard text is empty, as for `kut` = 2,
    // this clears the memo for the user to write in.
    replaceText(memo, build(memo));
    if (focus)
        if (MemoEditor* m = this->memo(memo))
            m->edit()->setFocus();
}

bool k23uzlj::prepare()
{
    // Comes before the texts are filled, so a refused screen leaves the record's memos as they
    // were.
    if (!logic().annualReport())
        return false;
    // Filling only blank texts keeps the user's edits from one opening to the next. A text the
    // user emptied gets its standard wording back, unless the answer has none, as with `tel2` = 2.
    return nyithiba([&] {
        for (const QString& memo : standardMemos())
            if (blankText(fields().text(memo)))
                fields().store(memo, build(memo));
    });
}

void k23uzlj::buildPages()
{
    const QStringList noYes{u"1. nem"_s, u"2. igen"_s};
    // Empty braces for the field, the text and the options make a topic that is a memo alone.
    add(new TopicPage(*this, 1, u"Bevezető"_s, {{{}, {}, {}, u"bevsz"_s, {}}}));
    add(new TopicPage(
        *this, 2, u"Általános rész"_s,
        {{{}, {}, {}, u"altsz"_s, {}},
         {u"lenyeges"_s,
          u"Mérleg-fordulónap után tevékenységet érintő lényeges események bekövetkeztek?"_s,
          {u"1. Nem"_s, u"2. Igen"_s},
          u"lenysz"_s,
          u"Irja le az eseményeket!"_s}}));
    add(new TopicPage(*this, 3, u"Telephelyek bemutatása"_s,
                      {{u"tel1"_s,
                        u"A székhely"_s,
                        {u"1. saját tulajdonú ingatlan"_s, u"2. bérelt ingatlan"_s},
                        u"tel1sz"_s,
                        u"Mutassa be az ingatlant!"_s,
                        Hint::Always},
                       {u"tel2"_s,
                        u"További telephelyek"_s,
                        {u"1. nincsenek"_s, u"2. van(nak)"_s},
                        u"tel2sz"_s,
                        u"Telephelyek bemutatása"_s}}));
    add(new EmploymentPage(*this));
    add(new TopicPage(*this, 5, u"Kutatás, kísérleti fejlesztés"_s,
                      {{u"kut"_s, u"Kutatás, kísérleti fejlesztést végeznek?"_s, noYes, u"kutsz"_s,
                        u"Írja le a fejlesztést!"_s}}));
    add(new TopicPage(*this, 6, u"Környezetvédelem"_s,
                      {{u"korny"_s, u"Tevékenység során veszélyes anyagokat használ?"_s, noYes,
                        u"kornysz"_s, u"Részletezés:"_s}}));
    add(new TopicPage(*this, 7, u"Pénzügyi instrumentumok hasznosítása, kockázatkezelés"_s,
                      {{u"penz"_s,
                        u"Pénzügyi instrumentumokkal rendelkezik a társaság?"_s,
                        noYes,
                        u"penzsz"_s,
                        {}},
                       {u"ert"_s,
                        u"Valós értéken történő értékelést alkalmaz a társaság?"_s,
                        noYes,
                        u"ertsz"_s,
                        {}}}));
    add(new TopicPage(*this, 8, u"Várható fejlődés"_s,
                      {{{}, {}, {}, u"fejlsz"_s, u"Töltse ki a szövegrészt!"_s, Hint::Always}}));
    add(new PublicationPage(*this));
}

void k23uzlj::rules()
{
    // Brings the hints and the web address row in line with the stored answers before the user has
    // answered anything.
    for (int n = 1; n <= pageCount(); ++n)
        if (PageSteps* p = pageObject(n))
            p->refresh();
    // A headcount or the web page's address left after a change writes its text again; the
    // focus stays where the user is going.
    connect(&fields(), &RecordFields::stored, this, [this](const QString& field) {
        // Only these four fields are handled here, since questions and check boxes have their own
        // connections. None of them is a memo, so a text written by `rebuild` does not start
        // another round.
        if (field == u"lf"_s || field == u"lt"_s || field == u"le"_s)
            rebuild(u"foglsz"_s, false);
        else if (field == u"web"_s)
            rebuild(u"kozzesz"_s, false);
    });
}

void k23uzlj::previewActivated()
{
    DocScreen::previewActivated();
    // Set after the base class has done its part, so this caption is the one that stays.
    command2()->setText(u"Következő képernyő"_s);
}

} // namespace chapters::documents
