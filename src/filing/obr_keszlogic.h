#pragma once

#include "shell/floorguard.h"

// The filing screen's work with its questions and messages: the attachment rows over the
// cover-sheet record (tick, upload, delete), the folders, and "OBR fájl elkészítése", which
// writes BalanceForm.xml and zips it with the attachment folder into the ".obr" file.

#include "database/tolobrad.h"
#include "filing/k00obrcore.h"
#include "platform/table/workarea.h"

#include <QString>
#include <memory>

namespace filing {

/// One attachment row: its code ("330" ... "334") and what it takes.
struct Attachment
{
    QString code;
    QString caption;
    QString missing; ///< the message when it is ticked and nothing is uploaded
    bool logo = false;
    QString field(int n) const { return u'a' + code + QString::number(n); }
};
const std::vector<Attachment>& attachments();

class obr_keszLogic
{
public:
    obr_keszLogic();
    ~obr_keszLogic();

    /// The cover-sheet record and catalogue; false after the open-error message.
    bool open();
    CoverRecord& record() { return *m_record; }
    ObrFolders defaults() const;

    /// Row state: an unticked attachment loses its name and size.
    void refresh(const Attachment& a);
    /// The tick of `a` changed to `on`; false when it was refused (the tick goes back).
    bool tick(const Attachment& a, bool on);
    /// The upload folder is there, made or, after the question, set back to the default;
    /// false when the upload cannot go on. Asked before the file dialog opens.
    bool uploadFolderReady();
    /// Copies `source` into the upload folder under its folded name, after the checks.
    bool upload(const Attachment& a, const QString& source);
    /// The "X" button: the uploaded file removed after the question.
    void remove(const Attachment& a);
    /// The uploaded file of `a`, when it is there (else the message and nothing).
    QString uploadedFile(const Attachment& a);
    /// An uploaded file renamed to its name without accents and signs; false after the
    /// message.
    bool atnevez(const Attachment& a);
    /// "Alapértelmezett mappa visszaállítása" of the upload folder and of the OBR folder.
    void restoreUpload();
    void restoreObr();
    /// Where the folder dialog of "Másik mappa választása" opens: the default OBR-file
    /// folder, made when it is missing, else the program folder.
    QString obrDialogStart() const;
    /// "Másik mappa választása" with the folder chosen (blank: cancelled).
    void chooseObr(const QString& folder);

    /// "OBR fájl elkészítése": the checks, the form-data file and the archive. The name of
    /// the archive made (the screen then shows its success box), blank when none was.
    QString make();
    /// The name of the last ".obr" file made while the screen is open.
    const QString& made() const { return m_made; }
    /// The folder it went into.
    const QString& madeFolder() const { return m_madeFolder; }

private:
    bool store(const QString& field, const tbl::Value& v);
    QString uploadFolder() const;

    tbl::DataSession m_session;
    std::shared_ptr<tbl::Database> m_db;
    std::unique_ptr<CoverRecord> m_record;
    QString m_made, m_madeFolder;
};

} // namespace filing
