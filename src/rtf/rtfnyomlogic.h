#pragma once

#include "shell/floorguard.h"

// The RTF export screen's presses, with the questions and messages the user sees: the
// tables it writes from (reopened at every press), the folder checks, the file choice, the
// document's writers and the result message.

#include "rtf/docwriter.h"
#include "rtf/rtfnyomcore.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace rtf {

inline constexpr char16_t kChooseFolder[] = u"Válassza ki az RTF fájl helyét!";
inline constexpr char16_t kFileWriteError[] = u"File írási hiba!";

class rtfnyomLogic
{
public:
    explicit rtfnyomLogic(QWidget* parent = nullptr);
    ~rtfnyomLogic();
    rtfnyomLogic(const rtfnyomLogic&) = delete;
    rtfnyomLogic& operator=(const rtfnyomLogic&) = delete;

    /// Init: closes every table, opens the chapter-1 record (a blank one appended when there
    /// is none), the cover sheet, the client register and the two statements, and takes the
    /// options of the report kind. False, after the message, when one cannot be opened.
    bool open();
    /// Closes every table the screen opened.
    void close();

    /// One press of a document's button: the rows question of the statements, then the run.
    /// True when a file was written.
    bool press(Document d);
    /// One chapter's document, as a chapter screen's button writes it.
    bool pressChapter(const QString& nykod);

    /// `ceg.beszmod` = '1': a simplified report.
    bool simplified() const { return m_simplified; }
    QDate kdat() const { return m_kdat; }
    QDate vdat() const { return m_vdat; }

    /// The export folder (`obradat.exphely`).
    QString exphely() const;
    /// Stores the folder box's value once it lost the focus, a missing final separator
    /// added, and shows the warnings of a blank, a double quote or doubled backslashes.
    QString setExphely(const QString& folder);
    /// The report's adoption date (`obradat.a28`); null when not filled.
    QDate adoptionDate() const;

    int nyelv = 1; ///< statements' language
    int evek = 2;  ///< 1 current year only, 2 all columns
    int sorok = 1; ///< 1 every non-empty row, 2 main rows only, 3 every row
    bool autoOpen = true;

    // The platform's dialogs and the desktop's opener; tests replace the dialogs.
    std::function<QString(const QString& folder)> askFolder;
    std::function<QString(const QString& folder, const QString& name)> askFile;

private:
    /// Reopens what the writers read, when another screen closed it meanwhile.
    bool reopen();
    bool run(const QString& defaultName, const std::function<void(DocContext&)>& body);

    QWidget* m_parent;
    bool m_simplified = false;
    QDate m_kdat, m_vdat;
};

/// The "Rtf" button of a chapter screen: writes the chapter `nykod` ("11", "12", "13",
/// "21", "51", "52") as a
/// document of its own, through the export screen's folder and file choice. False when the
/// chapter has no RTF writer or nothing was written. `setup` may replace the logic's dialogs.
bool exportChapter(const QString& nykod, QWidget* parent = nullptr,
                   const std::function<void(rtfnyomLogic&)>& setup = {});

} // namespace rtf
