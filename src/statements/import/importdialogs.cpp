/*
 * Builds the two modal forms that explain how an import spreadsheet must look and ask whether to
 * go on. imp_tip covers the balance sheet and income statement and also asks how the rows are
 * identified; importForm covers ledger and invoice lists. Both fill a grid from top to bottom with
 * a running row counter and end with the shared pair of buttons, which store an answer in the form
 * and close it. askIdMode and askImportLayout show a form and return that answer.
 */
#include "statements/import/importdialogs.h"

#include "platform/forms/buttons.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <functional>

using namespace Qt::StringLiterals;

namespace statements {

namespace {

const QString kFormats = u" MS Excel: Microsoft Excel 5.0/95 munkafüzet (xls)  /  LibreOffice: "
                         u"Microsoft Excel 97/2000/XP (xls)"_s;
const QString kBrowseNote =
    u"(A fájlt az \"Importálás\" gomb kiválasztása után be tudja tallózni.)"_s;

QLabel* label(QWidget* parent, const QString& text, const QString& name = {})
{
    // The parent owns the label, so callers may drop the pointer.
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLineEdit* shown(QWidget* parent, const QString& text, const QString& name)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // Together with read-only this makes the field pure display: Tab and mouse clicks do not move
    // the focus into it.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

/// A picture of the program's picture folder; an empty label when it is not there.
QLabel* picture(QWidget* parent, const QString& file)
{
    auto* l = new QLabel(parent);
    l->setObjectName(file);
    // A missing or unreadable file gives a null pixmap, not an error, so the form still opens
    // without its picture.
    const QPixmap p(QDir(state().pakonyv).filePath(u"kepek/"_s + file));
    if (!p.isNull())
        l->setPixmap(p);
    return l;
}

/// The two buttons of both dialogs; "Importálás" answers `yes()`, the other `no`.
void buttons(kep1* form, QGridLayout* grid, int row, int* answer, std::function<int()> yes, int no)
{
    // `answer` points at a member of the form. The handlers may keep it because their connections
    // end with the form, which is their context object.
    auto* go = new FocusButton(u"Importálás"_s, form);
    go->setObjectName(u"importal"_s);
    auto* quit = new FocusButton(u"Kilépés importálás nélkül"_s, form);
    quit->setObjectName(u"kilep"_s);
    // `yes` is called at the click, not when the form is built, so it sees the choice the user has
    // made by then. The answer is stored before close() ends the form's exec().
    QObject::connect(go, &QPushButton::clicked, form, [form, answer, yes] {
        *answer = yes();
        form->close();
    });
    QObject::connect(quit, &QPushButton::clicked, form, [form, answer, no] {
        *answer = no;
        form->close();
    });
    auto* row2 = new QHBoxLayout;
    row2->addStretch();
    row2->addWidget(go);
    row2->addWidget(quit);
    grid->addLayout(row2, row, 0, 1, 3);
    // As the default button it also answers Enter, so Enter starts the import and does not leave
    // the form.
    go->setDefault(true);
    go->setFocus();
}

void setUpForm(kep1* form, const QString& name)
{
    form->setObjectName(name);
    form->setWindowTitle(u"Importálás"_s);
    form->setModal(true);
}

} // namespace

QString layoutFileName(const QString& mod, const QString& tipus)
{
    static const std::pair<const char*, const char*> names[] = {
        {"MA", "merleg_a.xls"}, {"MB", "merleg_b.xls"}, {"MM", "merleg_m.xls"},
        {"EO", "eredmk_o.xls"}, {"EF", "eredmk_f.xls"}, {"EM", "eredmk_m.xls"}};
    // The two codes are joined into one key: "M" and "A" give "MA" and so merleg_a.xls.
    for (const auto& [pair, file] : names)
        if (mod + tipus == QString::fromLatin1(pair))
            return QString::fromLatin1(file);
    // An unknown pair gives an empty name, and the form then shows an empty field.
    return {};
}

imp_tip::imp_tip(const QString& mod, const QString& tipus, QWidget* parent)
    : kep1(runZoom(), parent), m_mod(mod), m_tipus(tipus)
{
    setUpForm(this, u"imp_tip"_s);
    const bool micro = tipus == u"M"_s;
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(label(this, u"Import fájl neve:"_s), row, 0);
    // The counter moves on only with the last widget of a grid row; the label before it uses the
    // same `row`.
    grid->addWidget(shown(this, layoutFileName(mod, tipus), u"fajlnev"_s), row++, 1, 1, 2);
    grid->addWidget(label(this, u"Import fájl típusa:"_s), row, 0);
    grid->addWidget(shown(this, kFormats, u"fajltipus"_s), row++, 1, 1, 2);
    grid->addWidget(label(this, u"Az import tábla tartalma:"_s), row++, 0, 1, 3);
    // Adds one row of two labels and returns both, so that a caller can hide them later. A given
    // name goes to the right label and, with "1" added, to the left: "doszlop" and "doszlop1".
    const auto line = [&](const QString& left, const QString& right, const QString& name = {}) {
        QLabel* a = label(this, left, name.isEmpty() ? QString() : name + u"1"_s);
        QLabel* b = label(this, right, name);
        grid->addWidget(a, row, 0);
        grid->addWidget(b, row++, 1, 1, 2);
        return std::pair{a, b};
    };
    line(u"Első sor :"_s, u"Oszlop megnevezése (tetszőleges szöveg, üresen nem maradhat)"_s);
    line(u"További sorok:"_s, u"Minden olyan sor szerepeljen, amiben van adat."_s);
    line(u"A oszlop :"_s, u"(lásd a mintán)"_s, u"aoszlop"_s);
    line(u"B oszlop :"_s, u"Előző év "_s, u"boszlop"_s);
    // The micro layout has no modification column, so the current year moves up from column D to
    // C.
    line(u"C oszlop :"_s, micro ? u"Tárgyév"_s : u"Módosítás "_s, u"coszlop"_s);
    const auto [dLetter, dText] = line(u"D oszlop:"_s, u"Tárgyév"_s, u"doszlop"_s);
    QLabel* warning = label(this, u"NEM ELÉG CSAK A FŐSOROK KITÖLTÉSE!"_s, u"figyel"_s);
    grid->addWidget(warning, row++, 0, 1, 3);
    // With the micro layout, column D has no meaning and its two labels are hidden, as is the
    // warning about filling in only the main rows.
    for (QWidget* w : {static_cast<QWidget*>(dLetter), static_cast<QWidget*>(dText),
                       static_cast<QWidget*>(warning)})
        w->setVisible(!micro);
    for (const QString& note :
         {u"(a mérleg és eredménykimutatás típusának megfelelő soroknak kell a fájlban lenni!)"_s,
          kBrowseNote,
          u"Ha importálás közben a program lefagy, az Ön által használt Excel fájl formátumából "
          u"nem tud a program importálni."_s,
          u"Ebben az estben javasolt az ingyenesen letölthető LibreOffice vagy OpenOffice "
          u"programokban elkészíteni a fájlt."_s})
        grid->addWidget(label(this, note), row++, 0, 1, 3);

    auto* group = new QButtonGroup(this);
    const QString captions[3] = {u"1. Megnevezés"_s,
                                 u"2. Sorszám (lehet a sorok sorszáma is pl. DAD)"_s,
                                 u"3. Megnevezés sorszámmal"_s};
    // The order must follow the captions, since caption, button and sample picture are paired by
    // index. Any `mod` other than "M" gets the income statement's pictures.
    const QStringList files =
        mod == u"M"_s ? QStringList{u"merlega.jpg"_s, u"merlega2.jpg"_s, u"merlega3.jpg"_s}
                      : QStringList{u"eredm1.jpg"_s, u"eredm2.jpg"_s, u"eredm3.jpg"_s};
    auto* options = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_modes[i] = new QRadioButton(captions[i], this);
        m_modes[i]->setObjectName(u"mod%1"_s.arg(i + 1));
        // Ids start at 1, so the group's checked id is directly the answer 1 to 3.
        group->addButton(m_modes[i], i + 1);
        options->addWidget(m_modes[i]);
    }
    grid->addLayout(options, row, 0);
    grid->addWidget(label(this, u"MINTA:"_s), row, 1, Qt::AlignTop);
    auto* samples = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        // The samples sit one below the other, but highlight() leaves only the chosen one visible.
        m_pictures[i] = picture(this, files[i]);
        samples->addWidget(m_pictures[i]);
    }
    grid->addLayout(samples, row++, 2);
    // The second option is preset, so the group has a checked button from the start and
    // checkedId() does not return -1.
    m_modes[1]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this] { highlight(); });
    // idClicked comes only from clicks, not from setChecked, so the first state has to be drawn by
    // hand.
    highlight();
    // Quitting answers 5, which is outside the ids 1 to 3 and so cannot be taken for a choice.
    buttons(
        this, grid, row, &m_atipus, [group] { return group->checkedId(); }, 5);
}

