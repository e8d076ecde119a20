#pragma once

#include "pdftext.h"
#include "platform/report/document.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

/// The lines of `all` that contain one of `needles`, in order (to compare order only).
inline QStringList linesWith(const QStringList& all, const QStringList& needles)
{
    QStringList out;
    for (const QString& l : all)
        for (const QString& n : needles)
            if (l.contains(n)) {
                out << l;
                break;
            }
    return out;
}
