/*
 * Returns the sample database's fixed lists. Each list is a function-local static built on the
 * first call and kept until the program ends, so callers may hold the returned references and the
 * char pointers inside them. The UF and city tables are the only two linked: every city's Uf is
 * the Id of one of the six UFs.
 */
#include "TabelasExemplo.h"

const std::vector<TUfExemplo>& UfsExemplo()
{
    // The five Brazilian states share one Pais value, and the abroad entry 98, which the last city
    // uses, has another.
    static const std::vector<TUfExemplo> ufs{
        {35, "SP", "SAO PAULO", 105},       {33, "RJ", "RIO DE JANEIRO", 105}, {31, "MG", "MINAS GERAIS", 105},
        {41, "PR", "PARANA", 105},          {43, "RS", "RIO GRANDE DO SUL", 105},
        {98, "EX", "EXTERIOR", 249},
    };
    return ufs;
}

const std::vector<TCidadeExemplo>& CidadesExemplo()
{
    // Seven of the twelve cities are in state 35. The foreign city pairs code 9999999 with state
    // 98 and base "00000". New cities go before it so that it stays last.
    static const std::vector<TCidadeExemplo> cidades{
        {3550308, "SAO PAULO", 35, "01310"},
        {3509502, "CAMPINAS", 35, "13010"},
        {3548708, "SAO BERNARDO DO CAMPO", 35, "09750"},
        {3547809, "SANTO ANDRE", 35, "09010"},
        {3552205, "SOROCABA", 35, "18010"},
        {3543402, "RIBEIRAO PRETO", 35, "14010"},
        {3518800, "GUARULHOS", 35, "07010"},
        {3304557, "RIO DE JANEIRO", 33, "20040"},
        {3106200, "BELO HORIZONTE", 31, "30130"},
        {4106902, "CURITIBA", 41, "80010"},
        {4314902, "PORTO ALEGRE", 43, "90010"},
        {9999999, "MIAMI", 98, "00000"},
    };
    return cidades;
}

const std::vector<const char*>& RamosEmpresa()
{
    static const std::vector<const char*> ramos{"COMERCIAL", "DISTRIBUIDORA", "INDUSTRIA", "ATACADO",
                                                "IMPORTADORA", "MERCANTIL", "FABRICA", "COMERCIO"};
    return ramos;
}

const std::vector<const char*>& SobrenomesExemplo()
{
    // Eighteen surnames here and twelve given names below; some carry accented letters, which stay
    // in the source file's encoding.
    static const std::vector<const char*> nomes{"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA",
                                                "ALVES", "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO",
                                                "MARTINS", "CARVALHO", "ARAÚJO", "MELO", "BARBOSA", "ROCHA"};
    return nomes;
}

const std::vector<const char*>& PrenomesExemplo()
{
    static const std::vector<const char*> nomes{"JOSÉ", "MARIA", "ANA", "JOÃO", "ANTÔNIO", "FRANCISCA",
                                                "CARLOS", "PAULO", "LUCAS", "JULIANA", "MARCOS", "PATRICIA"};
    return nomes;
}

const std::vector<const char*>& LogradourosExemplo()
{
    static const std::vector<const char*> ruas{"RUA DAS FLORES", "AVENIDA PAULISTA", "RUA XV DE NOVEMBRO",
                                               "AVENIDA BRASIL", "RUA DOM PEDRO II", "RUA SETE DE SETEMBRO",
                                               "AVENIDA DAS NAÇÕES", "RUA SÃO BENTO", "ESTRADA VELHA",
                                               "RUA JOÃO PESSOA"};
    return ruas;
}

const std::vector<const char*>& BairrosExemplo()
{
    static const std::vector<const char*> bairros{"CENTRO", "JARDIM AMERICA", "VILA NOVA", "BELA VISTA",
                                                  "DISTRITO INDUSTRIAL", "SANTA CECÍLIA", "MOOCA", "LAPA"};
    return bairros;
}

// NCM and CEST are stored as text, so the leading zero of "07133319" survives. Goods with an empty
// Cest are those outside tax substitution, and every unit code has two letters.
const std::vector<TMercadoriaExemplo>& MercadoriasExemplo()
{
    static const std::vector<TMercadoriaExemplo> mercadorias{
        {"ARROZ BRANCO TIPO 1", "10063021", "", "KG"},
        {"FEIJÃO CARIOCA", "07133319", "", "KG"},
        {"REFRIGERANTE COLA 2L", "22021000", "0300700", "UN"},
        {"AGUA MINERAL 500ML", "22011000", "0300100", "UN"},
        {"PARAFUSO SEXTAVADO 8MM", "73181500", "1008100", "PC"},
        {"CABO FLEXIVEL 2,5MM", "85444200", "1201300", "MT"},
        {"SABÃO EM BARRA", "34011190", "", "UN"},
        {"PAPEL SULFITE A4", "48025610", "", "CX"},
        {"CAMISETA ALGODÃO", "61091000", "", "UN"},
        {"CADEIRA ESCRITORIO", "94013000", "", "UN"},
        {"OLEO DE SOJA 900ML", "15079011", "", "UN"},
        {"TINTA ACRILICA 18L", "32091010", "2400400", "LT"},
    };
    return mercadorias;
}
