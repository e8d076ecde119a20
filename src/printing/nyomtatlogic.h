#pragma once

#include "shell/floorguard.h"

// The print dialog's and the PDF set's presses, with the questions and messages the user
// sees: the tables they hold while open, the print order, the statements through their
// print cursors, and the PDF procedure.

#include "printing/notesdoc.h"
#include "printing/nyomtatcore.h"
#include "statements/export/keszitcore.h"

#include <QDate>
#include <functional>
#include <memory>

class QWidget;

namespace printing {

/// An existing file is replaced only when the user says so ("A fájl már létezik: ..." /
/// "Felülírja?"); true at once when there is none.
bool replaceAllowed(const QString& path);

/// The export folder of the cover sheet (`obradat.exphely`, open in the run's session), as
/// the print dialog, the PDF set and the RTF export share it; empty when it is not open.
QString storedExportFolder();
/// Stores a folder box's value once it lost the focus, a missing final separator added, and
/// shows the warnings of a blank, a double quote or doubled backslashes. Returns the value.
QString storeExportFolder(const QString& folder);
/// The report's adoption date (`obradat.a28`); null when not filled or not open.
QDate storedAdoptionDate();

/// The open client's values for the layouts: the positioned register row `ceg` and the run.
PrintClient runPrintClient();

class nyomtatLogic
{
public:
    /// `pdfSet`: the PDF set, whose statements always print in Hungarian.
    explicit nyomtatLogic(bool pdfSet = false, QWidget* parent = nullptr);
    ~nyomtatLogic();
    nyomtatLogic(const nyomtatLogic&) = delete;
    nyomtatLogic& operator=(const nyomtatLogic&) = delete;

    /// Opens the client register and the print tables (`nyom` exclusively), sets the print
    /// order, and starts the options for the report kind. False, after the message, when
    /// something cannot be opened; nothing stays open then.
    bool open();
    /// Closes every table the dialog opened.
    void close();

    /// One press of an output's button. False when nothing was produced.
    bool press(Output output, statements::PrintButton button);

    /// The folder of the PDF files (`obradat.exphely`).
    QString exphely() const;
    /// Stores the folder box's value once it lost the focus, a missing final separator
    /// added, and shows the warnings of a blank, a double quote or doubled backslashes.
    QString setExphely(const QString& folder);
    /// The report's adoption date (`obradat.a28`); null when not filled.
    QDate adoptionDate() const;

    const PrintClient& client() const { return m_client; }

    int nyelv = 1; ///< language of the statements
    int sorok = 1; ///< rows of the statements: 1 every row, 2 main rows only
    int evek = 2;  ///< columns: 1 current year only, 2 full

    // The file choice and the outputs; tests replace them.
    std::function<QString(const QString& folder, const QString& name)> askPdfFile;
    std::function<void(const rpt::Document&)> showPreview;
    std::function<bool(const rpt::Document&)> printOnPrinter;

private:
    bool statement(Output output, statements::PrintButton button);
    /// The folder of the PDF files, made when missing; empty (after the message) when it
    /// cannot be made.
    QString pdfFolder();
    bool writePdf(Output output, const rpt::Document& doc);

    bool m_pdfSet;
    QWidget* m_parent;
    PrintClient m_client;
    QStringList m_opened;
};

} // namespace printing
