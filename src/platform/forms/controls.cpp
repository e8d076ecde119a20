/*
 * Builds the small fixed parts of the forms: captions, lines, framed boxes, a combo and a check
 * box. Nearly everything is set in the constructors, from a palette, a layout and preset texts;
 * afterwards a form changes texts or entries through a few setters. The caption frames form a
 * chain of bases in which a derived constructor appends its own texts to the grid its base has
 * already filled, so construction order decides position and object name. The coloured headings
 * take their palette from one shared colour lookup.
 */
#include "platform/forms/controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The switch has no default branch: a value not listed in it leaves the switch and gets black.
QColor captionColour(CaptionColour colour)
{
    switch (colour) {
    case CaptionColour::zold:
        return QColor(0, 128, 0);
    case CaptionColour::lila:
        return QColor(128, 0, 128);
    case CaptionColour::narancs:
        return QColor(230, 120, 0);
    case CaptionColour::vzold:
        return QColor(60, 170, 60);
    case CaptionColour::lazac:
        return QColor(230, 110, 90);
    }
    return QColor(Qt::black);
}

namespace vorlib {

slabel::slabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
// Wrapping makes the label's height depend on its width, which is what ZoomForm::growForWrapping
// looks for in the form's layout.
sszov::sszov(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}
utal::utal(const QString& text, QWidget* parent) : QLabel(text, parent) {}

f3::f3(QWidget* parent) : QLabel(QStringLiteral("F1    -    Keresés"), parent)
{
    // Hidden explicitly, so showing the form does not bring it up: it has to be shown by a call of
    // its own.
    hide();
}

atfok::atfok(QWidget* parent)
    : QFrame(parent),
      m_caption(new QLabel(QStringLiteral("F1   -   Adatátvétel főkönyvi számlákról"), this))
{
    setFrameShape(QFrame::NoFrame);
    auto* von = new QFrame(this);
    von->setObjectName(QStringLiteral("von"));
    von->setFrameShape(QFrame::Box);
    m_caption->setObjectName(QStringLiteral("F31"));
    auto* layout = new QHBoxLayout(von);
    layout->setContentsMargins(4, 2, 4, 2);
    // The caption was created as a child of the outer frame; adding it to this layout moves it
    // under `von`.
    layout->addWidget(m_caption);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(von);
    hide();
}

void atfok::setCaption(const QString& text)
{
    m_caption->setText(text);
}

QString atfok::caption() const
{
    return m_caption->text();
}

vonal::vonal(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setLineWidth(3);
}

ttext::ttext(QWidget* parent) : InputBox(parent)
{
    // A disabled box takes no focus and no typing, but its text can still be set from code.
    setEnabled(false);
}

minta::minta(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Tab passes the sample by, while a click still gives it the focus, so its text can be
    // selected and copied.
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
}

val::val(QWidget* parent) : QCheckBox(QStringLiteral("Check1"), parent) {}
ocheck::ocheck(QWidget* parent) : QCheckBox(parent) {}

ocombo::ocombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

// Keeps the selected position, not the selected text. With entry 3 selected, a new list of four
// keeps 3, while a list of three leaves nothing selected.
void ocombo::setEntries(const QStringList& entries)
{
    const int keep = currentIndex();
    clear();
    addItems(entries);
    // Filling an emptied combo selects its first entry, so the index is set again even when it was
    // -1. Slots on the index change can see these steps in between.
    setCurrentIndex(keep < count() ? keep : -1);
}

szovegbe::szovegbe(QWidget* parent) : QFrame(parent), m_edit(new QPlainTextEdit(this))
{
    setFrameShape(QFrame::NoFrame);
    m_edit->setObjectName(QStringLiteral("Edit1"));
    // Tab moves on to the next control and so cannot be typed into the text.
    m_edit->setTabChangesFocus(true);
    auto* shape = new QFrame(this);
    shape->setFrameShape(QFrame::Box);
    auto* inner = new QVBoxLayout(shape);
    inner->setContentsMargins(2, 2, 2, 2);
    inner->addWidget(m_edit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shape);
}

alsovonal::alsovonal(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        layout->addWidget(line);
    }
}

