#pragma once

#include "statements/export/keszitlogic.h"

#include <QFrame>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class FocusButton;
namespace vorlib {
class radio;
}

namespace statements {

/// An option group of the print options, named as the forms name it and preset.
vorlib::radio* printOptionGroup(QWidget* parent, const QString& name, const QStringList& options,
                                int value);

/// Connects the three output buttons (preview, printer, PDF) to `press`.
void connectOutputButtons(QObject* owner, const std::array<FocusButton*, 3>& buttons,
                          const std::function<void(PrintButton)>& press);

/// The print panel of a statement screen: the language option, the rows
/// and years options (not on the cash flow), and the preview, printer, PDF
/// and spreadsheet buttons. The screen tells at each press what to print.
class keszitPanel : public QFrame
{
    Q_OBJECT

public:
    /// What a press prints: the statement table of the screen's version and the client.
    struct Source
    {
        tbl::WorkArea* table = nullptr;
        QString version;
        PressClient client;
    };

    explicit keszitPanel(Printed what, QWidget* parent = nullptr);
    ~keszitPanel() override;

    /// Asked at every press; nothing ends the press.
    std::function<std::optional<Source>()> source;

    /// The options' values as the screen opens: rows 2 for a simplified report.
    void setDefaults(const QString& beszmod);
    PrintOptions options() const;

    keszitLogic& logic() { return *m_logic; }
    vorlib::radio* nyelv() const { return m_nyelv; }
    vorlib::radio* sorok() const { return m_sorok; }
    vorlib::radio* evek() const { return m_evek; }
    FocusButton* button(PrintButton b) const { return m_outputs[size_t(b)]; }
    FocusButton* exportButton() const { return m_export; }

private:
    void press(std::optional<PrintButton> button);

    Printed m_what;
    std::unique_ptr<keszitLogic> m_logic;
    vorlib::radio* m_nyelv = nullptr;
    vorlib::radio* m_sorok = nullptr;
    vorlib::radio* m_evek = nullptr;
    std::array<FocusButton*, 3> m_outputs{}; ///< preview, printer, PDF
    FocusButton* m_export = nullptr;
};

} // namespace statements
