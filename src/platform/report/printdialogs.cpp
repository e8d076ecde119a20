/*
 * Forwards each preview and print request to an entry point looked up by name in a separate print
 * module, handing it this side's paint function to draw with, and turns a failed lookup into a
 * notice or log line and the result false.
 */
#include "printdialogs.h"

#include "paint.h"
#include "platform/module/module.h"
#include "print/printentry.h"

#include <QDebug>
#include <utility>

namespace rpt {

namespace {

std::function<void(const QString&)>& unavailableNotice()
{
    // Built on first use, so setUnavailableNotice may be called even during another file's static
    // initialisation.
    static std::function<void(const QString&)> notice;
    return notice;
}

/// The dialog through the print module; false, the user told why, when it cannot be loaded.
bool run(printing::Dialog dialog, const Document& doc, QWidget* parent)
{
    QString why;
    const auto entry = module::entry<printing::Run>(printing::kModule, printing::kEntryPoint, &why);
    if (!entry) {
        if (unavailableNotice())
            unavailableNotice()(why);
        else
            qWarning().noquote() << why;
        return false;
    }
    return entry(dialog, &doc, parent, &paint);
}

} // namespace

void preview(const Document& doc, QWidget* parent)
{
    run(printing::Dialog::Preview, doc, parent);
}

bool printWithDialog(const Document& doc, QWidget* parent)
{
    return run(printing::Dialog::Print, doc, parent);
}

void setUnavailableNotice(std::function<void(const QString&)> notice)
{
    unavailableNotice() = std::move(notice);
}

} // namespace rpt
