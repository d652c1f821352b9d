#include "ValidadorPadrao.h"

namespace efd {
namespace {
// Interim: accepts everything until the registry validators are wired in.
class TValidadorAceitaTudo final : public TValidador {
public:
    bool CNPJValido(std::string_view) const override { return true; }
    bool CPFValido(std::string_view) const override { return true; }
    bool UFValida(std::string_view) const override { return true; }
    bool IEValida(std::string_view, std::string_view) const override { return true; }
    bool CEPValido(std::string_view, std::string_view) const override { return true; }
    bool CodMunValido(int) const override { return true; }
};
} // namespace

const TValidador& ValidadorPadrao()
{
    static const TValidadorAceitaTudo validador;
    return validador;
}
} // namespace efd
