#pragma once

#include "platform/forms/baseform.h"

/// The migration's window: it only says that the data are being brought up
/// to date, and cannot be closed by the user.
class konvertForm : public kep1
{
public:
    explicit konvertForm(QWidget* parent);

    /// Shows the window at once, before the work starts.
    void start();
    void finish();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closing = false;
};
