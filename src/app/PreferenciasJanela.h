#pragma once
// What the windows keep between two starts (QSettings of "Zelvar"/"zelvar-sped"): the fiscal window its
// size and divider, the last period, profile, inventory options and output folder; the contributions
// window its last period and options.
#include <QByteArray>
#include <QDate>
#include <QString>

struct TPreferenciasJanela {
    QByteArray Geometria;
    QByteArray Divisor;
    QString DtInicial;
    QString DtFinal;
    QDate GravadoEm;   // the day the period was kept: a period of another month is not proposed again
    int Perfil = 0;
    bool Inventario = false;
    int MotivoInventario = 0;
    int ValorInventario = 0;
    QString DataInventario;
    QString PastaSaida; // empty: the folder beside the executable

    static TPreferenciasJanela Le();
    void Grava() const;
};

struct TPreferenciasContribuicoes {
    QString DtInicial;
    QString DtFinal;
    QDate GravadoEm; // as the fiscal window's: a period of another month is not proposed again
    int Incidencia = 0;
    int Regime = 1;
    int Indicador = 1;

    static TPreferenciasContribuicoes Le();
    void Grava() const;
};

// Whether a period kept on `gravadoEm` is proposed again on `hoje`: one kept this month is being worked
// on, one of an earlier month has been delivered.
bool PeriodoEmUso(const QDate& gravadoEm, const QDate& hoje);
