#pragma once

#include "printing/printform.h"

/// The PDF set "Pdf fájlok készítése": the PDF files the electronic filing attaches, one
/// button each, the statements always with Hungarian line names.
class elektron : public PrintForm
{
    Q_OBJECT

public:
    explicit elektron(QWidget* parent = nullptr);
    /// Opens the form (modal) when its tables can be opened.
    static void run();
};
