// Pages 8 to 15 of `k04merl1`: financial assets with the results on securities, the two net
// summaries, environmental assets, the four impairments, revaluation and subordinated assets.

#include "chapters/balance/k04merl1pages.h"
#include "chapters/frame/listrows.h"

#include <QPlainTextEdit>

namespace balance {

namespace {

/// The sum of `field` over the rows `area` shows.
Decimal sumOf(WorkArea& area, const QString& field)
{
    Decimal total;
    for (area.goTop(); !area.eof(); area.skip())
        total += area.number(field);
    area.goTop();
    return total;
}

/// A row of read-only total boxes after a caption.
std::vector<AmountBox*> totalRow(QVBoxLayout* into, QWidget* parent, const QString& caption,
                                 const QString& name, int count, int width)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(caption, parent), 1, Qt::AlignRight);
    std::vector<AmountBox*> boxes;
    for (int i = 0; i < count; ++i) {
        boxes.push_back(totalBox(parent, width));
        boxes.back()->setObjectName(u"%1_%2"_s.arg(name).arg(i + 1));
        row->addWidget(boxes.back());
    }
    into->addLayout(row);
    return boxes;
}

/// Page 8: the financial assets' movements and the results on securities.
class FinancialPage : public SchedulePage
{
public:
    explicit FinancialPage(k04merl1& s) : SchedulePage(s, 8)
    {
        column()->addWidget(new QLabel(u"BEFEKTETETT PÉNZÜGYI ESZKÖZÖK"_s, widget()));
        column()->addWidget(new QLabel(u"Az értékek ezer Ft-ban megadva:"_s, widget()));
        GridTexts t;
        t.nameCaption = u"Befektetett pénzügyi eszközök"_s;
        t.totalCaption = u"Befektetett pénzügyi eszközök összesen  (e Ft):"_s;
        t.pickerStart = u"13"_s;
        t.question = u"Szeretné a számla alapján a többi oszlopot is kitölteni?"_s;
        t.clearButton = true;
        t.fourthColumn = false;
        t.nameHint = u"F1  -Főkönyvi számla nevének átvétele"_s;
        ScheduleGrid* g = addGrid(u'B', t);
        addRange(u"Fk számla (tól - ig):"_s, {into(u"Felvesz"_s, g)},
                 u"Több számla átvételekor a 9-re végződő főkönyvi számlákat nem veszi át."_s);

        column()->addWidget(new QLabel(u"ÉRTÉKPAPÍROK értékesítése, beváltása, törlesztése "
                                       u"kapcsán elszámolt ráfordítások, bevételek"_s,
                                       widget()));
        m_sold = list(u"ertekp"_s,
                      {GridColumn::ofField(u"nev"_s, u"Megnevezés"_s, 300).editing(),
                       GridColumn::ofField(u"raf"_s, u"Ráfordítás (ezer Ft)"_s, 130).editing(),
                       GridColumn::ofField(u"bev"_s, u"Bevétel (ezer Ft)"_s, 130).editing()},
                      u"nev"_s);
        m_sold->setObjectName(u"grid_ertekp"_s);
        m_sold->setEnterAppends(true);
        connect(m_sold, &chapters::PageList::committed, this, [this] { sums(); });
        m_totals = totalRow(column(), widget(), u"Ö s s z e s e n :"_s, u"ertekp"_s, 2, 10);
        auto* clear = new FocusButton(u"Összes sor törlése"_s, widget());
        clear->setObjectName(u"torol_ertekp"_s);
        clear->setFocusPolicy(Qt::ClickFocus);
        connect(clear, &QPushButton::clicked, this, [this] {
            WorkArea& a = logic().area(u"ertekp"_s);
            a.zap();
            a.appendBlank();
            m_sold->reload();
            sums();
        });
        column()->addWidget(clear, 0, Qt::AlignLeft);
        linkMoves(m_sold->grid());
        m_lowerStart = u"13"_s;
        m_upperStart = u"139"_s;
        m_sold->setMoves(g->list()->grid(), s.command1());
    }
    void entered() override
    {
        SchedulePage::entered();
        m_sold->entered();
        sums();
    }
    void left() override
    {
        SchedulePage::left();
        WorkArea& a = logic().area(u"ertekp"_s);
        a.deleteAll([](const WorkArea& r) {
            return r.text(u"nev"_s).trimmed().isEmpty() ||
                   (r.number(u"raf"_s).isZero() && r.number(u"bev"_s).isZero());
        });
        m_sold->reload();
        sums();
    }

private:
    void sums()
    {
        WorkArea& a = logic().area(u"ertekp"_s);
        m_totals[0]->setAmount(sumOf(a, u"raf"_s));
        m_totals[1]->setAmount(sumOf(a, u"bev"_s));
    }
    chapters::PageList* m_sold = nullptr;
    std::vector<AmountBox*> m_totals;
};

