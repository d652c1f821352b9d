#pragma once
// Qt's own texts (the Yes/No of the question boxes) in Portuguese.
class QCoreApplication;

// Installs Qt's pt_BR translation; false when the translation files are missing.
bool CarregaTraducoes(QCoreApplication& app);
