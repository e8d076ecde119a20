#pragma once

#include "printing/printform.h"

namespace vorlib {
class radio;
}

/// The print dialog "Nyomtatás": every part of the annual report in the preview, on a printer
/// or as a PDF file, from what the text programs left in the print lines.
class nyomtat : public PrintForm
{
    Q_OBJECT

public:
    explicit nyomtat(QWidget* parent = nullptr);
    /// Opens the dialog (modal) when its tables can be opened.
    static void run();

    vorlib::radio* nyelvek() const { return m_nyelvek; }

protected:
    void readOptions() override;

private:
    vorlib::radio* m_nyelvek = nullptr;
};
