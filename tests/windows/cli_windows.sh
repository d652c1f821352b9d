#!/usr/bin/env bash
# zelvar-sped-cli.exe under Wine, as a user runs it from "C:\Users\João Silva\Área de Trabalho\Zelvar
# SPED": its help, refused options (exit 2), the settings read from its own folder, the output folder
# made beside it, fbclient.dll looked for beside it, in the Firebird installation the registry names
# and in PATH (none there: the message and exit 3), and Ctrl+C mid-run (exit 130, no file left).
# Usage: cli_windows.sh zelvar-sped-cli.exe fbclient.dll(stand-in) data/
set -u
cli=$1 falso=$2 dados=$3
export WINEDEBUG=-all LC_ALL=C.UTF-8
wine=$(command -v wine64 || command -v wine)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
pasta="$tmp/João Silva/Área de Trabalho/Zelvar SPED"
mkdir -p "$pasta"
cp "$cli" "$pasta/zelvar-sped-cli.exe"
cp -r "$dados" "$pasta/data"
exe="$pasta/zelvar-sped-cli.exe"

aprovados=0 reprovados=0
confere() { # description, condition...
  local d=$1; shift
  if "$@"; then aprovados=$((aprovados + 1)); else reprovados=$((reprovados + 1)); echo "FALHOU: $d" >&2
    echo "  saída $codigo; stdout: $(head -c 600 "$tmp/out")" >&2; echo "  stderr: $(head -c 1500 "$tmp/err")" >&2; fi
}
roda() { "$wine" "$exe" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null; codigo=$?; }
tem() { grep -qF -- "$1" "$2"; }
nao_tem() { ! grep -qF -- "$1" "$2"; }

periodo=(fiscal --inicio 01/03/2024 --fim 31/03/2024 --sim)

roda --help
confere "--help sai com 0" [ "$codigo" = 0 ]
confere "--help lista as opções" tem "Uso: zelvar-sped-cli fiscal --inicio dd/mm/aaaa" "$tmp/out"
confere "--help em UTF-8" tem "padrão: o do ano do período" "$tmp/out"

# Wrong usage: exit 2 with one line saying what is wrong.
while IFS='|' read -r args texto; do
  read -ra lista <<<"$args"
  roda "${lista[@]}"
  confere "$args sai com 2" [ "$codigo" = 2 ]
  confere "$args diz: $texto" tem "$texto" "$tmp/err"
done <<'EOF'
|informe o arquivo a gerar: fiscal
icms|arquivo desconhecido: icms
fiscal --inicio 01/03/2024|informe --inicio e --fim
fiscal --inicio 01/03/2024 --fim 31/03/2024 --perfil Z|perfil inválido: "Z"
fiscal --inicio 01/03/2024 --fim 31/03/2024 --versao 015|versão inválida: "015"
fiscal --inicio 01/03/2024 --fim 31/03/2024 --xyz|opção desconhecida: --xyz
fiscal --inicio 01/03/2024 --fim 31/03/2024 --relatorio achados.pdf|não grava relatório em PDF: use --relatorio ARQUIVO.csv
EOF

# No dbxconnections.ini beside the program: the message names the one it looked for.
roda "${periodo[@]}"
confere "sem dbxconnections.ini sai com 1" [ "$codigo" = 1 ]
confere "a mensagem nomeia o arquivo ao lado do programa" \
  tem 'Área de Trabalho\Zelvar SPED\dbxconnections.ini' "$tmp/err"
confere "a pasta de saída fica ao lado do programa" [ -d "$pasta/Arquivos Sped/FISCAL" ]

printf '[ZELVAREMPRESARIAL]\r\nDriverName=Firebird\r\nDatabase=C:\\Zelvar\\ZelvarEmpresarial\\DB\\ZELVAR.FDB\r\nUser_Name=SYSDBA\r\nPassword=segredo\r\n' \
  >"$pasta/dbxconnections.ini"

# No fbclient.dll anywhere: where it looked, in order, what to install, exit 3.
mkdir -p "${WINEPREFIX:-$HOME/.wine}/drive_c/Program Files/Firebird/Firebird_3_0"
chave='HKLM\SOFTWARE\Firebird Project\Firebird Server\Instances'
"$wine" reg add "$chave" /v DefaultInstance /t REG_SZ /d 'C:\Firebird Teste\' /f >/dev/null 2>&1
WINEPATH='C:\Ferramentas FB' roda "${periodo[@]}"
"$wine" reg delete "$chave" /f >/dev/null 2>&1
confere "sem fbclient.dll sai com 3" [ "$codigo" = 3 ]
confere "mensagem de cliente ausente" tem "O cliente do Firebird (fbclient.dll) não foi encontrado" "$tmp/err"
confere "o que instalar" tem "Instale o Firebird 3.0 de 64 bits" "$tmp/err"
confere "a senha não aparece" nao_tem segredo "$tmp/err"
grep -F "fbclient.dll (" "$tmp/err" >"$tmp/locais"
confere "primeiro a pasta do programa" \
  bash -c 'head -1 "$1" | grep -qF "Área de Trabalho\\Zelvar SPED\\fbclient.dll (não existe)"' _ "$tmp/locais"
confere "depois a instalação do registro" bash -c 'sed -n 2p "$1" | grep -qF "C:\\Firebird Teste\\fbclient.dll (não existe)"' _ "$tmp/locais"
confere "depois Arquivos de Programas" tem 'C:\Program Files\Firebird\Firebird_3_0\fbclient.dll (não existe)' "$tmp/locais"
confere "e o PATH" tem 'C:\Ferramentas FB\fbclient.dll (não existe)' "$tmp/locais"
confere "sem arquivo temporário deixado" bash -c '! ls "$1" | grep -q "\.tmp$"' _ "$pasta/Arquivos Sped/FISCAL"

# A file named fbclient.dll beside the program is the first one loaded.
cp "$falso" "$pasta/fbclient.dll"
roda "${periodo[@]}"
rm "$pasta/fbclient.dll"
confere "fbclient.dll que não é cliente: sai com 3" [ "$codigo" = 3 ]
confere "carregou o da pasta do programa" \
  tem 'Zelvar SPED\fbclient.dll (é de uma versão antiga do Firebird (anterior à 3.0))' "$tmp/err"

# Ctrl+C while the run waits at its first step: "Geração interrompida", exit 130, no file.
ZELVAR_PAUSA_ETAPA="Bloco 0" "$wine" "$exe" "${periodo[@]}" >"$tmp/out" 2>"$tmp/err" </dev/null &
processo=$!
for _ in $(seq 1 300); do tem "Bloco 0..." "$tmp/err" && break; sleep 0.1; done
kill -INT "$processo"
wait "$processo"
codigo=$?
confere "Ctrl+C sai com 130" [ "$codigo" = 130 ]
confere "Ctrl+C: Geração interrompida" tem "Geração interrompida" "$tmp/err"
confere "Ctrl+C: nenhum arquivo na pasta de saída" bash -c '[ -z "$(ls -A "$1")" ]' _ "$pasta/Arquivos Sped/FISCAL"

echo "$aprovados passed, $reprovados failed"
[ "$reprovados" = 0 ]