/// Pages 9 and 10: a net summary, rebuilt every time the page comes to the front.
class SummaryPage : public Page
{
public:
    SummaryPage(k04merl1& s, int n) : Page(s, n), m_intangible(n == 9)
    {
        column()->addWidget(new QLabel(m_intangible ? u"IMMATERIÁLIS JAVAK MOZGÁSA"_s
                                                    : u"TÁRGYI ESZKÖZÖK MOZGÁSA"_s,
                                       widget()));
        column()->addWidget(new QLabel(u"(Összefoglaló táblázat)"_s, widget()));
        m_question = question(m_intangible ? u"imosz"_s : u"teosz"_s,
                              u"Szerepeljen-e a szövegben?"_s, {u"1. nem"_s, u"2. igen"_s});
        refreshOn(m_question);
        m_block = new QWidget(widget());
        auto* inner = new QVBoxLayout(m_block);
        inner->setContentsMargins(0, 0, 0, 0);
        const QString table = m_intangible ? u"imo"_s : u"teo"_s;
        m_grid = new chapters::PageList(
            logic().area(table),
            {GridColumn::ofField(
                 u"eszkoz"_s, m_intangible ? u"Immateriális javak"_s : u"Tárgyi eszközök"_s, 300),
             GridColumn::ofField(u"bnyit"_s, u"Nyitó"_s, 100),
             GridColumn::ofField(u"bnov"_s, u"Növekedés"_s, 100),
             GridColumn::ofField(u"bcsok"_s, u"Csökkenés"_s, 100),
             GridColumn::ofField(u"bat"_s, u"Átsorolás"_s, 100),
             GridColumn::ofField(u"bzar"_s, u"Záró"_s, 100)},
            m_block);
        m_grid->setObjectName(u"grid_"_s + table);
        m_grid->setMoves(m_question->box(), s.command1());
        inner->addWidget(m_grid, 1);
        m_totals = totalRow(inner, m_block,
                            m_intangible ? u"Immateriális javak nettó összesen  (e Ft):  "_s
                                         : u"Tárgyi eszközök nettó összesen  (e Ft):  "_s,
                            table, 5, 9);
        column()->addWidget(m_block, 1);
    }
    QWidget* firstInput() const override { return m_question->box(); }
    void entered() override
    {
        rebuildSummary(logic().areas(), m_intangible ? Summary::Intangible : Summary::Tangible);
        m_grid->reload();
        const Totals t = tableTotals(logic().area(m_intangible ? u"imo"_s : u"teo"_s));
        const Decimal values[] = {t.bnyit, t.bnov, t.bcsok, t.bat, t.bzar};
        for (int i = 0; i < 5; ++i)
            m_totals[size_t(i)]->setAmount(values[i]);
    }
    void refresh() override { m_block->setVisible(fields().number(m_question->field()) != 1); }

private:
    bool m_intangible;
    chapters::Question* m_question = nullptr;
    QWidget* m_block = nullptr;
    chapters::PageList* m_grid = nullptr;
    std::vector<AmountBox*> m_totals;
};

