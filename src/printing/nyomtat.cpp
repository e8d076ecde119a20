/*
 * Builds the print dialog from the table of outputs: one grid row for each, with a caption and its
 * preview, printer and PDF buttons, and below them the choice of language. The language is kept in
 * the run's state, so the next dialog starts with it, and `readOptions` hands it to the logic that
 * carries out the presses.
 */
#include "printing/nyomtat.h"

#include "platform/forms/buttons.h"
#include "platform/forms/optiongroup.h"
#include "shell/state.h"

#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using printing::Output;
using statements::PrintButton;

namespace {

/// The program folder's picture, else the desktop's, beside `caption`: the caption turns red
/// with the focus, which a picture alone would not show.
void showPicture(FocusButton* button, const QString& file, const QIcon& fallback,
                 const QString& caption)
{
    // `kepek:` is a Qt search-path prefix, resolved through the folders registered for it with
    // `QDir::setSearchPaths`.
    const QString own = u"kepek:"_s + file;
    const QIcon icon = QFile::exists(own) ? QIcon(own) : fallback;
    // A desktop theme may lack the icon, or the picture may be unreadable; the button then shows
    // its caption alone.
    if (!icon.pixmap(16, 16).isNull())
        button->setIcon(icon);
    button->setText(caption);
}

} // namespace

nyomtat::nyomtat(QWidget* parent) : PrintForm(false, u"Nyomtatás"_s, parent)
{
    setObjectName(u"nyomtat"_s);
    auto* grid = new QGridLayout;
    int row = 0;
    // A new entry in `outputs()` gets its row and three buttons here without further code.
    for (const printing::OutputDef& d : printing::outputs()) {
        grid->addWidget(new QLabel(d.caption, this), row, 0);
        FocusButton* preview = addButton(d.output, PrintButton::Preview, QString());
        showPicture(preview, u"preview.bmp"_s,
                    preview->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                    u"Nyom.kép"_s);
        preview->setToolTip(u"Nyomtatási kép"_s);
        FocusButton* printer = addButton(d.output, PrintButton::Printer, QString());
        showPicture(printer, u"print.bmp"_s, QIcon::fromTheme(u"document-print"_s), u"Nyomtat"_s);
        printer->setToolTip(u"Nyomtatás"_s);
        FocusButton* pdf = addButton(d.output, PrintButton::Pdf, u"PDF"_s);
        pdf->setToolTip(u"Pdf fájl készítése"_s);
        grid->addWidget(preview, row, 1);
        grid->addWidget(printer, row, 2);
        grid->addWidget(pdf, row, 3);
        ++row;
    }
    outputArea()->addLayout(grid);
    // The keyboard starts where the work is: on the first document's first button, Tab
    // going on through the documents' buttons row by row.
    if (FocusButton* first = button(printing::outputs().front().output, PrintButton::Preview))
        first->setFocus();

    m_nyelvek = new vorlib::radio(this);
    m_nyelvek->setObjectName(u"nyelvek"_s);
    m_nyelvek->setOptions({u"magyar"_s, u"angol"_s, u"német"_s});
    // A stored value outside the three options is brought to the nearest one: 0 selects 1, 7
    // selects 3. The state itself changes only on a click.
    m_nyelvek->setValue(std::clamp(state().pnyelv, 1, 3));
    optionArea()->addWidget(m_nyelvek);
    connect(m_nyelvek, &vorlib::radio::clicked, this, [](int n) { state().pnyelv = n; });
}

void nyomtat::run()
{
    nyomtat form(state().foablak.data());
    if (form.ready())
        form.exec();
}

void nyomtat::readOptions()
{
    logic().nyelv = m_nyelvek->value();
}
