#pragma once
// What the two number-range voiding dialogs (NF-e/NFS-e and CT-e) do alike: the range checks, the
// confirmation, the middleware login, the send with its error box, and storing the granted range.

#include "edoc/ManagerClient.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

#include <QString>

#include <functional>

namespace zorda::edoc::inutilizacao {

// The error box of a refused field; aborts the voiding.
[[noreturn]] void erro(const QString& texto, zorda::ui::TMsgDlgType tipo = zorda::ui::TMsgDlgType::mtError);

// "Deseja realmente Inutilizar essa faixa de numeração?": true on Yes.
bool confirma();

struct Faixa {
  qint64 inicial = 0;
  qint64 final_ = 0;
};

// The checks of the typed range, in the dialogs' order; depoisDaSerie runs a dialog's own check
// between the series and the numbers.
Faixa validaFaixa(const QString& inicial, const QString& final_, const QString& serie, const QString& motivo,
                  const std::function<void()>& depoisDaSerie = {});

// Logs the client in with the middleware fields of p (EDOC_USUARIO, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO,
// EDOC_SENHA, CNPJ); refuses values that would break the cookie line.
void configuraCliente(ManagerClient& cliente, zorda::data::Query& p, const QString& empresa);

// Runs envia; any error but an abort ends in one box, which keeps range and protocol in sight when
// the middleware had granted the range (aceita set by envia) before storing failed.
void enviaComAviso(const QString& inicial, const QString& final_, const QString& serie, const QString& protocolo,
                   const std::function<void(bool& aceita)>& envia);

// Runs q in the library's transaction, its own one when none is open.
void gravaNaTransacao(zorda::data::Query& q);

}  // namespace zorda::edoc::inutilizacao
