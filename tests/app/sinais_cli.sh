#!/usr/bin/env bash
# The command-line tool stopped by SIGTERM, SIGINT or SIGHUP mid-run ends cleanly: "Geração
# interrompida", exit 143, 130 or 129, no file left. A closed output is a failed write, not a death
# that leaves the temporary file. A period the file cannot cover ends with exit 1 and no file.
#   sinais_cli.sh BIN_DIR
set -uo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
falhas=0
passou=0
confere() { # description, condition...
    local nome=$1
    shift
    if "$@"; then
        passou=$((passou + 1))
    else
        echo "FALHOU: $nome"
        falhas=$((falhas + 1))
    fi
}

"$bin/zelvar-erp-exemplo" --saida "$dir/erp.fdb" --ano 2024 --mes 3 --tamanho 30 --itens 4 >/dev/null
"$bin/zelvar-erp-ini" --banco "$dir/erp.fdb" --pasta "$dir" --senha masterkey >/dev/null
mkdir -p "$dir/saida"

# Runs the tool, which waits at the start of the step `etapa` until a signal comes (ZELVAR_PAUSA_ETAPA), sends
# `sinal` once stderr shows the step has begun, and checks the end. No timing: the run cannot finish first.
interrompe() { # sinal, etapa, código esperado
    local sinal=$1 etapa=$2 esperado=$3
    local momento="$etapa..."
    rm -f "$dir/saida/"* "$dir/erro"
    ZELVAR_PAUSA_ETAPA=$etapa "$bin/zelvar-sped-cli" fiscal --inicio 01/03/2024 --fim 31/03/2024 --sim \
        --config "$dir/dbxconnections.ini" --saida "$dir/saida" >"$dir/saida.txt" 2>"$dir/erro" &
    local pid=$!
    # Until the step shows, or the run ended without reaching it (a failure the checks below tell).
    until grep -qxF "$momento" "$dir/erro" || ! kill -0 "$pid" 2>/dev/null; do
        sleep 0.05
    done
    kill -s "$sinal" "$pid" 2>/dev/null
    wait "$pid"
    local codigo=$?
    confere "$sinal em \"$momento\": código $codigo, esperado $esperado" [ "$codigo" -eq "$esperado" ]
    confere "$sinal em \"$momento\": mensagem" grep -qx "Geração interrompida" "$dir/erro"
    confere "$sinal em \"$momento\": nenhum arquivo" [ -z "$(ls -A "$dir/saida")" ]
    if [ "$codigo" -ne "$esperado" ]; then cat "$dir/erro"; fi
}

interrompe TERM "Lendo os participantes (registro 0150)" 143
interrompe INT "Lendo as notas de saída e os cupons (registro C100)" 130
interrompe TERM "Bloco C" 143
interrompe INT "Gravando o arquivo" 130
# A closed terminal.
interrompe HUP "Bloco C" 129

# Standard error closed once block C started (its temporary file exists): the writes fail, the run
# goes on, and no temporary file stays.
rm -f "$dir/saida/"*
"$bin/zelvar-sped-cli" fiscal --inicio 01/03/2024 --fim 31/03/2024 --sim --config "$dir/dbxconnections.ini" \
    --saida "$dir/saida" 2>&1 >"$dir/saida.txt" | grep -q -m1 -F "Bloco C..."
codigo=${PIPESTATUS[0]}
confere "saída de erros fechada: código $codigo, esperado 0" [ "$codigo" -eq 0 ]
confere "saída de erros fechada: nenhum arquivo temporário" [ -z "$(find "$dir/saida" -name '*.tmp')" ]
confere "saída de erros fechada: arquivo gravado" [ -f "$dir/saida/ZelvarSpedFiscal (01.03.2024 - 31.03.2024).txt" ]
rm -f "$dir/saida/"*

# A period over two months is refused before anything is read.
"$bin/zelvar-sped-cli" fiscal --inicio 01/03/2024 --fim 30/04/2024 --sim --config "$dir/dbxconnections.ini" \
    --saida "$dir/saida" >/dev/null 2>"$dir/erro"
codigo=$?
confere "período de dois meses: código $codigo" [ "$codigo" -eq 1 ]
confere "período de dois meses: mensagem" grep -q "passa de um mês para outro" "$dir/erro"
confere "período de dois meses: nenhum arquivo" [ -z "$(ls -A "$dir/saida")" ]

echo "$passou passed, $falhas failed"
[ "$falhas" -eq 0 ]
