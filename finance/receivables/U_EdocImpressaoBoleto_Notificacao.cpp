// The boleto e-mail: queued in ZORDA.NOTIFICACAO (with the PDF in ZORDA.NOTIFICACAO_ANEXO) through the
// notification composer, for an outside process to send; the template is the company's.
#include "edoc/U_eDoc.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "finance/receivables/U_EdocImpressaoBoleto_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/services/U_Notify.h"
#include "platform/ui/messages.h"

#include <QColor>
#include <QFileInfo>

namespace zorda::receivables {

using zorda::framework::novaQuery;
using zorda::framework::services::TAnexo;
using zorda::framework::services::TF_Notify;
using zorda::framework::services::TNotificacoes;
using zorda::framework::services::TObjectStrings;

// Stays false while there is no F_eDoc, because the warning that sets it needs that window's log;
// the first title that fails once the window exists still gets its message.
bool AvisoNotificacaoExibido = false;

namespace {

const QColor kVermelho(Qt::red);

QString campo(const zorda::data::Query& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); }

// The financial addresses of the entity, in the query's order, joined by ";".
QString RetornaEmailsFinanceiros(const QVariant& idEntidade) {
  // A null entity id gives an empty list, which GerarNotificacaoEnvioBoleto handles like an entity
  // without addresses: it returns false.
  if (idEntidade.isNull() || !idEntidade.isValid()) return QString();
  auto q = novaQuery(sql::entidadeEmails());
  q->paramByName(QStringLiteral("id_entidade")).setValue(idEntidade);
  q->open();
  QStringList emails;
  for (q->first(); !q->eof(); q->next()) {
    // Blank entries are dropped after trimming, so the values "A", " " and "B " give "A;B", with
    // no empty address between separators.
    const QString e = campo(*q, "EMAIL").trimmed();
    if (!e.isEmpty()) emails << e;
  }
  return emails.join(u';');
}

}  // namespace

