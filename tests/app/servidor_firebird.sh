#!/usr/bin/env bash
# The fiscal run against a real Firebird 3 server: a server of its own (own configuration root,
# security database, test user and password, free port) started as a process and stopped at the
# end. Covers a run through host/port:path with a password (same bytes as through the embedded
# engine), a wrong password and the server down; the password shows up in no message, log or file.
# Exit 77 (skipped) when no server can be run here.
#   servidor_firebird.sh BIN_DIR
set -uo pipefail
bin=$1
pula() { echo "SKIP: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || pula "o servidor de teste roda como o usuário firebird: é preciso ser root"
servidor=/usr/sbin/firebird
[ -x "$servidor" ] || pula "firebird3.0-server não está instalado (scripts/setup o instala)"
id firebird >/dev/null 2>&1 || pula "o usuário firebird não existe"
command -v isql-fb >/dev/null || pula "isql-fb (firebird3.0-utils) não está instalado"
base=""
for d in /usr/lib/*/firebird/3.0; do [ -f "$d/plugins/libEngine12.so" ] && base=$d; done
[ -n "$base" ] || pula "a pasta do Firebird 3 (plugins/libEngine12.so) não foi encontrada"
seguranca=/var/lib/firebird/3.0/system/security3.fdb
[ -f "$seguranca" ] || pula "$seguranca não existe"

porta=""
for p in $(seq 3061 3160); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then porta=$p; break; fi
done
[ -n "$porta" ] || pula "nenhuma porta livre entre 3061 e 3160"

raiz=$(mktemp -d /tmp/zelvar-servidor.XXXXXX)
pid=""
para_servidor() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        # The server itself too: killed, runuser would leave it running with the port open.
        local todos="$pid $(pgrep -P "$pid" | tr '\n' ' ')"
        kill -CONT $todos 2>/dev/null
        kill -TERM $todos 2>/dev/null
        for _ in $(seq 1 100); do kill -0 $todos 2>/dev/null || break; sleep 0.05; done
        kill -KILL $todos 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    pid=""
}
trap 'para_servidor; rm -rf "$raiz"' EXIT

usuario=ZELVAR_TESTE
senha="Tz$RANDOM$RANDOM"

# The server's own configuration root: the installed engine, a configuration of its own.
for x in plugins intl lib UDF firebird.msg; do ln -s "$base/$x" "$raiz/$x"; done
cp /etc/firebird/3.0/plugins.conf "$raiz/"
cp "$seguranca" "$raiz/security3.fdb"
mkdir "$raiz/trava" "$raiz/dados" "$raiz/saida"
cat >"$raiz/firebird.conf" <<CONF
RemoteServicePort = $porta
RemoteBindAddress = 127.0.0.1
IpcName = zelvar_teste_$porta
SecurityDatabase = $raiz/security3.fdb
AuthServer = Srp
UserManager = Srp
CONF
echo "security.db = $raiz/security3.fdb" >"$raiz/databases.conf"

falhas=0
passou=0
confere() { # description, condition...
    local nome=$1
    shift
    if "$@"; then passou=$((passou + 1)); else echo "FALHOU: $nome"; falhas=$((falhas + 1)); fi
}

# The sample database, and its file from the embedded engine to compare with.
"$bin/zelvar-erp-exemplo" --saida "$raiz/dados/erp.fdb" --ano 2025 --mes 3 --tamanho 6 >/dev/null || exit 1
"$bin/zelvar-erp-ini" --banco "$raiz/dados/erp.fdb" --pasta "$raiz" --senha masterkey >/dev/null || exit 1
mkdir "$raiz/embarcado"
"$bin/zelvar-sped-cli" fiscal --inicio 01/03/2025 --fim 31/03/2025 --sim --config "$raiz/dbxconnections.ini" \
    --saida "$raiz/embarcado" >/dev/null 2>&1 || { echo "a geração pelo motor embarcado falhou"; exit 1; }

# The test user: created in the server's own security database, allowed to read the ERP tables.
FIREBIRD=$raiz isql-fb -q -user SYSDBA "$raiz/security3.fdb" >/dev/null <<SQL || exit 1
create user $usuario password '$senha' using plugin Srp;
commit;
SQL
isql-fb -q -user SYSDBA "$raiz/dados/erp.fdb" >/dev/null <<SQL || exit 1
set term ^;
execute block as
  declare tabela varchar(63);
begin
  for select trim(rdb\$relation_name) from rdb\$relations where coalesce(rdb\$system_flag, 0) = 0 into :tabela do
    execute statement 'grant select on ' || tabela || ' to $usuario';
end^
set term ;^
commit;
SQL
chown -R firebird:firebird "$raiz"
chmod 755 "$raiz"

FIREBIRD=$raiz FIREBIRD_LOCK=$raiz/trava runuser -u firebird -- "$servidor" >"$raiz/servidor.log" 2>&1 &
pid=$!
for _ in $(seq 1 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$porta") 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
(exec 3<>"/dev/tcp/127.0.0.1/$porta") 2>/dev/null || { cat "$raiz/servidor.log"; pula "o servidor não abriu a porta $porta"; }

gera() { # Database setting, password; output in $raiz/cli.out and $raiz/cli.err, exit code in $codigo
    rm -f "$raiz/saida/"*
    "$bin/zelvar-erp-ini" --banco "$1" --pasta "$raiz" --usuario "$usuario" --senha "$2" >/dev/null
    "$bin/zelvar-sped-cli" fiscal --inicio 01/03/2025 --fim 31/03/2025 --sim --config "$raiz/dbxconnections.ini" \
        --saida "$raiz/saida" >"$raiz/cli.out" 2>"$raiz/cli.err"
    codigo=$?
}
semSenha() { # the password is in none of the given files
    ! grep -rqF -- "$senha" "$@"
}
banco="127.0.0.1/$porta:$raiz/dados/erp.fdb"

gera "$banco" "$senha"
confere "geração pelo servidor: código $codigo" [ "$codigo" -eq 0 ]
arquivo="$raiz/saida/ZelvarSpedFiscal (01.03.2025 - 31.03.2025).txt"
confere "geração pelo servidor: mesmo arquivo do motor embarcado" \
    cmp -s "$arquivo" "$raiz/embarcado/ZelvarSpedFiscal (01.03.2025 - 31.03.2025).txt"
confere "geração pelo servidor: senha fora das mensagens e do arquivo" semSenha "$raiz/cli.out" "$raiz/cli.err" "$raiz/saida"
[ "$codigo" -eq 0 ] || cat "$raiz/cli.err"

gera "$banco" "errada$senha"
confere "senha errada: código $codigo" [ "$codigo" -eq 1 ]
confere "senha errada: mensagem" grep -qF "O banco de dados recusou o usuário ou a senha. Confira User_Name e Password" "$raiz/cli.err"
confere "senha errada: texto do servidor como detalhe" grep -qF "Detalhe: Your user name and password are not defined" "$raiz/cli.err"
confere "senha errada: senha fora das mensagens" semSenha "$raiz/cli.out" "$raiz/cli.err"
confere "senha errada: nenhum arquivo" [ -z "$(ls -A "$raiz/saida")" ]

gera "$banco" ""
confere "senha vazia: código $codigo" [ "$codigo" -eq 1 ]
confere "senha vazia: mensagem diz a linha vazia" grep -qF "A linha Password do dbxconnections.ini está vazia, e o banco de dados recusou o usuário $usuario sem senha" "$raiz/cli.err"

# The look at the database through the server: its address, its version, both runs can read it.
"$bin/zelvar-erp-ini" --banco "$banco" --pasta "$raiz" --usuario "$usuario" --senha "$senha" >/dev/null
"$bin/zelvar-sped-cli" banco --config "$raiz/dbxconnections.ini" >"$raiz/cli.out" 2>"$raiz/cli.err"
codigo=$?
confere "banco pelo servidor: código $codigo" [ "$codigo" -eq 0 ]
confere "banco pelo servidor: servidor e porta" grep -qF "Servidor: 127.0.0.1 porta $porta, banco $raiz/dados/erp.fdb" "$raiz/cli.out"
confere "banco pelo servidor: versão" grep -qF "Versão do Firebird: 3." "$raiz/cli.out"
confere "banco pelo servidor: senha fora da saída" semSenha "$raiz/cli.out" "$raiz/cli.err"
[ "$codigo" -eq 0 ] || cat "$raiz/cli.out" "$raiz/cli.err"

# A server that no longer answers (stopped): a SIGTERM is honoured all the same, within seconds,
# leaving no file behind.
rm -f "$raiz/saida/"*
"$bin/zelvar-erp-ini" --banco "$banco" --pasta "$raiz" --usuario "$usuario" --senha "$senha" >/dev/null
# The server runs under runuser: stop the server process itself, beside its parent.
parados="$pid $(pgrep -P "$pid" | tr '\n' ' ')"
kill -STOP $parados
"$bin/zelvar-sped-cli" fiscal --inicio 01/03/2025 --fim 31/03/2025 --sim --config "$raiz/dbxconnections.ini" \
    --saida "$raiz/saida" >"$raiz/cli.out" 2>"$raiz/cli.err" &
cli=$!
for _ in $(seq 1 100); do grep -qF "Lendo" "$raiz/cli.err" && break; sleep 0.05; done
sleep 1
kill -TERM "$cli"
for _ in $(seq 1 300); do kill -0 "$cli" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$cli" 2>/dev/null
wait "$cli"
codigo=$?
kill -CONT $parados
confere "servidor parado: SIGTERM atendido, código $codigo" [ "$codigo" -eq 143 ]
confere "servidor parado: mensagem" grep -qx "Geração interrompida" "$raiz/cli.err"
confere "servidor parado: nenhum arquivo" [ -z "$(ls -A "$raiz/saida")" ]
[ "$codigo" -eq 143 ] || cat "$raiz/cli.err"

para_servidor
gera "$banco" "$senha"
confere "servidor desligado: código $codigo" [ "$codigo" -eq 1 ]
confere "servidor desligado: mensagem" grep -qF "Não foi possível conectar ao servidor do banco de dados \"127.0.0.1/$porta\". Verifique se o servidor Firebird está ligado" "$raiz/cli.err"
confere "servidor desligado: senha fora das mensagens" semSenha "$raiz/cli.out" "$raiz/cli.err"
confere "servidor desligado: nenhum arquivo" [ -z "$(ls -A "$raiz/saida")" ]

# The server's own log and the rest of its folder (the settings file apart, which holds it by design).
rm -f "$raiz/dbxconnections.ini"
confere "senha fora dos registros do servidor" semSenha "$raiz"

echo "$passou passed, $falhas failed"
[ "$falhas" -eq 0 ]