const QStringList kThreeWay = {u"1.  nincs."_s, u"2.  az alábbi"_s,
                               u"3.  Ne jelenjen meg ez a mondat."_s};

/// Page 11: the environmental-protection assets.
class EnvironmentPage : public SchedulePage
{
public:
    explicit EnvironmentPage(k04merl1& s) : SchedulePage(s, 11)
    {
        governing(u"kornyv"_s,
                  u"A környezet védelmét közvetlenül szolgáló tárgyi eszközei a társaságnak"_s,
                  {u"1.  nincsenek"_s, u"2.  az alábbiak"_s, u"3.  Ne jelenjen meg ez a mondat."_s},
                  {1, 3});
        reference(u"94.§ (1)"_s);
        target()->addWidget(
            new QLabel(u"Az értékek bruttó értékek  ezer Ft-ban megadva:"_s, widget()));
        GridTexts t;
        t.nameCaption = u"Környezetvédelmi tárgyi eszközök"_s;
        t.totalCaption = u"Körny.védelmi tárgyi eszközök össz.  (e Ft):  "_s;
        addGrid(u'V', t);
        linkMoves();
    }
};

/// Pages 12 and 13: two impairment schedules, each under its own question.
class ImpairmentPage : public SchedulePage
{
public:
    struct Group
    {
        QString field;
        QString caption;
        QString reference;
        QStringList options;
        QChar letter;
        QString nameCaption;
        QString pickerStart;
    };
    ImpairmentPage(k04merl1& s, int n, const std::array<Group, 2>& groups) : SchedulePage(s, n)
    {
        for (const Group& g : groups) {
            governing(g.field, g.caption, g.options, {1, 3});
            if (!g.reference.isEmpty())
                reference(g.reference);
            GridTexts t;
            t.nameCaption = g.nameCaption;
            t.totalCaption = u"Összesen  (e Ft):  "_s;
            t.fourthCaption = u"Visszaírás"_s;
            t.pickerStart = g.pickerStart;
            addGrid(g.letter, t);
        }
        // Enter on the first group's first row goes to the second question.
        linkMoves();
    }
};

/// Page 14: revaluation.
class RevaluationPage : public Page
{
public:
    explicit RevaluationPage(k04merl1& s) : Page(s, 14)
    {
        m_question = question(u"eh"_s, u"A cég értékhelyesbítéssel élt-e?"_s, kNoneOrSome);
        reference(u"59 § (1) "_s);
        refreshOn(m_question);
        m_block = new QWidget(widget());
        auto* inner = new QVBoxLayout(m_block);
        inner->setContentsMargins(0, 0, 0, 0);
        auto amount = [](const char* field, const char* caption) {
            return GridColumn::ofField(QString::fromLatin1(field), QString::fromUtf8(caption), 120)
                .editing();
        };
        m_list = new chapters::PageList(
            logic().area(u"erth"_s),
            {GridColumn::ofField(u"nev"_s, u"Megnevezés"_s, 300).editing(), amount("nyit", "Nyitó"),
             amount("nov", "Növekedés"), amount("csok", "Csökkenés"),
             GridColumn::ofField(u"zar"_s, u"Záró"_s, 120)},
            m_block);
        m_list->setObjectName(u"grid_erth"_s);
        m_list->setKeyField(u"nev"_s);
        m_list->setEnterAppends(true);
        connect(m_list, &chapters::PageList::committed, this, [this](int row, int column) {
            if (column < 1)
                return;
            if (const qint64 recno = m_list->model()->recnoAt(row)) {
                WorkArea& a = logic().area(u"erth"_s);
                a.goTo(recno);
                a.replace(u"zar"_s, a.number(u"nyit"_s) + a.number(u"nov"_s) - a.number(u"csok"_s));
                m_list->model()->refreshRow(row);
            }
            sums();
        });
        inner->addWidget(m_list, 1);
        m_totals = totalRow(inner, m_block, u"Összesen  (e Ft):  "_s, u"erth"_s, 4, 11);
        inner->addWidget(
            new QLabel(u"A táblázatban új sort  lefelé mutató nyíllal vehet fel!"_s, m_block));
        inner->addWidget(new QLabel(
            u"A piaci értéken történő értékelés alkalmazott elvei és módszerei"_s, m_block));
        auto* memo = new chapters::MemoEditor(u"ehelv"_s, m_block);
        inner->addWidget(memo);
        fields().bind(memo);
        m_list->setMoves(m_question->box(), static_cast<QWidget*>(memo->edit()));
        memo->setMoves(m_list->grid(), s.command1());
        column()->addWidget(m_block, 1);
    }
    QWidget* firstInput() const override { return m_question->box(); }
    void entered() override
    {
        m_list->entered();
        sums();
    }
    void left() override { m_list->left(); }
    void refresh() override { m_block->setVisible(fields().number(u"eh"_s) != 1); }

private:
    void sums()
    {
        WorkArea& a = logic().area(u"erth"_s);
        const char* fields[] = {"nyit", "nov", "csok", "zar"};
        for (int i = 0; i < 4; ++i)
            m_totals[size_t(i)]->setAmount(sumOf(a, QString::fromLatin1(fields[i])));
    }
    chapters::Question* m_question = nullptr;
    QWidget* m_block = nullptr;
    chapters::PageList* m_list = nullptr;
    std::vector<AmountBox*> m_totals;
};

