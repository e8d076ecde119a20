#pragma once

// The notes' PDF as the print dialog writes it for a client whose chapters a screen test
// rebuilt: its lines with the blanks squeezed, for looking up what a chapter printed.

#include "general_fixture.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "printing/nyomtat.h"

#include <QDate>
#include <QDir>
#include <QTest>
#include <algorithm>

/// `Base` (GeneralTest or a fixture built on it) with its client's notes' PDF as the print
/// dialog writes it.
template <class Base> class NotesPdfOf : public Base
{
protected:
    /// The notes' PDF written into the client's export folder through the print dialog (or
    /// the PDF set, `Form` elektron), its lines with the blanks squeezed.
    template <class Form = nyomtat> QStringList notesPdfLines()
    {
        using namespace Qt::StringLiterals;
        const QString exportFolder = this->folder.path() + u"export/"_s;
        QDir().mkpath(exportFolder);
        this->edit(u"obradat"_s, [&](tbl::WorkArea& a) {
            if (a.eof())
                a.appendBlank();
            a.replace(u"exphely"_s, exportFolder);
        });
        state().nydat = QDate(2024, 4, 30);
        Form f;
        EXPECT_TRUE(f.ready());
        if (!f.ready())
            return {};
        f.logic().askPdfFile = [&](const QString& to, const QString&) {
            return QDir(to).filePath(u"melleklet.pdf"_s);
        };
        FocusButton* pdf = f.button(printing::Output::Notes, statements::PrintButton::Pdf);
        EXPECT_TRUE(pdf);
        if (!pdf)
            return {};
        QTest::mouseClick(pdf, Qt::LeftButton);
        return squeezedLines(pdfText(exportFolder + u"melleklet.pdf"_s));
    }
};

/// Every one of `expected` is part of a line of `lines`.
inline ::testing::AssertionResult printsAll(const QStringList& lines,
                                            std::initializer_list<const char*> expected)
{
    for (const char* e : expected) {
        const QString text = QString::fromUtf8(e);
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const QString& l) { return l.contains(text); }))
            return ::testing::AssertionFailure() << "no line with \"" << e << "\" in\n"
                                                 << lines.join(u'\n').toStdString();
    }
    return ::testing::AssertionSuccess();
}
