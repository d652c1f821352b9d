/*
 * Each line a block adds through AdicionaLinhaRegistro raises QTD_LIN, and AddLinha also counts it
 * under its register code. Because the opening line is written only while QTD_LIN is zero, a block
 * written in instalments opens once. EscreveBloco and EscreveParteDoBloco flush and empty the
 * buffer after writing and return the totals for block 9.
 */
#include "BlocoSped.h"

void TBlocoSped::AdicionaLinhaRegistro(std::string Linha, const TWriteHooks* Hooks)
{
    AddRegistro(std::move(Linha), Hooks);
    ++QTD_LIN();
}

std::string PaiNoLeiaute(std::span<const TRegistroLayout> tabela, std::string_view reg)
{
    const TRegistroLayout* r = ProcuraLayout(tabela, reg);
    return r ? std::string(r->Pai) : std::string();
}

bool TBlocoSped::Presente() const
{
    const TRegistroLayout* abertura = ProcuraLayout(TabelaLayout(), std::string(Letra()) + "001");
    // A block whose table has no X001 row is always written.
    return !abertura || abertura->Escrito(0, InicioNumerico());
}

void TBlocoSped::AddLinha(std::string linha, const TWriteHooks* hooks)
{
    // The code sits between the first two delimiters.
    const size_t d = Delimitador().size();
    const size_t fim = linha.find(Delimitador(), d);
    // With delimiter "|", "|C100|0|..." gives d = 1 and fim = 5, so "C100" is counted; a line with
    // no second delimiter counts everything after the first.
    ++ContadorLinhas(std::string_view(linha).substr(d, fim == std::string::npos ? std::string::npos : fim - d));
    AdicionaLinhaRegistro(std::move(linha), hooks);
}

void TBlocoSped::WriteRegistroX001()
{
    if (QTD_LIN() == 0)
        AddLinha(LFill(std::string(Letra()) + "001") + LFill(IndMov(), 0));
    if (ComDados())
        WriteRegistrosFilhos();
}

void TBlocoSped::WriteRegistroX990(const TWriteHooks* hooks)
{
    // Counted before the line is built, so the value written includes the X990 line itself;
    // AddRegistro does not count, hence the two counters here.
    ++QTD_LIN();
    ++ContadorLinhas(std::string(Letra()) + "990");
    HookAntes(hooks);
    AddRegistro(LFill(std::string(Letra()) + "990") + LFill(QTD_LIN(), 0), hooks);
    HookDepois(hooks);
}

namespace {
void Descarrega(TBlocoSped& bloco, bool gravado)
{
    bloco.WriteBuffer();
    bloco.LimpaConteudo();
    bloco.SetGravado(gravado);
}
} // namespace

std::vector<TTotalRegistro> EscreveBloco(TBlocoSped& bloco)
{
    if (!bloco.Presente()) {
        bloco.SetGravado(true);
        return {};
    }
    bloco.WriteRegistroX001();
    bloco.WriteRegistroX990(bloco.HooksDoRegistro(std::string(bloco.Letra()) + "990"));
    Descarrega(bloco, true);
    return TotaisDoBloco(bloco, bloco.Letra().front(), bloco.ComDados());
}

std::vector<TTotalRegistro> EscreveParteDoBloco(TBlocoSped& bloco, bool fecha)
{
    bloco.WriteRegistroX001();
    // A block with no data is closed now, since nothing follows its X001.
    fecha = fecha || !bloco.ComDados();
    std::vector<TTotalRegistro> totais;
    if (fecha) {
        bloco.WriteRegistroX990(bloco.HooksDoRegistro(std::string(bloco.Letra()) + "990"));
        totais = TotaisDoBloco(bloco, bloco.Letra().front(), bloco.ComDados());
    }
    Descarrega(bloco, fecha);
    return totais;
}
