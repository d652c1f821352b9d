#include "Traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool CarregaTraducoes(QCoreApplication& app)
{
    // Lives as long as the application, which keeps only a pointer to it.
    static QTranslator traducao;
    if (!traducao.load(QLocale(QLocale::Portuguese, QLocale::Brazil), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return app.installTranslator(&traducao);
}
