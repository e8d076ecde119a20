/*
 * Lays out two dialogs wholly in their constructors from the strings the caller passes, so neither
 * touches the record or the disk. Both get the portal link and their read-only text lines from the
 * two helpers below, which hand each widget to the parent given. Each dialog has a single button
 * that ends it through accept, so the caller gets no choice back.
 */
#include "filing/obr_keszdialogs.h"

#include "platform/forms/buttons.h"
#include "platform/http/desktop.h"
#include "shell/uzen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace filing {

namespace {

// The address replaces both %1 marks, as target and as visible text, because arg fills every
// occurrence of the lowest-numbered mark.
QLabel* link(QWidget* parent)
{
    auto* l = new QLabel(u"<a href=\"%1\">%1</a>"_s.arg(kObrPortal), parent);
    l->setObjectName(u"link"_s);
    l->setTextFormat(Qt::RichText);
    // With external opening off, QLabel emits linkActivated instead of opening the address itself;
    // switched on, the signal would not come and the handler below would not run.
    l->setOpenExternalLinks(false);
    QObject::connect(l, &QLabel::linkActivated, l,
                     [](const QString& url) { desktop::openLink(QUrl(url)); });
    return l;
}

QLineEdit* readOnly(const QString& name, const QString& text, QWidget* parent)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

} // namespace

obr_leir::obr_leir(const QString& folder, const QString& fajlneve, QWidget* parent)
    : ZoomForm(runZoom(), parent)
{
    setObjectName(u"obr_leir"_s);
    setWindowTitle(u"OBR fájl importálásának leírása"_s);
    auto* v = new QVBoxLayout(this);
    // Adds a wrapped label at the end of the layout, so the order of these calls is the order on
    // the screen.
    auto text = [&](const QString& t) {
        auto* l = new QLabel(t, this);
        l->setWordWrap(true);
        v->addWidget(l);
    };
    text(u"OBR fájl feltöltése az Igazságügyi Minisztérium ONLINE BESZÁMOLÓ ŰRLAPKITÖLTŐ "
         u"RENDSZERébe (OBR)"_s);
    text(u"1. Lépjen be az Online Beszámoló Űrlapkitöltő (OBR) rendszerbe, amit elér az alábbi "
         u"linkre kattintva:"_s);
    v->addWidget(link(this));
    text(u"2. Jelentkezzen be a rendszerbe a \"BEJELENTKEZÉS\" feliratra kattintva!"_s);
    text(u"3. A\"LETÖLTÖTT BEADVÁNY VISSZATÖTÉSE/MEGNYITÁSA\" feliratra kell kattintania az "
         u"elkészült OBR fájlok betöltéséhez!"_s);
    text(u"4. Válassza ki az elkészült OBR fájlt a \"Fájl kiválasztása\" nyomógombra kattintást "
         u"követően!"_s);
    text(u"A fájlt az alábbi mappában találja meg:"_s);
    v->addWidget(readOnly(u"e3302"_s, folder, this));
    auto* nameLabel = new QLabel(u"Az OBR fájl neve:"_s, this);
    nameLabel->setObjectName(u"lnev"_s);
    v->addWidget(nameLabel);
    auto* name = readOnly(u"vfajlnev"_s, fajlneve, this);
    v->addWidget(name);
    // A blank or all-space name hides the label and its line; both are still created, so a lookup
    // by object name finds them.
    const bool named = !fajlneve.trimmed().isEmpty();
    nameLabel->setVisible(named);
    name->setVisible(named);
    auto* ki = new FocusButton(u"Kilépés"_s, this);
    ki->setObjectName(u"ki"_s);
    connect(ki, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(ki, 0, Qt::AlignRight);
    resize(620, 360);
}

uzen3_obr::uzen3_obr(const QString& uzen1, const QString& uzen2, const QString& uzen3,
                     QWidget* parent)
    : ZoomForm(runZoom(), parent)
{
    setObjectName(u"uzen3_obr"_s);
    setWindowTitle(u"Az OBR fájl elkészült!"_s);
    // CustomizeWindowHint drops the default title-bar buttons and only the title is asked back, so
    // the bar offers no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    for (const auto& [name, text] : {std::pair{u"uzen1"_s, uzen1}, std::pair{u"uzen2"_s, uzen2},
                                     std::pair{u"uzen3"_s, uzen3}}) {
        // The lines may be selected and copied with the mouse; the keys belong to "OK".
        QLineEdit* line = readOnly(name, text, this);
        line->setFocusPolicy(Qt::ClickFocus);
        v->addWidget(line);
    }
    v->addWidget(new QLabel(u"Az OBR fájl importálása a "_s, this));
    v->addWidget(link(this));
    v->addWidget(new QLabel(
        u"weboldalon a Letöltött beadvány visszatöltése/megnyitása menüpontban lehetséges."_s,
        this));
    auto* ok = new FocusButton(u"OK"_s, this);
    ok->setObjectName(u"ok"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    v->addWidget(ok, 0, Qt::AlignCenter);
    ok->setFocus(); // Enter closes the box
    resize(560, 240);
}

} // namespace filing
