#include "clients/codepagelogic.h"

#include "shell/uzen.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace clients {

QString codePageConflictText(const QString& file, xbase::Layout marked)
{
    return marked == xbase::Layout::Windows
               ? u"A(z) %1 állomány fejléce szerint 1250-es (Windows) kódlapú, a választott "
                 u"formátum DOS (852-es kódlap)."_s.arg(file)
               : u"A(z) %1 állomány fejléce szerint 852-es (DOS) kódlapú, a választott "
                 u"formátum Windows (1250-es kódlap)."_s.arg(file);
}

bool codePagesAccepted(const QStringList& folders, const QStringList& names, xbase::Layout chosen)
{
    for (const QString& folder : folders) {
        if (folder.trimmed().isEmpty())
            continue;
        for (const QString& name : names) {
            const std::optional<QString> path = xbase::findFile(folder.trimmed(), name);
            if (!path)
                continue;
            const std::optional<xbase::Layout> marked = xbase::fileLayout(*path);
            if (!marked || *marked == chosen)
                continue;
            if (!uzen4(codePageConflictText(QFileInfo(*path).fileName(), *marked),
                       u"Átveszi az adatokat az állomány saját kódlapjával?"_s))
                return false;
        }
    }
    return true;
}

} // namespace clients
