#include <gtest/gtest.h>

#include "../LayoutPublicado.h"
#include "LayoutEPC.h"

namespace {
TEST(LayoutEPC, EveryRegisterAsPublishedForLayout006)
{
    teste::ConfereComPublicado(epc::LayoutEPC(), std::string(TESTES_DADOS_DIR) + "/layout_efd_contribuicoes.tsv", 6);
}
} // namespace
