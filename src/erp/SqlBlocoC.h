#pragma once
// SQL texts of the queries that feed block C of the EFD ICMS/IPI file. Parameters are positional
// ('?'), in the order the population step binds them.
#include <string_view>

namespace SqlBlocoC {

extern const std::string_view RegistroC100E;
extern const std::string_view RegistroC100S;
extern const std::string_view RegistroC110;
extern const std::string_view RegistroC110Saida;
extern const std::string_view RegistroC113;
extern const std::string_view RegistroC113Saida;
extern const std::string_view RegistroC120;
extern const std::string_view RegistroC170E;
extern const std::string_view RegistroC170S;
extern const std::string_view RegistroC190E;
extern const std::string_view RegistroC190S;

} // namespace SqlBlocoC
