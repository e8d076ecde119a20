#pragma once

#include <QChar>
#include <QString>

namespace printing {

/// The printer-setup help, as paragraphs joined with CR LF: for A4 paper when `tip` is 'A',
/// for continuous fanfold paper otherwise.
QString nyleirSzoveg(QChar tip);

} // namespace printing