// Returns true both when the message was accepted and when there was nothing to send: Enviar off,
// a company outside the e-mail query, or no notification parameters. False means a missing sender
// or recipient, or the result of notificar itself, so a caller must not read true as proof that a
// message was queued.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar) {
  if (!Enviar) return true;
  {
    auto q = novaQuery(sql::empresaEnviaEmailBoleto());
    q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(SequencialTitulo);
    q->open();
    if (q->isEmpty()) return true;
  }
  auto dados = novaQuery(sql::dadosEmail());
  dados->name = QStringLiteral("qryDadosEmail");
  dados->paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(SequencialTitulo);
  dados->open();
  zorda::edoc::TF_eDoc* gerenciador = zorda::edoc::F_eDoc.get();
  if (dados->isEmpty()) {
    if (gerenciador) {
      gerenciador->exibirLog(QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados."), kVermelho);
    } else {
      const QString t = QStringLiteral("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.");
      // With this flag on, the missing setup leaves as an exception and the `return true` below is
      // not reached; with it off, the user only sees a dialog and the title counts as handled.
      if (ImpressaoBoletoPelaTelaTituloReceber) throw zorda::ui::Error(t);
      zorda::ui::MessageDlg(t, zorda::ui::TMsgDlgType::mtWarning, zorda::ui::TMsgDlgBtn::mbOK);
    }
    return true;
  }
  dados->first();
  const QVariant idEntidade = dados->fieldValue(QStringLiteral("ID_ENTIDADE"));
  const QString destinatarios = RetornaEmailsFinanceiros(idEntidade);
  const QString remetente = campo(*dados, "REMETENTE_DEFAULT");

  if (destinatarios.trimmed().isEmpty() || remetente.trimmed().isEmpty()) {
    // Not queued: a failure every time (the caller reports it); the log warns once per run.
    if (!AvisoNotificacaoExibido && gerenciador) {
      auto nfe = novaQuery(sql::nfeTitulo());
      nfe->paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(SequencialTitulo);
      nfe->open();
      // A title without an invoice row leaves number and series empty, so the warning is still
      // logged, just without them.
      const QString numero = nfe->isEmpty() ? QString() : campo(*nfe, "NUMERO_DOCUMENTO");
      const QString serie = nfe->isEmpty() ? QString() : campo(*nfe, "SERIE");
      if (remetente.trimmed().isEmpty())
        gerenciador->exibirLog(QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe ") + numero +
                                   QStringLiteral(" série ") + serie,
                               kVermelho);
      if (destinatarios.trimmed().isEmpty())
        gerenciador->exibirLog(
            QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe ") + numero +
                QStringLiteral(" série ") + serie,
            kVermelho);
      AvisoNotificacaoExibido = true;
    }
    return false;
  }

  TNotificacoes notificacao;
  notificacao.chave = dados->fieldValue(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
  notificacao.tabela = QStringLiteral("ZORDA_FIN.TITULO_RECEBER");
  notificacao.remetente = remetente;
  notificacao.destinatario = destinatarios;
  notificacao.assunto = campo(*dados, "ASSUNTO");
  notificacao.mensagem = campo(*dados, "MENSAGEM");
  notificacao.nome = campo(*dados, "RAZAO_SOCIAL");
  notificacao.codigoEmpresa = dados->fieldValue(QStringLiteral("CODIGO_EMPRESA"));
  notificacao.idProcesso = dados->fieldValue(QStringLiteral("ID_PROCESSO_NOTIFICACAO"));
  notificacao.Entidade->idEntidade = idEntidade;
  auto& ent = *notificacao.Entidade;
  static const char* const kEmpresaCliente[] = {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP",
                                                "EMPRESA_UF",   "EMPRESA_CIDADE",       "CLIENTE_CNPJ"};
  // These tags carry the name of their column, so EMPRESA_CNPJ fills <EMPRESA_CNPJ>; a name added
  // here must also be a column of dadosEmail.
  for (const char* c : kEmpresaCliente)
    ent.adicionarTag(QStringLiteral("<%1>").arg(QString::fromLatin1(c)), campo(*dados, c));
  // Kept out of the loop because tag and column differ: <CLIENTE_RAZAO_SOCIAL> is filled from
  // RAZAO_SOCIAL.
  ent.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), campo(*dados, "RAZAO_SOCIAL"));
  static const char* const kVazias[] = {"CLIENTE_LISTA_ATRASADOS", "CLIENTE_TOTAL_ATRASADOS", "CLIENTE_LISTA_VENCER",
                                        "CLIENTE_TOTAL_VENCER",    "CLIENTE_LISTA_ABERTOS",   "CLIENTE_TOTAL_ABERTOS",
                                        "CLIENTE_LIMITE_CREDITO",  "CLIENTE_SALDO_LIMITE_CREDITO"};
  // The customer's balance and limit tags are registered with empty text, as this message has no
  // values for them.
  for (const char* c : kVazias) ent.adicionarTag(QStringLiteral("<%1>").arg(QString::fromLatin1(c)), QString());
  ent.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), campo(*dados, "DATA_VENCIMENTO"));
  ent.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), campo(*dados, "NOTA_SAIDA"));

  // A path given by the caller is used as it is; only an empty one makes carregarBoleto supply the
  // file. If that is empty too, the message goes on without an attachment and without the
  // <LISTA_ANEXO> tag.
  const QString caminho = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
  if (!caminho.isEmpty()) {
    auto* anexo = new TAnexo;
    const QString nome = QFileInfo(caminho).fileName();
    anexo->nomeArquivo = nome;
    anexo->caminhoArquivo = caminho;
    anexo->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    notificacao.ListaAnexos.AddObject(nome, anexo);
    ent.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nome);
  }

  TF_Notify* notify = zorda::ui::create<TF_Notify>(this);
  // Frees the composer on every way out, including an exception thrown by notificar.
  struct Libera {
    TF_Notify* f;
    ~Libera() { f->Free(); }
  } libera{notify};
  TObjectStrings<TNotificacoes> lista;
  // The list receives the address of a local object, so it must not be used after this method
  // returns. Locals are destroyed in reverse order: the list, then the composer through libera,
  // and notificacao last.
  lista.AddObject(campo(*dados, "SEQUENCIAL_TITULO_RECEBER"), &notificacao);
  return notify->notificar(lista);
}

}  // namespace zorda::receivables