void imp_tip::highlight()
{
    // All three options are set anew each time, so the former choice needs no remembering: it goes
    // back to black and its picture is hidden.
    for (int i = 0; i < 3; ++i) {
        const bool on = m_modes[i]->isChecked();
        QPalette p = m_modes[i]->palette();
        p.setColor(QPalette::WindowText, on ? QColor(0, 0, 255) : QColor(Qt::black));
        m_modes[i]->setPalette(p);
        m_pictures[i]->setVisible(on);
    }
}

importForm::importForm(const QString& tipus, QWidget* parent)
    : kep1(runZoom(), parent), m_tipus(tipus)
{
    setUpForm(this, u"import"_s);
    // `tipus` fills these four and the grid code below only shows them. A type that matches no
    // branch leaves them empty, and the form opens without file name and column list.
    QString file, pictureFile;
    QList<std::pair<QString, QString>> columns;
    QString note;
    const QString dateNote =
        u"A dátumokat alakítsa át dátum, vagy szám típusúvá (Excelben ne *-os dátumtípust "
        u"válasszon!)"_s;
    // The opening columns A to D are common to both ledger types; the branches below append where
    // the balances stand.
    const QList<std::pair<QString, QString>> ledger = {{u"A :"_s, u"Főkönyvi szám"_s},
                                                       {u"B :"_s, u"Megnevezés"_s},
                                                       {u"C :"_s, u"Nyitó Tartozik "_s},
                                                       {u"D :"_s, u"Nyitó követel "_s}};
    // Columns A to E are the same for domestic and foreign currency invoices, which differ from F
    // on.
    const QList<std::pair<QString, QString>> invoice = {{u"A :"_s, u"Partner neve"_s},
                                                        {u"B :"_s, u"Számlaszám"_s},
                                                        {u"C :"_s, u"Kibocsátás"_s},
                                                        {u"D :"_s, u"Teljesítés"_s},
                                                        {u"E :"_s, u"Esedékesség"_s}};
    // Compared as whole texts, while the invoice types below are told apart by their first letter.
    if (tipus == u"F"_s || tipus == u"FR"_s) {
        file = u"fokimp.xls"_s;
        columns = ledger;
        if (tipus == u"F"_s) {
            pictureFile = u"foksz2.jpg"_s;
            columns << std::pair{u"E :"_s, u"Egyenleg Tartozik"_s}
                    << std::pair{u"F :"_s, u"Egyenleg Követel"_s}
                    << std::pair{u"G :"_s, u"I vagy N"_s};
            note = u"Összesítő : N, Könyvelni lehet :I"_s;
        } else {
            columns << std::pair{u"I:"_s, u"Egyenleg Tartozik"_s}
                    << std::pair{u"J:"_s, u"Egyenleg Követel"_s};
        }
    } else if (tipus.startsWith(u'B')) {
        // Only "BV" selects bvevo.xls; any other type that starts with B gets bszall.xls. The D
        // branch works the same way with "DV".
        file = tipus == u"BV"_s ? u"bvevo.xls"_s : u"bszall.xls"_s;
        pictureFile = u"belfold.jpg"_s;
        columns = invoice;
        columns << std::pair{u"F :"_s, u"Végösszeg"_s}
                << std::pair{u"G :"_s, u"Teljesitett összeg"_s};
        note = dateNote;
    } else if (tipus.startsWith(u'D')) {
        file = tipus == u"DV"_s ? u"dvevo.xls"_s : u"dszall.xls"_s;
        pictureFile = u"deviza.jpg"_s;
        columns = invoice;
        columns << std::pair{u"F :"_s, u"Devizanem"_s} << std::pair{u"G :"_s, u"Végösszeg Ft"_s}
                << std::pair{u"H :"_s, u"Végösszeg devizában"_s}
                << std::pair{u"I :"_s, u"Teljesített forint"_s}
                << std::pair{u"J :"_s, u"Teljesített deviza"_s}
                << std::pair{u"K :"_s, u"Árfolyamnyereség"_s} << std::pair{u"L :"_s, u"Irány"_s};
        note = dateNote + u"\n(X - belföld, E- Tagállam, I - Tagállamon kívül)"_s;
    }

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(label(this, u"Import fájl neve:"_s), row, 0);
    grid->addWidget(shown(this, file, u"fajlnev"_s), row++, 1);
    grid->addWidget(label(this, u"Import fájl típusa:"_s), row, 0);
    grid->addWidget(shown(this, kFormats, u"fajltipus"_s), row++, 1);
    grid->addWidget(label(this, u"Az import tábla tartalma:"_s), row++, 0, 1, 2);
    grid->addWidget(label(this, u"SOROK"_s), row++, 0);
    grid->addWidget(label(this, u"Első sor :"_s), row, 0);
    grid->addWidget(label(this, u"Oszlop megnevezése (tetszőleges szöveg, üresen nem maradhat)"_s),
                    row++, 1);
    grid->addWidget(label(this, u"További sorok:"_s), row, 0);
    grid->addWidget(label(this, u"Adatok"_s), row++, 1);
    grid->addWidget(label(this, u"OSZLOPOK"_s), row++, 0);
    for (const auto& [letter, caption] : columns) {
        // Only the first character goes into the object names, as the letters are written
        // unevenly: "A :" gives "betuA" and "I:" gives "betuI".
        grid->addWidget(label(this, letter, u"betu"_s + letter.left(1)), row, 0);
        grid->addWidget(label(this, caption, u"oszlop"_s + letter.left(1)), row++, 1);
    }
    // Note and picture take up a grid row only when there is one, so the rows below move up
    // without a gap.
    if (!note.isEmpty())
        grid->addWidget(label(this, note, u"megj"_s), row++, 0, 1, 2);
    if (!pictureFile.isEmpty())
        grid->addWidget(picture(this, pictureFile), row++, 0, 1, 2);
    grid->addWidget(label(this, kBrowseNote), row++, 0, 1, 2);
    // There is nothing to choose here, so the answer is fixed: 1 to import, 2 to quit.
    buttons(
        this, grid, row, &m_impe, [] { return 1; }, 2);
}

int askIdMode(QWidget* parent, const QString& mod, const QString& tipus)
{
    imp_tip form(mod, tipus, parent);
    // Blocks until the form is closed. The form lives on the stack, so its answer is read before
    // the function returns and destroys it.
    form.exec();
    return form.atipus();
}

int askImportLayout(QWidget* parent, const QString& tipus)
{
    importForm form(tipus, parent);
    form.exec();
    return form.impe();
}

} // namespace statements