CaptionFrame::CaptionFrame(const QStringList& captions, QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The grid must exist before addCaptions runs, which takes layout() as a QGridLayout without a
    // check.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    addCaptions(captions);
}

void CaptionFrame::addCaptions(const QStringList& captions)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    for (const QString& text : captions) {
        // The number of items already in the grid is the next free place, so a later call
        // continues where the last one stopped. After ten captions n is 10: the next goes to row
        // 2, column 0, as `felirat11`. This holds as long as nothing is taken out of the grid.
        const int n = grid->count();
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("felirat%1").arg(n + 1));
        grid->addWidget(label, n / 5, n % 5);
    }
}

QStringList CaptionFrame::captions() const
{
    QStringList out;
    const auto* grid = static_cast<const QGridLayout*>(layout());
    for (int i = 0; i < grid->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget()))
            out << label->text();
    }
    return out;
}

QStringList felirat_cim::addressCaptions()
{
    return {QStringLiteral("ország"),
            QStringLiteral("irányítószám"),
            QStringLiteral("város/község"),
            QStringLiteral("közterület neve"),
            QStringLiteral("közterület jellege"),
            QStringLiteral("házszám/helyrajzi szám"),
            QStringLiteral("épület"),
            QStringLiteral("lépcsőház"),
            QStringLiteral("emelet"),
            QStringLiteral("ajtó")};
}

felirat_cim::felirat_cim(QWidget* parent) : CaptionFrame(addressCaptions(), parent) {}

felirat_ceg_narancs::felirat_ceg_narancs(QWidget* parent) : felirat_cim(parent)
{
    // These follow the ten address captions as `felirat11` to `felirat15` and fill row 2.
    addCaptions({QStringLiteral("Alapadatok:"), QStringLiteral("Elnevezése:"),
                 QStringLiteral("Cégjegyzékszáma:"), QStringLiteral("Adószáma:"),
                 QStringLiteral("Székhely:")});
}

felirat_ceg_vzold::felirat_ceg_vzold(QWidget* parent) : felirat_ceg_narancs(parent) {}

felirat_szemely::felirat_szemely(QWidget* parent) : felirat_cim(parent)
{
    // Six captions after the ten of the address: five fill row 2, and the last, `felirat16`,
    // starts row 3.
    addCaptions({QStringLiteral("első utónév"), QStringLiteral("családi név"),
                 QStringLiteral("további utónevek"), QStringLiteral("előtag"),
                 QStringLiteral("Név:"), QStringLiteral("Lakhely:")});
}

felirat_szemely_narancs::felirat_szemely_narancs(QWidget* parent) : felirat_szemely(parent) {}
felirat_szemely_vzold::felirat_szemely_vzold(QWidget* parent) : felirat_szemely(parent) {}

NumberedHeading::NumberedHeading(CaptionColour colour, QWidget* parent)
    : QFrame(parent), m_szam(new QLabel(QStringLiteral("1."), this)), m_szoveg(new QLabel(this))
{
    setFrameShape(QFrame::NoFrame);
    m_szam->setObjectName(QStringLiteral("szam"));
    m_szoveg->setObjectName(QStringLiteral("szoveg"));
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("shape"));
    // Without this a plain child frame does not paint its Window colour, and the white number
    // would have no coloured ground.
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, captionColour(colour));
    p.setColor(QPalette::WindowText, Qt::white);
    shape->setPalette(p);
    auto* inner = new QHBoxLayout(shape);
    inner->setContentsMargins(4, 1, 4, 1);
    // Moves the number under `shape`, from which it inherits the white text; the heading text
    // stays outside and keeps the usual colour.
    inner->addWidget(m_szam);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shape);
    // The stretch of 1 gives the spare width to the text, so the number's box stays narrow.
    layout->addWidget(m_szoveg, 1);
}

ColouredCaption::ColouredCaption(CaptionColour colour, QWidget* parent) : QLabel(parent)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, captionColour(colour));
    setPalette(p);
    setWordWrap(true);
}

} // namespace vorlib

namespace keszlet {

szov::szov(QWidget* parent) : QLabel(QStringLiteral("Label1"), parent) {}
kisszov::kisszov(QWidget* parent) : QLabel(QStringLiteral("szov"), parent) {}

} // namespace keszlet
