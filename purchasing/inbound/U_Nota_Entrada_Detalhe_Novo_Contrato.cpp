// The header's expense contract ("Contrato Despesas"): the supplier's contracts with instalments
// still open, the contract's check and description, the instalment lookup and the due date checked
// against the entry date. The instalment typed by number is resolved by edtParcelaExit.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"

namespace zorda::purchasing::inbound {

using namespace zorda::framework;

namespace {

[[noreturn]] void aviso(const QString& texto, TMsgDlgType tipo = TMsgDlgType::mtWarning) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

}  // namespace

// The contract and its instalment. The instalment's title key goes with them: a title kept without
// its contract would still tie the invoice to it (and keep it from any other invoice).
void TF_Nota_Entrada_Detalhe_Novo::limpaContrato() {
  for (const char* c : {"ID_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA", "SEQUENCIAL_TITULO_PAGAR"})
    if (!campoNota(c).isNull())
      campoNota(c).clear();
  if (zorda::data::Field* d = MainTable->findField(QStringLiteral("DESCRICAO_CONTRATO")); d && !d->isNull())
    d->clear();
  txtContrato->clear();
  txtValor->clear();
}

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick(TComponent*) {
  if (edtContrato->isEnabled())
    edtContrato->setFocus();
  if (campoNota("CODIGO_FORNECEDOR").asString().trimmed().isEmpty()) {
    limpaContrato();
    aviso(QStringLiteral("É necessário informar o fornecedor!"));
  }
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const QVariant escolhido = p->Open(QString::fromUtf8(sql::kContratosDoFornecedor),
                                     {{QStringLiteral("CODIGO_FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()},
                                      {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}},
                                     1, 1, 1, pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  campoNota("ID_CONTRATO").setValue(escolhido);
  edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit(TComponent*) {
  const QString sit = campoNota("SITUACAO").asString();
  if (sit != QLatin1String("A") && sit != QLatin1String("D"))
    return;
  if (campoNota("ID_CONTRATO").isNull()) {
    limpaContrato();
    return;
  }
  if (campoNota("CODIGO_FORNECEDOR").asString().trimmed().isEmpty()) {
    limpaContrato();
    aviso(QStringLiteral("É necessário informar o fornecedor!"));
  }
  // An instalment chosen under another contract is not this contract's.
  if (!campoNota("SEQUENCIAL_TITULO_PAGAR").isNull()) {
    auto t = novaQuery(QString::fromUtf8(sql::kContratoDoTitulo));
    t->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(campoNota("SEQUENCIAL_TITULO_PAGAR").value());
    t->open();
    if (t->isEmpty() || t->field(0).isNull() || t->field(0).asFloat() != campoNota("ID_CONTRATO").asFloat()) {
      for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO", "VENCIMENTO_PARCELA"})
        campoNota(c).clear();
      txtValor->clear();
    }
  }
  // Any supplier's contract: one typed by hand keeps its description.
  auto q = novaQuery(QString::fromUtf8(sql::kContratoPendente));
  q->paramByName(QStringLiteral("ID_CONTRATO")).setValue(campoNota("ID_CONTRATO").value());
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  q->open();
  txtContrato->setText(q->isEmpty() ? QString() : q->field(0).asString());
  if (zorda::data::Field* d = MainTable->findField(QStringLiteral("DESCRICAO_CONTRATO")))
    d->setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (edtParcela->isEnabled())
    edtParcela->setFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick(TComponent*) {
  if (edtParcela->isEnabled())
    edtParcela->setFocus();
  if (campoNota("ID_CONTRATO").isNull()) {
    if (!campoNota("NUMERO_TITULO").isNull())
      campoNota("NUMERO_TITULO").clear();
    aviso(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
  }
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const QVariant escolhido = p->Open(QString::fromUtf8(sql::kParcelasAbertas),
                                     {{QStringLiteral("ID_CONTRATO"), campoNota("ID_CONTRATO").value()},
                                      {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}},
                                     1, 2, 1, pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  campoNota("SEQUENCIAL_TITULO_PAGAR").setValue(escolhido);
  auto q = novaQuery(QString::fromUtf8(sql::kNumeroTitulo));
  q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(escolhido);
  q->open();
  if (q->isEmpty())
    campoNota("NUMERO_TITULO").clear();
  else
    campoNota("NUMERO_TITULO").setValue(q->field(0).value());
  edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit(TComponent*) {
  if (contrato_despesa != 1)
    return;
  const zorda::data::Field& vencimento = campoNota("VENCIMENTO_PARCELA");
  const zorda::data::Field& entrada = campoNota("DATA_ENTRADA");
  if (vencimento.isNull() || (!entrada.isNull() && vencimento.asDateTime() < entrada.asDateTime()))
    aviso(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do"
                         " contrato!"),
          TMsgDlgType::mtError);
}

}  // namespace zorda::purchasing::inbound

// ---------------------------------------------------------------- commission and freight closings

namespace zorda::purchasing::inbound {

bool TF_Nota_Entrada_Detalhe_Novo::semFornecedorParaFechamento() {
  if (!campoNota("CODIGO_FORNECEDOR").asString().trimmed().isEmpty())
    return false;
  MessageDlg(QStringLiteral("Informe o Fornecedor!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  if (DBEdtCodigoParceiro->isEnabled() && DBEdtCodigoParceiro->isVisibleTo(this))
    DBEdtCodigoParceiro->setFocus();
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::recusaFechamento(const QString& texto, const char* campo, TDBEdit* edit) {
  MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  if (editando() && !campoNota(campo).isNull())
    campoNota(campo).clear();
  if (edit->isEnabled() && edit->isVisibleTo(this))
    edit->setFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(TComponent*) {
  if (semFornecedorParaFechamento() || !valida_comissao)
    return;
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const QVariant escolhido = p->Open(QString::fromUtf8(sql::kPesquisaFechamentosAgente),
                                     {{QStringLiteral("CODIGO_FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()},
                                      {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}},
                                     4, 2, 1, pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  if (!editando())
    MainTable->edit();
  campoNota("ID_CONTA_CORRENTE_AGENTE").setValue(escolhido);
  DBContaCorrenteExit(DBContaCorrente);
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(TComponent*) {
  if (DBContaCorrente->Text().trimmed().isEmpty() || !valida_comissao)
    return;
  auto q = novaQuery(QString::fromUtf8(sql::kFechamentoAgente));
  q->paramByName(QStringLiteral("ID_CONTA_CORRENTE_AGENTE")).setValue(campoNota("ID_CONTA_CORRENTE_AGENTE").value());
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  q->open();
  if (q->isEmpty())
    recusaFechamento(QStringLiteral("Comissão de Fechamento inválida ou não foi fechada a comissão!"), "ID_CONTA_CORRENTE_AGENTE",
                     DBContaCorrente);
  else if (q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString() != campoNota("CODIGO_FORNECEDOR").asString())
    recusaFechamento(QStringLiteral("Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"),
                     "ID_CONTA_CORRENTE_AGENTE", DBContaCorrente);
}

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(TComponent*) {
  if (semFornecedorParaFechamento() || !(valida_comissao_compra || valida_fechamento_frete_compra))
    return;
  TF_PesquisaGlobal5* p = F_PesquisaGlobal5;
  if (!p)
    return;
  const QVariant escolhido =
      p->Open(QString::fromUtf8(sql::kPesquisaFechamentosEntidade),
              {{QStringLiteral("CODIGO_FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()},
               {QStringLiteral("TIPO"), valida_comissao_compra ? QStringLiteral("CG") : QStringLiteral("FG")},
               {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}},
              4, 2, 1, pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  if (!editando())
    MainTable->edit();
  campoNota("ID_CONTA_CORRENTE_ENTIDADE").setValue(escolhido);
  DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(TComponent*) {
  if (DBE_ComissaoEntidade->Text().trimmed().isEmpty() || !(valida_comissao_compra || valida_fechamento_frete_compra))
    return;
  const bool comissao = valida_comissao_compra;
  auto q = novaQuery(QString::fromUtf8(sql::kFechamentoEntidade));
  q->paramByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).setValue(campoNota("ID_CONTA_CORRENTE_ENTIDADE").value());
  q->paramByName(QStringLiteral("TIPO")).setValue(comissao ? QStringLiteral("CG") : QStringLiteral("FG"));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  q->open();
  if (q->isEmpty()) {
    const QString texto = QStringLiteral("Código de Fechamento não Localizado!") + QLatin1Char('\r') + QStringLiteral("Verifique se ") +
                          (comissao ? QStringLiteral("a Comissão Compra foi fechada ou ") : QStringLiteral("o Frete Compra foi fechado ou ")) +
                          QLatin1Char('\r') + QStringLiteral("Se este fechamento já foi relacionado a um outra Nota Entrada ou ") +
                          QLatin1Char('\r') + QStringLiteral("Se está setado a Data de Início do Processo de Fechamento de ") +
                          (comissao ? QStringLiteral("Comissão de Compra") : QStringLiteral("Frete Compra")) +
                          QStringLiteral(" no Config do Sistema ou ") + QLatin1Char('\r') +
                          QStringLiteral("Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
    recusaFechamento(texto, "ID_CONTA_CORRENTE_ENTIDADE", DBE_ComissaoEntidade);
  } else if (q->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString() != campoNota("CODIGO_FORNECEDOR").asString()) {
    recusaFechamento(QStringLiteral("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!"),
                     "ID_CONTA_CORRENTE_ENTIDADE", DBE_ComissaoEntidade);
  }
}

}  // namespace zorda::purchasing::inbound