/// Page 15: subordinated assets, one amount per item, bound to closing balances.
class SubordinatedPage : public SchedulePage
{
public:
    explicit SubordinatedPage(k04merl1& s) : SchedulePage(s, 15)
    {
        governing(
            u"hatraeszk"_s, u"Hátrasorolt eszközök"_s,
            {u"1.  nincs"_s, u"2.  az alábbiak"_s, u"3.  Ne szerepeljen ez a sor a szövegben."_s},
            {1, 3});
        reference(u"90.§ (5) "_s);
        QWidget* parent = target()->parentWidget();
        addRange(
            u"Fk számla (tól - ig):"_s,
            {RangeTarget{u"Felvesz"_s, &subordinated(), [this]() -> WorkArea& { return area(); },
                         [this](qint64 current) {
                             m_list->reload();
                             m_cells->reloadRules();
                             sums();
                             const int row = current ? m_list->model()->rowOf(current)
                                                     : m_list->model()->rowCount() - 1;
                             m_list->grid()->goToRow(std::max(row, 0));
                         },
                         nullptr}});
        m_list = new chapters::PageList(
            logic().area(u"heszkoz"_s),
            {GridColumn::ofField(u"nev"_s, u"Hátrasorolt eszközök"_s, 400).editing(),
             GridColumn::ofField(u"osszeg"_s, u"Összeg   (eFt)"_s, 140).editing()},
            parent);
        m_list->setObjectName(u"grid_heszkoz"_s);
        m_list->setKeyField(u"nev"_s);
        m_list->setEnterAppends(true);
        keyScheduleRows(m_list, subordinated());
        m_list->grid()->installEventFilter(this);
        m_cells = new ledger::LedgerCells(m_list->grid(), logic().database(), u"tkod"_s, this);
        m_cells->bind(u"osszeg"_s, u"2"_s, u"E"_s);
        m_list->model()->setRowStyle(m_cells->styled());
        connect(m_cells, &ledger::LedgerCells::takenOver, this, [this] { sums(); });
        connect(m_list, &chapters::PageList::committed, this, [this] { sums(); });
        target()->addWidget(m_list, 1);
        auto* remove = new FocusButton(u"Töröl"_s, parent);
        remove->setObjectName(u"torol_heszkoz"_s);
        remove->setToolTip(u"Aktuális sor törlése"_s);
        remove->setFocusPolicy(Qt::ClickFocus);
        connect(remove, &QPushButton::clicked, this, [this] { removeCurrent(); });
        target()->addWidget(remove, 0, Qt::AlignLeft);
        m_total = totalRow(target(), parent, u"Ö s s z e s e n :"_s, u"ohossz"_s, 1, 10).front();
    }
    WorkArea& area() const { return logic().area(u"heszkoz"_s); }
    void entered() override
    {
        SchedulePage::entered();
        ensureFirstRow(area(), subordinated());
        m_list->reload();
        m_cells->reloadRules();
        sums();
        m_screen.setNextStepCaptions(true);
    }
    void left() override
    {
        SchedulePage::left();
        removeBlankRows(logic().database(), area(), subordinated());
        m_list->reload();
        m_cells->reloadRules();
        m_screen.setNextStepCaptions(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_list && watched == m_list->grid() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            m_list->grid()->currentIndex().column() == 0 && !m_list->grid()->editing()) {
            nameTakeOver(m_list->grid()->currentIndex().row());
            return true;
        }
        return SchedulePage::eventFilter(watched, event);
    }

private:
    void sums() { m_total->setAmount(fieldTotal(area(), subordinated(), u"osszeg"_s)); }
    /// F1 in the name cell: the account's name, and on request its balance bound.
    void nameTakeOver(int row)
    {
        if (!takeName(m_screen, *m_list, subordinated(), row, {}, [] {
                return uzen3(
                    u"Szeretné az összeg oszlopba beírni ennek a számlának az egyenlegét?"_s);
            }))
            return;
        m_cells->reloadRules();
        m_list->model()->refreshRow(row);
        sums();
        m_list->grid()->goToRow(row);
    }
    void removeCurrent()
    {
        if (!removeCurrentRow(m_screen, *m_list, subordinated()))
            return;
        m_list->reload();
        m_cells->reloadRules();
        sums();
        m_list->grid()->setFocus();
    }
    chapters::PageList* m_list = nullptr;
    ledger::LedgerCells* m_cells = nullptr;
    AmountBox* m_total = nullptr;
};

} // namespace

