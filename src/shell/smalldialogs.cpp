#include "shell/smalldialogs.h"

#include "platform/http/desktop.h"
#include "platform/table/workarea.h"
#include "shell/endprogram.h"
#include "shell/hooks.h"
#include "shell/state.h"
#include "shell/update.h"
#include "shell/uzen.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

void kezleir()
{
    const QUrl url = maker::manualLink();
    if (!url.isValid()) {
        uzen1(u"A program honlapjának címe nincs beállítva!"_s);
        return;
    }
    if (!desktop::openLink(url))
        uzen12(u"A hivatkozás nem nyitható meg:"_s, url.toString());
}

void elozoev(const QString& ev)
{
    const RunState& st = state();
    const QString name = u"EBSZ"_s + ev + u"OBR"_s;
    const QString path = st.pakonyv + name;
    // Only the program folder, and only a two-digit year: nothing else can be started.
    static const QRegularExpression twoDigits(u"^[0-9]{2}$"_s);
    const QFileInfo program(path);
    if (!twoDigits.match(ev).hasMatch() || !program.isFile() || !program.isExecutable()) {
        uzen12(u"A program nem található:"_s, path);
        return;
    }
    // The other edition uses the same program folder: this program lets go of it first.
    session().closeDatabases();
    if (!desktop::startProgram(program.absoluteFilePath(), {}, st.pakonyv))
        uzen12(u"A program nem indítható:"_s, path);
    endProgram();
}

void registerSmallDialogs()
{
    hooks().modos = [] { modos(); };
    hooks().httpletolt = [] { httpletolt(); };
    hooks().kezleir = [] { kezleir(); };
}
