/*
 * Keeps the windows' choices between two starts in QSettings. Both structs use the same store
 * under separate key groups: the fiscal window uses janela, periodo, opcoes, inventario and saida,
 * and the contributions window uses contribuicoes. Le gives an absent key an empty value, an
 * invalid date or the stated default. Grava writes every field and syncs. PeriodoEmUso tells
 * whether a saved period is still offered.
 */
#include "PreferenciasJanela.h"

#include <QSettings>

TPreferenciasJanela TPreferenciasJanela::Le()
{
    QSettings s("Zelvar", "zelvar-sped");
    TPreferenciasJanela p;
    p.Geometria = s.value("janela/geometria").toByteArray();
    p.Divisor = s.value("janela/divisor").toByteArray();
    p.DtInicial = s.value("periodo/inicial").toString();
    p.DtFinal = s.value("periodo/final").toString();
    // An absent key gives an invalid QDate, which PeriodoEmUso treats as not in use.
    p.GravadoEm = s.value("periodo/gravadoEm").toDate();
    p.Perfil = s.value("opcoes/perfil", 0).toInt();
    p.Inventario = s.value("inventario/gerar", false).toBool();
    p.MotivoInventario = s.value("inventario/motivo", 0).toInt();
    p.ValorInventario = s.value("inventario/valor", 0).toInt();
    p.DataInventario = s.value("inventario/data").toString();
    p.PastaSaida = s.value("saida/pasta").toString();
    return p;
}

void TPreferenciasJanela::Grava() const
{
    QSettings s("Zelvar", "zelvar-sped");
    s.setValue("janela/geometria", Geometria);
    s.setValue("janela/divisor", Divisor);
    s.setValue("periodo/inicial", DtInicial);
    s.setValue("periodo/final", DtFinal);
    s.setValue("periodo/gravadoEm", GravadoEm);
    s.setValue("opcoes/perfil", Perfil);
    s.setValue("inventario/gerar", Inventario);
    s.setValue("inventario/motivo", MotivoInventario);
    s.setValue("inventario/valor", ValorInventario);
    s.setValue("inventario/data", DataInventario);
    s.setValue("saida/pasta", PastaSaida);
    // Writes now instead of waiting for the settings object to be destroyed.
    s.sync();
}

TPreferenciasContribuicoes TPreferenciasContribuicoes::Le()
{
    QSettings s("Zelvar", "zelvar-sped");
    TPreferenciasContribuicoes p;
    p.DtInicial = s.value("contribuicoes/inicial").toString();
    p.DtFinal = s.value("contribuicoes/final").toString();
    p.GravadoEm = s.value("contribuicoes/gravadoEm").toDate();
    // The default is the member's own initializer, so a first start gets 0, 1 and 1, the same
    // defaults as TOpcoesContribuicoes.
    p.Incidencia = s.value("contribuicoes/incidencia", p.Incidencia).toInt();
    p.Regime = s.value("contribuicoes/regime", p.Regime).toInt();
    p.Indicador = s.value("contribuicoes/indicador", p.Indicador).toInt();
    return p;
}

void TPreferenciasContribuicoes::Grava() const
{
    QSettings s("Zelvar", "zelvar-sped");
    s.setValue("contribuicoes/inicial", DtInicial);
    s.setValue("contribuicoes/final", DtFinal);
    s.setValue("contribuicoes/gravadoEm", GravadoEm);
    s.setValue("contribuicoes/incidencia", Incidencia);
    s.setValue("contribuicoes/regime", Regime);
    s.setValue("contribuicoes/indicador", Indicador);
    s.sync();
}

bool PeriodoEmUso(const QDate& gravadoEm, const QDate& hoje)
{
    // The year is compared too, so the same month of another year does not match. A period kept on
    // the last day of one month and read on the 1st of the next is not offered again.
    return gravadoEm.isValid() && gravadoEm.year() == hoje.year() && gravadoEm.month() == hoje.month();
}
