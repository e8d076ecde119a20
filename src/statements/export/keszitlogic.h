#pragma once

#include "shell/floorguard.h"

// The statement print panel's presses: the row-choice question, the print
// cursor and the layout's settings, then the preview, the printer, the PDF
// file or the spreadsheet file, with the messages the user sees.

#include "statements/export/keszit.h"
#include "statements/export/keszitcore.h"
#include "platform/report/document.h"

#include <QDate>
#include <functional>

class QWidget;

namespace statements {

/// What a press reads of the client, given by the screen at the press.
struct PressClient
{
    QString beszmod;      ///< report kind: '1' simplified or micro, '2' annual
    QString vnev;         ///< name
    QString adoszam;      ///< tax number
    QString cegjegy;      ///< company registration number
    QString exportFolder; ///< the cover sheet's export folder (`obradat.exphely`)
    QString clientFolder; ///< the client/year folder, where the dialogs start otherwise
    int pev = 0;
    QDate kdat; ///< the screen's copies of the period and audit status
    QDate vdat;
    int beszell = 1;
    /// The chapter-1 record; the screen's copies that differ are written into it.
    tbl::WorkArea* bemutat = nullptr;
};

/// What a press reads of the open client and year: the register row `ceg`,
/// the one-record cover sheet `obradat` (its export folder as a folder on
/// this machine) and the chapter-1 record `bemutat` (the period and the
/// audit status). `bemutat` is left for the caller to name as the record
/// a press writes the period into.
PressClient pressClient(const tbl::WorkArea& ceg, tbl::WorkArea& obradat, tbl::WorkArea& bemutat);

/// Drops the keystrokes still waiting to be handled (typed while a preview was open), so
/// that they do not reach the screen once it is back.
void discardWaitingKeys();

class keszitLogic
{
public:
    keszitLogic(Printed what, PressFrom from = PressFrom::Screen, QWidget* parent = nullptr);

    /// One press of an output button over the statement table of `version`
    /// (the cash flow: its table). false when nothing was produced: "Nem" to
    /// the row question, a cancelled dialog, a PDF file in use.
    bool press(PrintButton button, tbl::WorkArea& table, const QString& version,
               const PrintOptions& options, const PressClient& client);

    /// The spreadsheet export: the current rows and years options, no question.
    bool exportPress(tbl::WorkArea& table, const QString& version, const PrintOptions& options,
                     const PressClient& client);

    /// The statement's rows and layout for these options (also what a press prints).
    tbl::Cursor cursor(tbl::WorkArea& table, const QString& version,
                       const PrintOptions& options) const;
    rpt::Layout layout(const QString& version, const PressClient& client,
                       const PrintGlobals& globals) const;

    // The file choices and the outputs; tests replace them.
    std::function<QString(const QString& folder, const QString& name)> askPdfFile;
    std::function<QString(const QString& folder)> askXlsxFile;
    std::function<void(const rpt::Document&)> showPreview;
    std::function<bool(const rpt::Document&)> printOnPrinter;

private:
    QString startFolder(const PressClient& client) const;
    void storePeriod(const PressClient& client) const;

    Printed m_what;
    PressFrom m_from;
    QWidget* m_parent;
};

} // namespace statements
