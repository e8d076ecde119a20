/*
 * Builds the About window: version, user and the maker's server in read-only boxes, with a link to
 * the update. The constructor reads the values from state() and `maker` once, so an open window
 * does not follow later changes. Opening the link closes the window and then ends the program.
 */
#include "shell/nevj.h"

#include "shell/dialogparts.h"
#include "shell/endprogram.h"
#include "shell/state.h"
#include "shell/update.h"
#include "shell/uzen.h"

#include <QFont>

using namespace Qt::StringLiterals;
using namespace dialogparts;

namespace {

class nevjForm : public kep1
{
    Q_OBJECT

public:
    explicit nevjForm(QWidget* parent) : kep1(runZoom(), parent)
    {
        setObjectName(u"nevj"_s);
        setWindowTitle(u"Névjegy"_s);
        resize(470, 330);
        const RunState& st = state();

        auto* title = label(u"Beszámolókészítő program"_s, QRect(20, 14, 430, 30), this);
        // Starts from the label's own font, so the title keeps its family: a 9-point font becomes
        // 13-point bold.
        QFont f = title->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 4);
        title->setFont(f);
        title->setAlignment(Qt::AlignCenter);

        const QString server = maker::server();
        label(u"A program fejlesztőjének honlapja:"_s, QRect(20, 56, 430, 22), this);
        readOnlyBox(u"honlap"_s, server.isEmpty() ? u"nincs megadva"_s : server,
                    QRect(20, 80, 430, 24), this);
        label(u"A program felhasználója:"_s, QRect(20, 116, 430, 22), this);
        readOnlyBox(u"hasznk"_s, st.hasznk, QRect(20, 140, 430, 24), this);
        readOnlyBox(u"hasznv"_s, st.hasznv, QRect(20, 168, 430, 24), this);
        label(u"Program verzió:"_s, QRect(20, 206, 120, 24), this);
        readOnlyBox(u"pverzio"_s, st.pverzio, QRect(145, 204, 305, 24), this);

        auto* link = new LinkButton(u"A program frissítésének letöltése"_s, this);
        link->setObjectName(u"link"_s);
        link->setGeometry(20, 240, 300, 26);
        // Must come before the visibility is decided, which tests the URL held by the link.
        link->setUrl(maker::installerLink());
        // Without a server there is nothing to download from.
        link->setVisible(link->url().isValid());
        // With `this` as context, the connection goes away together with the window.
        connect(link, &LinkButton::opened, this, [this] {
            close();
            endProgram();
        });

        auto* ok = button(u"ok"_s, u"OK"_s, QRect(350, 284, 100, 32), this);
        connect(ok, &QPushButton::clicked, this, &QWidget::close);
        // With the focus on OK, a space typed right after opening closes the window and does not
        // follow the link, which would end the program.
        ok->setFocus();
    }
};

} // namespace

kep1* nevj()
{
    return openOnce<nevjForm>(u"nevj"_s);
}

#include "nevj.moc"