void addLaterPages(k04merl1& s, const std::function<void(chapters::PageSteps*)>& add)
{
    add(new FinancialPage(s));
    add(new SummaryPage(s, 9));
    add(new SummaryPage(s, 10));
    add(new EnvironmentPage(s));
    const QStringList first = {u"1. nincs."_s, u"2. az alábbi"_s, u"3. Ne jelenjen meg"_s};
    add(new ImpairmentPage(
        s, 12,
        {ImpairmentPage::Group{
             u"vesz1"_s,
             u"Befektetett pénzügyi eszközök értékelése kapcsán elszámolt értékvesztés"_s,
             u"92.§ (3) a) "_s, first, u'O', u"Befektetett pénzügyi eszközök értékvesztése"_s,
             u"13"_s},
         ImpairmentPage::Group{u"vesz2"_s, u"Készletek értékelése kapcsán elszámolt értékvesztés"_s,
                               u"92.§ (3) b) "_s, kThreeWay, u'P', u"Készletek értékvesztése"_s,
                               u"2"_s}}));
    add(new ImpairmentPage(
        s, 13,
        {ImpairmentPage::Group{u"vesz4"_s,
                               u"Követelések értékelése kapcsán elszámolt értékvesztés"_s,
                               {},
                               kThreeWay,
                               u'R',
                               u"Követelések értékvesztése"_s,
                               u"2"_s},
         ImpairmentPage::Group{u"vesz3"_s,
                               u"Forgóeszközök között kimutatott értékpapírok értékelése "
                               u"kapcsán elszámolt értékvesztés"_s,
                               u"92.§ (3) c) "_s, kThreeWay, u'Q',
                               u"Forgatási célból vásárolt értékpapírok értv."_s, u"37"_s}}));
    add(new RevaluationPage(s));
    add(new SubordinatedPage(s));
}

} // namespace balance
